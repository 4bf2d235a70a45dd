#pragma once
// The point the on-foot camera rig orbits: it sits on a target transform plus an offset, refreshed in every
// frame, every physics step and after the frame's updates so the rig never lags behind its target.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace App::Camera {

class CameraAnchor : public Engine::Behaviour {
public:
    Engine::Transform* Target() const { return target.Get(); }
    void SetTarget(Engine::Transform* value) { target.Reset(value); }
    const Engine::Vec3& Offset() const { return offset; }
    void SetOffset(const Engine::Vec3& value) { offset = value; }

    void Follow();

    void Update() override { Follow(); }
    void FixedUpdate() override { Follow(); }
    void LateUpdate() override { Follow(); }

    Engine::Ref<Engine::Transform> target;
    Engine::Vec3 offset{0.0f};
};

}  // namespace App::Camera
