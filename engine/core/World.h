#pragma once
// The world: every live object, the clocks, random numbers, the plugged-in systems and the frame.
//
// One frame (Frame(realDelta)):
//  1. input hook (the app polls window events, controllers and the scripted timeline)
//  2. pending Start calls
//  3. physics steps, 0..n: for each, Start calls that became due, every FixedUpdate, then each system's
//     OnFixedStep (the simulation and that step's contact callbacks)
//  4. every Update; then due timed calls (Invoke) and routines
//  5. systems' OnAnimate
//  6. every LateUpdate; systems' OnLateFrame
//  7. end of frame: destroy what was marked (OnDisable, OnDestroy first), systems' OnEndOfFrame
//     (store commit, scene load completion)
// Render() is separate and only called in window mode.
//
// Behaviours run in ascending execution order (set per type at registration), then in creation order.
// Awake/OnEnable of a batch of objects becoming active together (a scene, a template instance) also follow it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/FrameStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Engine {

struct MethodArg;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that game code reaches through static helpers; the last constructed one unless changed.
    static World* Current();
    void MakeCurrent();

    Time& GetTime() { return time; }
    const Time& GetTime() const { return time; }
    Random& GetRandom() { return random; }

    // Tags come from project data; "Untagged" always exists.
    void DefineTag(const std::string& tag);
    bool IsTagDefined(const std::string& tag) const;
    const std::vector<std::string>& DefinedTags() const { return tagList; }
    // Layer names (0..31) from project data; empty name for an unnamed layer.
    void SetLayerName(int layer, const std::string& name);
    const std::string& LayerName(int layer) const;
    int LayerFromName(const std::string& name) const;  // -1 when unknown

    // Objects.
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // Creates an object and its subtree without activating anything yet; call Activate on the root when built.
    GameObject* CreateObjectDeferred(const std::string& name, Transform* parent, bool active);
    // Runs the creation callbacks of a subtree built with CreateObjectDeferred, in execution order.
    void ActivateBuilt(GameObject& root);
    // Same for several roots built together (a scene): one batch, so execution order holds across them.
    void ActivateBuiltRoots(const std::vector<GameObject*>& roots);
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component, float delay = 0.0f);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);
    bool SurvivesSceneLoad(const GameObject& object) const;
    GameObject* FindByInstanceID(uint64_t id) const;
    // Root objects in creation order.
    std::vector<GameObject*> Roots() const;
    size_t ObjectCount() const { return objects.size(); }
    size_t ActiveObjectCount() const;
    size_t BehaviourCount() const { return behaviours.size(); }
    // Scene lookups (Find, the tag queries, FindObjectOfType(s)) see active objects only, and never an object that
    // is marked for destruction or lies below one: from the Destroy call on, a doomed copy (a second music player
    // that removes itself on creation, say) is invisible to every lookup made in the rest of that frame, although
    // it is freed only at the end of the frame. Components reached through an object already held are still found
    // until then (see GameObject::GetComponent). A delayed Destroy marks the object when its delay is over.

    // First root-to-leaf object with that exact name among active objects ("A/B" paths are allowed).
    GameObject* Find(const std::string& nameOrPath) const;

    // Tag queries over active objects, in creation order. Undefined tags raise UndefinedTagError.
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;

    // First component of type T (derived types included) on an active object, in creation order.
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;

    // Systems.
    template <class T, class... Args>
    T& AddSystem(Args&&... args);
    template <class T>
    T* GetSystem() const;
    template <class T>
    T& GetOrAddSystem();
    const std::vector<EngineSystem*>& Systems() const { return systemOrder; }

    // The frame. The input hook runs first in every frame.
    void SetInputHook(std::function<void(World&)> hook) { inputHook = std::move(hook); }
    void Frame(float realDelta);
    void Render();
    // Wall-clock seconds that the last frames' Frame() and Render() calls took (the last 10 000 of each), for the
    // debug overlay and the report's measured figures. Never an input to game logic, which runs on the clocks
    // of Time alone: a run stays reproducible whatever the machine's speed.
    const FrameStats& UpdateTimes() const { return updateTimes; }
    const FrameStats& RenderTimes() const { return renderTimes; }
    // Runs frames of a fixed length; handy for tests and headless runs.
    void RunFrames(int count, float frameDelta);
    void RunSeconds(float seconds, float frameDelta);

    // Scene replacement (used by the scene loader): destroys every object that does not survive, at once.
    void UnloadSceneObjects();
    const std::string& SceneName() const { return sceneName; }
    int SceneBuildIndex() const { return sceneBuildIndex; }
    void SetSceneName(const std::string& name, int buildIndex) {
        sceneName = name;
        sceneBuildIndex = buildIndex;
    }

    // Per-world slots for static-looking services of the game, so that their state lives and dies with the world.
    template <class T>
    T& Slot();
    template <class T>
    void ResetSlot();

    // Invoked by Behaviour.
    void ScheduleInvoke(Behaviour& b, const std::string& method, float delay, float repeat);
    void CancelInvoke(Behaviour& b, const std::string& method);
    bool IsInvoking(const Behaviour& b, const std::string& method) const;
    int StartRoutine(Behaviour& b, std::function<bool()> step);
    void StopRoutine(int id);
    void StopRoutines(Behaviour& b);

    // Lifecycle plumbing used by GameObject and Behaviour.
    void OnComponentAttached(Component& c);
    void OnBehaviourEnabledChanged(Behaviour& b);
    void OnActiveChanged(GameObject& go);
    void OnTagChanged(GameObject& go, const std::string& oldTag);

private:
    static constexpr int MeasuredFrames = 10000;
    struct Pending;
    void RunPendingStarts();
    void FrameBody(float realDelta);
    void FixedStep();
    void RunInvokes();
    void RunRoutines();
    void ProcessDestroyQueue();
    void DestroyNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void ActivateSubtree(GameObject& root);
    void DeactivateSubtree(GameObject& root);
    void CollectActivation(GameObject& go, std::vector<Component*>& out);
    void RunActivation(std::vector<Component*>& batch);
    void MergeBehaviourList();
    void Unlist(Behaviour& b);
    void RunPhase(int phase);
    void SortSystems();
    bool IsBehaviourRunnable(Behaviour* b) const;

    Time time;
    Random random;
    FrameStats updateTimes{MeasuredFrames};
    FrameStats renderTimes{MeasuredFrames};
    std::function<void(World&)> inputHook;

    uint64_t nextInstanceId = 1;
    uint64_t nextSequence = 1;
    std::map<uint64_t, std::shared_ptr<GameObject>> objects;  // by instance id = creation order
    std::vector<std::string> tagList;
    std::unordered_map<std::string, std::vector<GameObject*>> tagIndex;  // every object of a tag, creation order
    std::string layerNames[32];

    std::vector<Behaviour*> behaviours;       // runnable list, sorted; entries nulled on destruction
    // The runnable list's behaviours that have an Update, a LateUpdate and a FixedUpdate, in the same order.
    std::vector<Behaviour*> phaseLists[3];
    std::vector<Behaviour*> addedBehaviours;  // merged before the next phase
    bool behavioursDirty = false;
    std::vector<Ref<Behaviour>> pendingStart;

    struct InvokeEntry {
        Ref<Behaviour> target;
        std::string method;
        double due;
        float repeat;
        uint64_t order;
    };
    std::vector<InvokeEntry> invokes;
    uint64_t nextInvokeOrder = 1;
    struct RoutineEntry {
        int id;
        Ref<Behaviour> owner;
        std::function<bool()> step;
    };
    std::vector<RoutineEntry> routines;
    int nextRoutineId = 1;

    struct DelayedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;

    std::map<std::type_index, std::unique_ptr<EngineSystem>> systems;
    std::vector<EngineSystem*> systemOrder;
    std::map<std::type_index, std::shared_ptr<void>> slots;

    std::string sceneName;
    int sceneBuildIndex = -1;
};

template <class T>
T* World::FindObjectOfType() const {
    for (auto& [id, go] : objects) {
        if (!go->ActiveInHierarchy() || go->IsDestroying()) continue;
        if (T* t = go->template GetComponent<T>(); t && !go->IsDestroyingInHierarchy()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> out;
    for (auto& [id, go] : objects) {
        if (!go->ActiveInHierarchy() || go->IsDestroying()) continue;
        std::vector<T*> found = go->template GetComponents<T>();
        if (found.empty() || go->IsDestroyingInHierarchy()) continue;
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

template <class T, class... Args>
T& World::AddSystem(Args&&... args) {
    auto sys = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *sys;
    systems[std::type_index(typeid(T))] = std::move(sys);
    SortSystems();
    return ref;
}

template <class T>
T* World::GetSystem() const {
    auto it = systems.find(std::type_index(typeid(T)));
    return it == systems.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T>
T& World::GetOrAddSystem() {
    if (T* s = GetSystem<T>()) return *s;
    return AddSystem<T>();
}

template <class T>
T& World::Slot() {
    auto& p = slots[std::type_index(typeid(T))];
    if (!p) p = std::make_shared<T>();
    return *static_cast<T*>(p.get());
}

template <class T>
void World::ResetSlot() {
    slots.erase(std::type_index(typeid(T)));
}

}  // namespace Engine
