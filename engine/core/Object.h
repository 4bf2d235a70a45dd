#pragma once
// Base of everything the world owns (objects and components). The world holds the only owning pointer;
// everyone else keeps a Ref<T>, which turns empty once the world lets go at the end of the frame that destroyed it.
#include <cstdint>
#include <memory>

namespace Engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return instanceId; }
    // True from the Destroy call on; the object is still usable until the end of that frame.
    bool IsDestroying() const { return destroying; }

protected:
    Object() = default;

private:
    friend class World;
    friend class GameObject;
    uint64_t instanceId = 0;
    bool destroying = false;
};

}  // namespace Engine
