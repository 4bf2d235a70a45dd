/*
 * Implements a scene object's hierarchy queries, state changes and component handling. Parent and
 * child lookups go through the transform, while tag changes, active changes and new components are
 * reported to the world. Components created by type name end in Attach, which sets their owner and
 * marks the cached listener lists stale; the header's getters then rebuild those through
 * RefreshContactInterests on demand.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::~GameObject() = default;

bool GameObject::IsDestroyingInHierarchy() const {
    for (const GameObject* go = this; go; go = go->ParentObject())
        if (go->IsDestroying()) return true;
    return false;
}

GameObject* GameObject::ParentObject() const {
    Transform* p = transform->Parent();
    return p ? &p->GetGameObject() : nullptr;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    out.reserve(transform->Children().size());
    for (Transform* c : transform->Children()) out.push_back(&c->GetGameObject());
    return out;
}

// An undefined tag throws before anything changes, and setting the current tag again does not
// notify the world.
void GameObject::SetTag(const std::string& value) {
    if (!world->IsTagDefined(value)) throw UndefinedTagError(value);
    if (value == tag) return;
    std::string old = tag;
    tag = value;
    world->OnTagChanged(*this, old);
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        Log::Error("Layer " + std::to_string(value) + " is out of range 0..31 on game object with name '" + name + "'.");
        return;
    }
    layer = value;
}

void GameObject::SetLayerRecursively(int value) {
    // Walk includes inactive descendants by default, so they get the layer too.
    Walk([value](GameObject& go) { go.SetLayer(value); });
}

// Changes only the object's own flag and notifies the world on a real change; activeInHierarchy is
// not touched here.
void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    world->OnActiveChanged(*this);
}

// Reads the parent's stored flag instead of climbing to the root, so a parent must be updated
// before its children.
void GameObject::UpdateActiveInHierarchy() {
    Transform* p = transform->Parent();
    activeInHierarchy = activeSelf && (!p || p->GetGameObject().activeInHierarchy);
}

std::string GameObject::FullPath() const {
    std::string path = name;
    for (Transform* p = transform->Parent(); p; p = p->Parent()) path = p->GetGameObject().Name() + "/" + path;
    return path;
}

Component* GameObject::AddComponent(const std::string& typeName) {
    const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
    if (!info || !info->factory) {
        Log::Error("Unknown component type '" + typeName + "' added to game object with name '" + name + "'.");
        return nullptr;
    }
    // A registered type need not be a component, in which case the cast gives null.
    auto obj = std::dynamic_pointer_cast<Component>(info->factory());
    if (!obj) {
        Log::Error("Type '" + typeName + "' is not a component (game object with name '" + name + "').");
        return nullptr;
    }
    return Attach(std::move(obj));
}

// Const because it writes only the mutable caches. It refills the same vectors that the getters
// return by reference, so a rebuild changes a list someone still holds.
void GameObject::RefreshContactInterests() const {
    uint8_t mask = ContactInterest::None;
    contactListeners.clear();
    animatorListeners.clear();
    for (auto& c : components) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b) continue;
        if (b->ContactCallbacks()) {
            mask |= b->ContactCallbacks();
            contactListeners.push_back(b);
        }
        if (b->FrameCallbackMask() & (FrameCallbacks::AnimatorMove | FrameCallbacks::AnimatorIK))
            animatorListeners.push_back(b);
    }
    contactInterests = mask;
    contactInterestsDirty = false;
}

Component* GameObject::Attach(std::shared_ptr<Component> component) {
    // Taken before the move below, which leaves the shared pointer empty.
    Component* c = component.get();
    c->gameObject = this;
    contactInterestsDirty = true;
    components.push_back(std::move(component));
    // Comes last, so the world sees a component that already has its owner and is in the list.
    world->OnComponentAttached(*c);
    return c;
}

void GameObject::SendMessage(const std::string& method, float value) {
    auto& reg = TypeRegistry::Instance();
    // Copy: a receiver may add components.
    auto copy = components;
    // The flag is read just before each call, so a component that an earlier receiver destroyed is
    // skipped.
    for (auto& c : copy)
        if (!c->IsDestroying()) reg.Call(*c, method, MethodArg::Number(value));
}

void GameObject::SendMessage(const std::string& method) {
    auto& reg = TypeRegistry::Instance();
    auto copy = components;
    for (auto& c : copy)
        if (!c->IsDestroying()) reg.Call(*c, method, MethodArg::None());
}

void GameObject::Walk(const std::function<void(GameObject&)>& visit, bool includeInactive) {
    // An inactive object ends the walk for its whole subtree.
    if (!includeInactive && !activeInHierarchy) return;
    // Runs before the children are read, so children the visitor adds here are walked as well.
    visit(*this);
    auto kids = transform->Children();  // copy: the visitor may re-parent
    for (Transform* c : kids) c->GetGameObject().Walk(visit, includeInactive);
}

}  // namespace Engine
