#pragma once
// Components and behaviours. Life of a component (the world drives it; see World.h for the frame order):
//  Awake      once, when its object is first active in the hierarchy (synchronously inside Instantiate /
//             AddComponent / SetActive(true)); an object created inactive gets it when first activated.
//  OnEnable   synchronously whenever the behaviour becomes enabled and its object active in the hierarchy;
//  OnDisable  synchronously on the reverse; both are the modules' entry and exit actions.
//  Start      once, deferred until the creating code has returned, always before the first Update/FixedUpdate.
//  Update, LateUpdate, FixedUpdate  only while enabled and active; OnDestroy at the end of the frame of Destroy
//             (only for components that were awoken).
// A disabled behaviour still receives messages, named calls and events; contact callbacks are delivered by the
// physics layer (see engine/physics/Collider.h for who receives them).
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

// Phase of a trigger contact.
enum class TriggerPhase : uint8_t { Enter, Stay, Exit };

// Which contact callbacks a behaviour type listens to (bits).
struct ContactInterest {
    static constexpr uint8_t None = 0;
    static constexpr uint8_t Triggers = 1;
    static constexpr uint8_t Collisions = 2;
    static constexpr uint8_t All = Triggers | Collisions;
};

// Which of the per-frame callbacks a behaviour type overrides (bits); the world and the animator call no others.
struct FrameCallbacks {
    static constexpr uint8_t Update = 1;
    static constexpr uint8_t LateUpdate = 2;
    static constexpr uint8_t FixedUpdate = 4;
    static constexpr uint8_t AnimatorMove = 8;
    static constexpr uint8_t AnimatorIK = 16;
    static constexpr uint8_t All = Update | LateUpdate | FixedUpdate | AnimatorMove | AnimatorIK;
};

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *gameObject; }
    GameObject* gameObjectPtr() const { return gameObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    // The registered type name ("CharacterControl"), or the C++ name when the type was never registered.
    std::string TypeName() const;
    const std::string& Name() const;  // the object's name

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    bool IsAwake() const { return awoken; }
    int ExecutionOrder() const { return executionOrder; }

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;
    GameObject* gameObject = nullptr;  // owner; outlives the component
    bool awoken = false;
    int executionOrder = 0;
    uint64_t sequence = 0;  // creation order, for stable ordering within one execution order
};

class Behaviour : public Component {
public:
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started; }

    // Timed call of a registered method by name after `delay` seconds of scaled time; CancelInvoke with an
    // empty name cancels all of this behaviour's pending calls.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float repeatRate);
    void CancelInvoke(const std::string& method = "");
    bool IsInvoking(const std::string& method = "") const;

    // A routine is resumed once per frame (after Update) until it returns false, it is stopped, or the
    // behaviour's object becomes inactive or is destroyed.
    int StartRoutine(std::function<bool()> step);
    void StopRoutine(int id);
    void StopAllRoutines();

    // Lifecycle and contact callbacks; public so that engine systems can deliver them.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    // Every trigger contact, with the receiver's own collider that took part (see Collider.h); by default it
    // calls the one-collider callback of the phase.
    virtual void OnTriggerContact(TriggerPhase phase, Collider& own, Collider& other);
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnAnimatorMove() {}
    virtual void OnAnimatorIK(int layerIndex) {}

    // The contact callbacks its type overrides (ContactInterest bits); the physics calls no others. Known when the
    // behaviour is made through AddComponent or the type registry; anything else counts as listening to all.
    uint8_t ContactCallbacks() const { return contactCallbacks; }
    // The same for Update, LateUpdate, FixedUpdate and the animator's callbacks (FrameCallbacks bits).
    uint8_t FrameCallbackMask() const { return frameCallbacks; }

private:
    friend class World;
    friend class GameObject;
    friend class TypeRegistry;
    uint8_t contactCallbacks = ContactInterest::All;
    uint8_t frameCallbacks = FrameCallbacks::All;
    bool enabled = true;
    bool started = false;
    bool enableCalled = false;  // OnEnable delivered and OnDisable still owed
    bool startQueued = false;
    size_t listIndex = static_cast<size_t>(-1);  // slot in the world's runnable list
    size_t phaseIndex[3] = {static_cast<size_t>(-1), static_cast<size_t>(-1), static_cast<size_t>(-1)};
};

// True unless T's `Member` is Behaviour's own, found at compile time. An override that is not public cannot be
// inspected from here and counts as an override.
#define ENGINE_OVERRIDES(T, Member, Signature)                                                           \
    ([] {                                                                                                \
        if constexpr (requires { &T::Member; }) return !std::is_same_v<decltype(&T::Member), Signature>; \
        else return true;                                                                                \
    }())

// The contact callbacks that T overrides.
template <class T>
constexpr uint8_t ContactCallbacksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return ContactInterest::None;
    } else {
        using TriggerFn = void (Behaviour::*)(Collider&);
        using TriggerContactFn = void (Behaviour::*)(TriggerPhase, Collider&, Collider&);
        using CollisionFn = void (Behaviour::*)(const Collision&);
        uint8_t mask = ContactInterest::None;
        if (ENGINE_OVERRIDES(T, OnTriggerEnter, TriggerFn) || ENGINE_OVERRIDES(T, OnTriggerStay, TriggerFn) ||
            ENGINE_OVERRIDES(T, OnTriggerExit, TriggerFn) || ENGINE_OVERRIDES(T, OnTriggerContact, TriggerContactFn))
            mask |= ContactInterest::Triggers;
        if (ENGINE_OVERRIDES(T, OnCollisionEnter, CollisionFn) || ENGINE_OVERRIDES(T, OnCollisionStay, CollisionFn) ||
            ENGINE_OVERRIDES(T, OnCollisionExit, CollisionFn))
            mask |= ContactInterest::Collisions;
        return mask;
    }
}

// The per-frame callbacks that T overrides.
template <class T>
constexpr uint8_t FrameCallbacksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        using FrameFn = void (Behaviour::*)();
        uint8_t mask = 0;
        if (ENGINE_OVERRIDES(T, Update, FrameFn)) mask |= FrameCallbacks::Update;
        if (ENGINE_OVERRIDES(T, LateUpdate, FrameFn)) mask |= FrameCallbacks::LateUpdate;
        if (ENGINE_OVERRIDES(T, FixedUpdate, FrameFn)) mask |= FrameCallbacks::FixedUpdate;
        if (ENGINE_OVERRIDES(T, OnAnimatorMove, FrameFn)) mask |= FrameCallbacks::AnimatorMove;
        if (ENGINE_OVERRIDES(T, OnAnimatorIK, void (Behaviour::*)(int))) mask |= FrameCallbacks::AnimatorIK;
        return mask;
    }
}
#undef ENGINE_OVERRIDES

}  // namespace Engine

// Component's template lookups are defined at the end of GameObject.h, once both classes are complete.
#include "engine/core/GameObject.h"
