#pragma once
// Weak reference to an object, a component or an interface a component implements. It tests as empty once the
// target is destroyed (at the end of the frame of the Destroy call), so "is the hooked object gone" is simply
// `if (!ref)`. Get() hands out a raw pointer for the length of a call; never store that pointer.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a live object or component (or a pointer to an interface of one).
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : owner(other.Owner()), ptr(other.Get()) {}

    T* Get() const { return owner.expired() ? nullptr : ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        owner.reset();
        ptr = nullptr;
    }
    void Reset(T* target) {
        if (!target) {
            Reset();
            return;
        }
        const Object* obj = AsObject(target);
        owner = obj ? std::weak_ptr<const Object>(obj->weak_from_this()) : std::weak_ptr<const Object>();
        ptr = obj && !owner.expired() ? target : nullptr;
    }
    std::weak_ptr<const Object> Owner() const { return owner; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // A Ref to a derived type or another interface of the same target; empty if the target is not one.
    template <class U>
    Ref<U> As() const {
        T* p = Get();
        if (!p) return Ref<U>();
        if constexpr (std::is_polymorphic_v<T>) return Ref<U>(dynamic_cast<U*>(p));
        else return Ref<U>(static_cast<U*>(p));
    }

private:
    static const Object* AsObject(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) return static_cast<const Object*>(target);
        else return dynamic_cast<const Object*>(target);
    }
    std::weak_ptr<const Object> owner;
    T* ptr = nullptr;
};

template <class T>
Ref<T> MakeRef(T* target) {
    return Ref<T>(target);
}

}  // namespace Engine
