/*
 * Owns the game objects and drives their life cycle and the frame. Creation, activation and
 * enabling lead to Awake and OnEnable at once, while Start is queued and runs before the next
 * phase loop. Behaviours wait in an added list until MergeBehaviourList sorts them into the lists
 * that RunPhase walks. Destroy calls just mark and queue; ProcessDestroyQueue then tears objects
 * down near the end of the frame. User callbacks can re-enter most of this, so loops work on weak
 * references, copies or lists whose slots turn null.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

namespace {
World* currentWorld = nullptr;  // which world static game helpers talk to; not state of the game itself
}

World::World() {
    tagList.push_back("Untagged");
    const char* builtin[] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    for (int i = 0; i < 6; ++i) layerNames[i] = builtin[i];
    MakeCurrent();
}

World::~World() {
    // Components unregister from systems in OnDestroy, so objects go first and systems last.
    std::vector<GameObject*> roots = Roots();
    for (GameObject* r : roots)
        if (objects.count(r->GetInstanceID())) DestroyNow(*r);
    // Destruction callbacks above may have queued more, and these still need the systems to be
    // there.
    ProcessDestroyQueue();
    objects.clear();
    systemOrder.clear();
    systems.clear();
    // Another world may have become current since; its claim must stand.
    if (currentWorld == this) currentWorld = nullptr;
}

World* World::Current() { return currentWorld; }
void World::MakeCurrent() { currentWorld = this; }

void World::DefineTag(const std::string& tag) {
    if (!IsTagDefined(tag)) tagList.push_back(tag);
}
bool World::IsTagDefined(const std::string& tag) const {
    return std::find(tagList.begin(), tagList.end(), tag) != tagList.end();
}
void World::SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) layerNames[layer] = name;
}
const std::string& World::LayerName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < 32 ? layerNames[layer] : none;
}
int World::LayerFromName(const std::string& name) const {
    // Layer 3 has an empty name, so without this check an empty string would be found as layer 3.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (layerNames[i] == name) return i;
    return -1;
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(const std::string& name, Transform* parent) {
    GameObject* go = CreateObjectDeferred(name, parent, true);
    ActivateBuilt(*go);
    return go;
}

GameObject* World::CreateObjectDeferred(const std::string& name, Transform* parent, bool active) {
    std::shared_ptr<GameObject> go(new GameObject());
    go->world = this;
    go->name = name;
    go->activeSelf = active;
    // While this is set, attaching components and changing the active state trigger no callbacks,
    // so a whole hierarchy can be assembled before ActivateBuilt wakes it.
    go->constructing = true;
    go->instanceId = nextInstanceId++;
    GameObject* raw = go.get();
    objects.emplace(raw->instanceId, go);
    auto t = std::shared_ptr<Transform>(new Transform());
    raw->transform = t.get();
    raw->Attach(t);
    if (parent) {
        // Linked by hand rather than through SetParent, so the new object keeps its default local
        // pose relative to the parent. A fresh transform starts dirty and needs no marking.
        raw->transform->parent = parent;
        parent->children.push_back(raw->transform);
    }
    return raw;
}

void World::ActivateBuilt(GameObject& root) {
    std::vector<Component*> batch;
    // The flag is cleared on the whole subtree before the first callback, so an Awake that changes
    // another object of the subtree gets the normal handling.
    root.Walk([](GameObject& go) { go.constructing = false; }, true);
    CollectActivation(root, batch);
    RunActivation(batch);
}

void World::ActivateBuiltRoots(const std::vector<GameObject*>& roots) {
    std::vector<Component*> batch;
    for (GameObject* r : roots) r->Walk([](GameObject& go) { go.constructing = false; }, true);
    // Components of the given roots share one batch, so execution order holds across roots and not
    // just inside each.
    for (GameObject* r : roots) CollectActivation(*r, batch);
    RunActivation(batch);
}

void World::CollectActivation(GameObject& go, std::vector<Component*>& out) {
    bool was = go.activeInHierarchy;
    go.UpdateActiveInHierarchy();
    if (!go.activeInHierarchy) return;
    // An object that was already active adds nothing, yet its children are still visited, since
    // some of them may only now become active.
    if (!was)
        for (auto& c : go.components) out.push_back(c.get());
    for (Transform* child : go.transform->children) CollectActivation(child->GetGameObject(), out);
}

void World::RunActivation(std::vector<Component*>& batch) {
    // Lower order goes first; the stable sort keeps parents ahead of children when orders are
    // equal. Awake and OnEnable run back to back for one component before the next is reached.
    std::stable_sort(batch.begin(), batch.end(),
                     [](const Component* a, const Component* b) { return a->executionOrder < b->executionOrder; });
    // Callbacks may destroy or deactivate components later in the batch, so weak references are
    // taken first and the state is checked again at each turn.
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& ref : refs) {
        Component* c = ref.Get();
        if (!c || !c->gameObject->activeInHierarchy) continue;
        if (!c->awoken) {
            // Set before the call, so a nested activation during Awake cannot run it a second
            // time.
            c->awoken = true;
            c->Awake();
        }
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            // Tested after Awake, which may itself have disabled the behaviour or switched its
            // object off.
            if (b->enabled && !b->enableCalled && b->gameObject->activeInHierarchy) {
                b->enableCalled = true;
                if (!b->started && !b->startQueued) {
                    b->startQueued = true;
                    // Start is put off to RunPendingStarts. The two flags keep a behaviour from
                    // being queued twice when it is toggled before its Start.
                    pendingStart.emplace_back(b);
                }
                b->OnEnable();
            }
        }
    }
}

void World::DeactivateSubtree(GameObject& root) {
    std::vector<Ref<Behaviour>> toDisable;
    // Flags for the whole subtree are cleared before the first OnDisable, so the callbacks see one
    // consistent inactive hierarchy. A branch that was already inactive is skipped.
    std::function<void(GameObject&)> visit = [&](GameObject& go) {
        if (!go.activeInHierarchy) return;
        go.activeInHierarchy = false;
        for (auto& c : go.components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                if (b->enableCalled) toDisable.emplace_back(b);
        for (Transform* child : go.transform->children) visit(child->GetGameObject());
    };
    visit(root);
    for (auto& ref : toDisable) {
        Behaviour* b = ref.Get();
        // An earlier OnDisable may have destroyed this behaviour or already disabled it, and
        // OnDisable must pair with a single OnEnable.
        if (!b || !b->enableCalled) continue;
        b->enableCalled = false;
        b->OnDisable();
    }
}

void World::ActivateSubtree(GameObject& root) {
    std::vector<Component*> batch;
    CollectActivation(root, batch);
    RunActivation(batch);
}

void World::OnActiveChanged(GameObject& go) {
    if (go.constructing) return;
    Transform* p = go.transform->parent;
    bool shouldBeActive = go.activeSelf && (!p || p->GetGameObject().activeInHierarchy);
    // Setting an object active under an inactive parent changes nothing yet; the parent's own
    // activation will pick it up later.
    if (shouldBeActive == go.activeInHierarchy) return;
    if (shouldBeActive) ActivateSubtree(go);
    else DeactivateSubtree(go);
}

void World::OnComponentAttached(Component& c) {
    auto& reg = TypeRegistry::Instance();
    c.executionOrder = reg.ExecutionOrderOf(std::type_index(typeid(c)));
    // Attachment order, used by MergeBehaviourList to break ties between equal execution orders.
    c.sequence = nextSequence++;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        addedBehaviours.push_back(b);
        behavioursDirty = true;
    }
    // On a live, active object Awake and OnEnable run before attaching returns. Otherwise they
    // wait for the object's activation.
    if (!c.gameObject->constructing && c.gameObject->activeInHierarchy) {
        std::vector<Component*> batch{&c};
        RunActivation(batch);
    }
}

void World::OnBehaviourEnabledChanged(Behaviour& b) {
    // Before Awake, or on an inactive object, the changed flag is enough: RunActivation reads it
    // when the time comes.
    if (!b.awoken || !b.gameObject->activeInHierarchy || b.gameObject->constructing) return;
    if (b.enabled && !b.enableCalled) {
        b.enableCalled = true;
        if (!b.started && !b.startQueued) {
            b.startQueued = true;
            pendingStart.emplace_back(&b);
        }
        b.OnEnable();
    } else if (!b.enabled && b.enableCalled) {
        b.enableCalled = false;
        b.OnDisable();
    }
}

void World::OnTagChanged(GameObject& go, const std::string& oldTag) {
    auto& oldList = tagIndex[oldTag];
    std::erase(oldList, &go);
    auto& list = tagIndex[go.tag];
    // Lists are kept sorted by instance ID, so tag searches return older objects first no matter
    // when they were tagged. With IDs 3 and 9 present, 5 goes between them.
    auto pos = std::lower_bound(list.begin(), list.end(), &go, [](const GameObject* a, const GameObject* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    list.insert(pos, &go);
}

void World::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0.0f) {
        // Due time runs on the scaled clock, so a time scale of 0 holds the delay. The object
        // isn't marked as destroying until the delay is over.
        delayedDestroys.push_back({Ref<GameObject>(object), {}, time.time + static_cast<double>(delay)});
        return;
    }
    // The mark makes repeated calls harmless: the object enters the queue once.
    if (object->destroying) return;
    object->destroying = true;
    destroyQueue.emplace_back(object);
}

void World::Destroy(Component* component, float delay) {
    if (!component) return;
    // An object relies on its transform for its place in the hierarchy, so the two can only go
    // together.
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A transform cannot be destroyed on its own (game object with name '" + component->Name() + "').");
        return;
    }
    if (delay > 0.0f) {
        delayedDestroys.push_back({{}, Ref<Component>(component), time.time + static_cast<double>(delay)});
        return;
    }
    if (component->destroying) return;
    component->destroying = true;
    componentDestroyQueue.emplace_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    // Skips the queue: OnDisable and OnDestroy run before this returns, and the world's ownership
    // ends with it.
    if (object && objects.count(object->GetInstanceID())) DestroyNow(*object);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The mark goes on the root because unloading decides root by root; a child survives with its
    // whole hierarchy.
    object->GetTransform().Root()->GetGameObject().surviveSceneLoad = true;
}

bool World::SurvivesSceneLoad(const GameObject& object) const {
    return object.GetTransform().Root()->GetGameObject().surviveSceneLoad;
}

void World::ProcessDestroyQueue() {
    // Destruction callbacks may destroy more; keep going until nothing is left.
    for (int guard = 0; guard < 64 && (!destroyQueue.empty() || !componentDestroyQueue.empty()); ++guard) {
        // Each round takes the queue away first, so callbacks append to a fresh one handled in the
        // next round. After 64 rounds whatever is left waits for the next call, so callbacks that
        // keep destroying new objects can't hang the frame.
        auto comps = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (auto& ref : comps)
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        auto objs = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& ref : objs)
            if (GameObject* go = ref.Get()) DestroyNow(*go);
    }
}

void World::DestroyComponentNow(Component& c) {
    std::shared_ptr<Component> keep;
    GameObject& go = *c.gameObject;
    // Holds a shared owner so the component outlives its removal from the list below. If it is no
    // longer there, it has already been destroyed.
    for (auto& owned : go.components)
        if (owned.get() == &c) keep = owned;
    if (!keep) return;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->enableCalled) {
            b->enableCalled = false;
            b->OnDisable();
        }
    }
    // A component that was never awake gets no OnDestroy. Systems are told in either case, after
    // the callback, while the component still exists.
    if (c.awoken) c.OnDestroy();
    for (EngineSystem* s : systemOrder) s->OnComponentDestroyed(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        Unlist(*b);
        std::erase(addedBehaviours, b);
        behavioursDirty = true;
    }
    std::erase_if(go.components, [&](const std::shared_ptr<Component>& p) { return p.get() == &c; });
    go.contactInterestsDirty = true;
}

void World::DestroyNow(GameObject& root) {
    std::shared_ptr<GameObject> keepRoot = objects.count(root.instanceId) ? objects[root.instanceId] : nullptr;
    if (!keepRoot) return;
    root.destroying = true;
    // The whole subtree gets its OnDisable calls before the first OnDestroy, so while disabling,
    // objects can still reach one another.
    if (root.activeInHierarchy) DeactivateSubtree(root);
    std::vector<GameObject*> subtree;
    // Collected up front because callbacks may alter the hierarchy during teardown.
    root.Walk([&](GameObject& go) { subtree.push_back(&go); }, true);
    for (GameObject* go : subtree) {
        go->destroying = true;
        auto comps = go->components;  // a destruction callback may add components
        for (auto& c : comps) {
            if (c->awoken) c->OnDestroy();
            c->destroying = true;
            for (EngineSystem* s : systemOrder) s->OnComponentDestroyed(*c);
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                Unlist(*b);
                std::erase(addedBehaviours, b);
            }
        }
    }
    behavioursDirty = true;
    // Just the link above the root is cut; links inside the subtree disappear along with the
    // objects.
    if (Transform* p = root.transform->parent) std::erase(p->children, root.transform);
    root.transform->parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> keep;
    for (GameObject* go : subtree) {
        if (go->tag != "Untagged") std::erase(tagIndex[go->tag], go);
        auto it = objects.find(go->instanceId);
        if (it != objects.end()) {
            keep.push_back(it->second);
            objects.erase(it);
        }
    }
    // `keep` releases the objects here; every Ref to them is empty from now on.
}

GameObject* World::FindByInstanceID(uint64_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : it->second.get();
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (auto& [id, go] : objects)
        if (!go->transform->parent) out.push_back(go.get());
    return out;
}

size_t World::ActiveObjectCount() const {
    size_t n = 0;
    for (auto& [id, go] : objects)
        if (go->activeInHierarchy) ++n;
    return n;
}

GameObject* World::Find(const std::string& nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash == std::string::npos) {
        for (auto& [id, go] : objects)
            if (go->activeInHierarchy && go->name == nameOrPath && !go->IsDestroyingInHierarchy()) return go.get();
        return nullptr;
    }
    std::string rootName = nameOrPath.substr(0, slash);
    for (auto& [id, go] : objects) {
        if (go->transform->parent || go->name != rootName) continue;
        // For "A/B/C" the root is "A" and the rest, "B/C", is resolved from its transform. If one
        // root named A lacks that path, or its match is inactive, the next one is tried.
        if (Transform* t = go->transform->Find(nameOrPath.substr(slash + 1)))
            if (t->GetGameObject().activeInHierarchy && !t->GetGameObject().IsDestroyingInHierarchy())
                return &t->GetGameObject();
    }
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    // An undefined tag throws, which sets a misspelt tag apart from one that no object carries at
    // the moment.
    if (!IsTagDefined(tag)) throw UndefinedTagError(tag);
    // New objects aren't entered in the tag index, so untagged ones are looked up in the full
    // object list.
    if (tag == "Untagged") {
        for (auto& [id, go] : objects)
            if (go->activeInHierarchy && go->tag == tag && !go->IsDestroyingInHierarchy()) return go.get();
        return nullptr;
    }
    auto it = tagIndex.find(tag);
    if (it == tagIndex.end()) return nullptr;
    for (GameObject* go : it->second)
        if (go->activeInHierarchy && !go->IsDestroyingInHierarchy()) return go;
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    if (!IsTagDefined(tag)) throw UndefinedTagError(tag);
    std::vector<GameObject*> out;
    auto it = tagIndex.find(tag);
    if (it == tagIndex.end()) return out;
    for (GameObject* go : it->second)
        if (go->activeInHierarchy && !go->IsDestroyingInHierarchy()) out.push_back(go);
    return out;
}

void World::UnloadSceneObjects() {
    // Systems are told first, while the scene's objects are still intact.
    for (EngineSystem* s : systemOrder) s->OnSceneUnloading(*this);
    for (GameObject* r : Roots())
        if (!r->surviveSceneLoad && objects.count(r->GetInstanceID())) DestroyNow(*r);
    ProcessDestroyQueue();
}

// ---------------------------------------------------------------- timed calls and routines

void World::ScheduleInvoke(Behaviour& b, const std::string& method, float delay, float repeat) {
    // A negative delay counts as 0. A repeat of 0 or less means a single call, and the order
    // number settles ties between equal due times.
    invokes.push_back({Ref<Behaviour>(&b), method, time.time + static_cast<double>(std::max(0.0f, delay)), repeat,
                       nextInvokeOrder++});
}

void World::CancelInvoke(Behaviour& b, const std::string& method) {
    // An empty method name matches every call scheduled for this behaviour.
    std::erase_if(invokes, [&](const InvokeEntry& e) {
        return e.target.Get() == &b && (method.empty() || e.method == method);
    });
}

bool World::IsInvoking(const Behaviour& b, const std::string& method) const {
    for (auto& e : invokes)
        if (e.target.Get() == &b && (method.empty() || e.method == method)) return true;
    return false;
}

void World::RunInvokes() {
    auto& reg = TypeRegistry::Instance();
    // At most 1000 calls are made per frame, so a very short repeat interval can't lock up the
    // loop; the rest stay due for the next frame.
    for (int guard = 0; guard < 1000; ++guard) {
        // Earliest due entry first; ties in scheduling order.
        int best = -1;
        for (size_t i = 0; i < invokes.size(); ++i) {
            const auto& e = invokes[i];
            if (e.due > time.time + 1e-9) continue;
            if (best < 0 || e.due < invokes[best].due ||
                (e.due == invokes[best].due && e.order < invokes[best].order))
                best = static_cast<int>(i);
        }
        if (best < 0) break;
        // Copied because the called method may schedule or cancel calls, which moves or removes
        // entries in the list.
        InvokeEntry e = invokes[static_cast<size_t>(best)];
        if (e.repeat > 0.0f) {
            // Counts from the due time, not from now, so late calls are caught up without drift.
            // Due at 1.0 with repeat 0.5 and the clock at 2.1, it runs for 1.0, 1.5 and 2.0, then
            // waits for 2.5.
            invokes[static_cast<size_t>(best)].due += e.repeat;
            invokes[static_cast<size_t>(best)].order = nextInvokeOrder++;
        } else {
            invokes.erase(invokes.begin() + best);
        }
        // A disabled or inactive target is still called; just a destroyed one is skipped.
        Behaviour* target = e.target.Get();
        if (!target) continue;
        if (!reg.Call(*target, e.method, MethodArg::None()))
            Log::Error("Trying to Invoke method: " + target->TypeName() + "." + e.method + " couldn't be called.");
    }
    std::erase_if(invokes, [](const InvokeEntry& e) { return !e.target; });
}

int World::StartRoutine(Behaviour& b, std::function<bool()> step) {
    int id = nextRoutineId++;
    routines.push_back({id, Ref<Behaviour>(&b), std::move(step)});
    return id;
}

void World::StopRoutine(int id) {
    // Clearing the step instead of erasing the entry keeps indices valid when a routine stops
    // itself or another during RunRoutines, which removes empty entries at its end.
    for (auto& r : routines)
        if (r.id == id) r.step = nullptr;
}

void World::StopRoutines(Behaviour& b) {
    for (auto& r : routines)
        if (r.owner.Get() == &b) r.step = nullptr;
}

void World::RunRoutines() {
    // The count is fixed here, so routines started during this pass take their first step in the
    // next one.
    size_t n = routines.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* owner = routines[i].owner.Get();
        // An inactive owner ends its routines for good rather than pausing them. Disabling just
        // the behaviour doesn't stop them.
        if (!owner || !owner->GetGameObject().ActiveInHierarchy() || !routines[i].step) {
            routines[i].step = nullptr;
            continue;
        }
        auto step = routines[i].step;  // the routine may start others, which reallocates the list
        // The entry is looked up by index again, since a reference taken before the step could
        // point into a reallocated list.
        if (!step()) routines[i].step = nullptr;
    }
    std::erase_if(routines, [](const RoutineEntry& r) { return !r.step; });
}

// ---------------------------------------------------------------- the frame

void World::MergeBehaviourList() {
    if (!behavioursDirty) return;
    behavioursDirty = false;
    // Drops the slots that Unlist set to null. Removal keeps the order, so a sort is needed only
    // after additions.
    std::erase(behaviours, nullptr);
    bool needSort = !addedBehaviours.empty();
    for (Behaviour* b : addedBehaviours) behaviours.push_back(b);
    addedBehaviours.clear();
    if (needSort)
        std::stable_sort(behaviours.begin(), behaviours.end(), [](const Behaviour* a, const Behaviour* b) {
            if (a->executionOrder != b->executionOrder) return a->executionOrder < b->executionOrder;
            return a->sequence < b->sequence;
        });
    // Stored positions let Unlist find a behaviour's slots without a search, so they must be
    // rebuilt whenever the lists change.
    for (size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->listIndex = i;
    // Most behaviours have none of the three callbacks; the frame's loops skip them altogether.
    const uint8_t bits[3] = {FrameCallbacks::Update, FrameCallbacks::LateUpdate, FrameCallbacks::FixedUpdate};
    for (int p = 0; p < 3; ++p) {
        phaseLists[p].clear();
        for (Behaviour* b : behaviours) {
            if (b->frameCallbacks & bits[p]) {
                b->phaseIndex[p] = phaseLists[p].size();
                phaseLists[p].push_back(b);
            } else {
                // The largest size_t fails the bounds test in Unlist, marking the behaviour as
                // absent from this phase.
                b->phaseIndex[p] = static_cast<size_t>(-1);
            }
        }
    }
}

void World::RunPhase(int phase) {
    // Behaviours made during the loop wait for the next merge, so the list holds still; destroyed ones turn null.
    std::vector<Behaviour*>& list = phaseLists[phase];
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!IsBehaviourRunnable(b)) continue;
        switch (phase) {
            case 0: b->Update(); break;
            case 1: b->LateUpdate(); break;
            default: b->FixedUpdate(); break;
        }
    }
}

void World::Unlist(Behaviour& b) {
    // Slots are set to null, not erased, so a phase loop in progress keeps its place. The pointer
    // is compared too, because a behaviour not yet merged has no valid position.
    if (b.listIndex < behaviours.size() && behaviours[b.listIndex] == &b) behaviours[b.listIndex] = nullptr;
    for (int p = 0; p < 3; ++p)
        if (b.phaseIndex[p] < phaseLists[p].size() && phaseLists[p][b.phaseIndex[p]] == &b)
            phaseLists[p][b.phaseIndex[p]] = nullptr;
}

void World::RunPendingStarts() {
    for (int guard = 0; guard < 64 && !pendingStart.empty(); ++guard) {
        // A Start may create behaviours that queue their own; those form the next batch, for up to
        // 64 batches, and a longer chain continues at the next call.
        auto batch = std::move(pendingStart);
        pendingStart.clear();
        for (auto& ref : batch) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            b->startQueued = false;
            if (b->started) continue;
            // A behaviour disabled before its Start is queued again by its next OnEnable.
            if (!b->IsActiveAndEnabled()) continue;
            // Set before the call, so toggling the behaviour inside its own Start doesn't queue it
            // again.
            b->started = true;
            b->Start();
        }
    }
    // Behaviours created during these Starts have to be in the phase lists before the RunPhase
    // that follows.
    MergeBehaviourList();
}

// A behaviour that hasn't had its Start is held back from the phase loops, as is one marked for
// destruction earlier in the same frame.
bool World::IsBehaviourRunnable(Behaviour* b) const {
    return b && b->started && b->enabled && b->gameObject->activeInHierarchy && !b->destroying;
}

void World::FixedStep() {
    time.inFixedStep = true;
    // The physics clock advances first, so callbacks read the time at the end of the step they
    // belong to.
    time.fixedTime += time.fixedDeltaTime;
    MergeBehaviourList();
    RunPendingStarts();
    // FixedUpdate precedes the systems' step, so what behaviours change there is seen by the
    // systems in the same step.
    RunPhase(2);
    for (EngineSystem* s : systemOrder) s->OnFixedStep(*this, time.fixedDeltaTime);
    time.inFixedStep = false;
}

void World::Frame(float realDelta) {
    const auto started = std::chrono::steady_clock::now();
    FrameBody(realDelta);
    updateTimes.Add(std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count());
}

void World::FrameBody(float realDelta) {
    // A negative, infinite or NaN delta would corrupt the running clocks, so it counts as a frame
    // of zero length.
    if (realDelta < 0.0f || !std::isfinite(realDelta)) realDelta = 0.0f;
    time.unscaledDeltaTime = realDelta;
    time.unscaledTime += realDelta;
    time.realtime += realDelta;
    // The cap applies after scaling: a 0.5 s frame at scale 2 would be 1.0, but advances game time
    // by the default maximum of about 0.333. The unscaled clocks above take the full 0.5.
    float scaled = std::min(realDelta * time.timeScale, time.maximumDeltaTime);
    time.deltaTime = scaled;
    time.time += scaled;
    ++time.frameCount;

    if (inputHook) inputHook(*this);
    MergeBehaviourList();
    RunPendingStarts();

    time.accumulator += scaled;
    time.stepsThisFrame = 0;
    const double step = time.fixedDeltaTime;
    // The small tolerance lets a sum that falls just short through rounding still count as a step.
    // With a step of 0.02, 0.05 accumulated runs two steps and carries about 0.01 over.
    while (time.accumulator + 1e-7 >= step && time.stepsThisFrame < time.maxStepsPerFrame) {
        FixedStep();
        time.accumulator -= step;
        ++time.stepsThisFrame;
    }
    // Reached when the step limit cut the loop short. From 0.333, eight steps of 0.02 use 0.16; of
    // the 0.173 left, whole steps are dropped and about 0.013 is kept.
    if (time.accumulator >= step) time.accumulator = std::fmod(time.accumulator, step);
    // The tolerance can push the remainder slightly below zero.
    if (time.accumulator < 0.0) time.accumulator = 0.0;

    // Behaviours created during the physics steps get their Start here and so take part in this
    // frame's Update.
    MergeBehaviourList();
    RunPendingStarts();
    RunPhase(0);
    RunInvokes();
    RunRoutines();

    // Animation falls between Update and LateUpdate, so LateUpdate can adjust what the animation
    // systems have produced.
    for (EngineSystem* s : systemOrder) s->OnAnimate(*this, time.deltaTime);

    MergeBehaviourList();
    RunPendingStarts();
    RunPhase(1);
    for (EngineSystem* s : systemOrder) s->OnLateFrame(*this);

    for (size_t i = 0; i < delayedDestroys.size();) {
        auto& d = delayedDestroys[i];
        if (d.due <= time.time + 1e-9) {
            // Copied before erasing, which invalidates the reference. The index isn't advanced,
            // because the next entry moves into this slot.
            auto entry = d;
            delayedDestroys.erase(delayedDestroys.begin() + static_cast<long>(i));
            // This only queues the object; the call to ProcessDestroyQueue below removes it in the
            // same frame.
            if (GameObject* go = entry.object.Get()) Destroy(go);
            if (Component* c = entry.component.Get()) Destroy(c);
        } else {
            ++i;
        }
    }
    ProcessDestroyQueue();
    // Clears out the null slots before the end-of-frame hooks run.
    MergeBehaviourList();
    for (EngineSystem* s : systemOrder) s->OnEndOfFrame(*this);
}

void World::Render() {
    const auto started = std::chrono::steady_clock::now();
    for (EngineSystem* s : systemOrder) s->OnRender(*this);
    renderTimes.Add(std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count());
}

void World::RunFrames(int count, float frameDelta) {
    for (int i = 0; i < count; ++i) Frame(frameDelta);
}

void World::RunSeconds(float seconds, float frameDelta) {
    // The small deduction keeps rounding from adding a frame: a quotient of 50.00001 gives 50
    // frames, while 50.5 still rounds up to 51.
    int frames = static_cast<int>(std::ceil(seconds / frameDelta - 1e-4f));
    RunFrames(frames, frameDelta);
}

void World::SortSystems() {
    std::vector<EngineSystem*> order;
    for (auto& [type, sys] : systems) order.push_back(sys.get());
    // Keep the previous relative order for equal priorities so adding a system never reshuffles others.
    std::vector<EngineSystem*> result;
    // Systems already in order come first and new ones are appended, so the stable sort puts a
    // newcomer behind existing systems of equal priority. Lower priority values run earlier.
    for (EngineSystem* s : systemOrder)
        if (std::find(order.begin(), order.end(), s) != order.end()) result.push_back(s);
    for (EngineSystem* s : order)
        if (std::find(result.begin(), result.end(), s) == result.end()) result.push_back(s);
    std::stable_sort(result.begin(), result.end(),
                     [](const EngineSystem* a, const EngineSystem* b) { return a->Priority() < b->Priority(); });
    systemOrder = result;
}

}  // namespace Engine
