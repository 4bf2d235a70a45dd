#pragma once
// A scene object: name, one tag, a layer, an active flag, a transform and its components. Owned by the world.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class Transform;
class World;

// Raised when a tag that the project data does not define is set or searched for.
class UndefinedTagError : public std::runtime_error {
public:
    explicit UndefinedTagError(const std::string& tag) : std::runtime_error("Tag: " + tag + " is not defined."), tag(tag) {}
    std::string tag;
};

class GameObject final : public Object {
public:
    ~GameObject() override;

    World& GetWorld() const { return *world; }
    Transform& GetTransform() const { return *transform; }

    const std::string& Name() const { return name; }
    void SetName(const std::string& value) { name = value; }
    const std::string& Tag() const { return tag; }
    void SetTag(const std::string& value);  // throws UndefinedTagError
    bool CompareTag(const std::string& value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value);  // 0..31; out of range is logged and ignored
    void SetLayerRecursively(int value);

    // Destroy was called on it or on one of its ancestors (it goes at the end of the frame). Scene lookups skip
    // such objects from the Destroy call on.
    bool IsDestroyingInHierarchy() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // "Root/Parent/Name"
    std::string FullPath() const;

    // Components. Lookups accept concrete, base and interface types (dynamic_cast). A component destroyed
    // this frame is still found until the end of the frame.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Itself first, then descendants depth first; inactive descendants only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Itself, then its parent and so on to the root.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

    // Adds a component of type T now (Awake/OnEnable run at once if the object is active).
    template <class T>
    T* AddComponent();
    // Adds a registered component by type name; nullptr (and one log line) for an unknown type.
    Component* AddComponent(const std::string& typeName);

    // Calls the registered method `method` with one number on every component of this object that has it;
    // nobody having it is not an error.
    void SendMessage(const std::string& method, float value);
    void SendMessage(const std::string& method);

    // The contact callbacks any behaviour of this object listens to (ContactInterest bits), kept (like the
    // listener lists below) until a component is added or removed.
    uint8_t ContactInterests() const {
        if (contactInterestsDirty) RefreshContactInterests();
        return contactInterests;
    }
    // Its behaviours that listen to any contact callback, in component order (valid for the current call only).
    const std::vector<Behaviour*>& ContactListeners() const {
        if (contactInterestsDirty) RefreshContactInterests();
        return contactListeners;
    }
    // Its behaviours that have OnAnimatorMove or OnAnimatorIK, in component order (valid for the current call only).
    const std::vector<Behaviour*>& AnimatorListeners() const {
        if (contactInterestsDirty) RefreshContactInterests();
        return animatorListeners;
    }

    // Walks this object and its descendants in hierarchy order.
    void Walk(const std::function<void(GameObject&)>& visit, bool includeInactive = true);

    Ref<GameObject> AsRef() { return Ref<GameObject>(this); }
    // Hierarchy in object terms (the transform has the same in transform terms).
    GameObject* ParentObject() const;
    std::vector<GameObject*> ChildObjects() const;

private:
    friend class World;
    friend class Transform;
    friend class SceneLoader;
    GameObject() = default;
    Component* Attach(std::shared_ptr<Component> component);
    void UpdateActiveInHierarchy();
    void RefreshContactInterests() const;

    World* world = nullptr;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool surviveSceneLoad = false;
    bool constructing = false;  // built but not activated yet (see World::CreateObjectDeferred)
    Transform* transform = nullptr;  // == components[0]
    std::vector<std::shared_ptr<Component>> components;
    mutable std::vector<Behaviour*> contactListeners;
    mutable std::vector<Behaviour*> animatorListeners;
    mutable uint8_t contactInterests = 0;
    mutable bool contactInterestsDirty = true;
};

}  // namespace Engine

namespace Engine {

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components)
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy)
        if (T* t = GetComponent<T>()) return t;
    for (GameObject* go : ChildObjects()) {
        if (!includeInactive && !go->ActiveInHierarchy()) continue;
        if (T* t = go->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->Walk(
        [&](GameObject& go) {
            if (!includeInactive && !go.ActiveInHierarchy()) return;
            for (T* t : go.GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject())
        if (T* found = go->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* GameObject::AddComponent() {
    auto component = std::make_shared<T>();
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        component->contactCallbacks = ContactCallbacksOf<T>();
        component->frameCallbacks = FrameCallbacksOf<T>();
    }
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject->GetComponentInParent<T>();
}

}  // namespace Engine

#include "engine/core/Transform.h"
