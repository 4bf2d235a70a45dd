#pragma once
// The point in the world under the on-screen cross-hair, found every physics step: a ray from the main camera
// through the cross-hair's place on the screen, against the world and the people but never the player's own
// body (nor any trigger). The object moves to the point struck, or 1000 m along the ray when nothing is; guns
// and the rope aim at its position.
//
// The cross-hair is the widget tagged "CrossHair"; without one the screen's centre is used.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {
class Camera;
}

namespace App::Weapons {

class VirtualTarget : public Engine::Behaviour {
public:
    static constexpr float MaxDistance = 10000.0f;
    static constexpr float MissDistance = 1000.0f;

    Engine::RaycastHit hit;
    Engine::Ref<Engine::Transform> crossHair;
    Engine::Ref<Engine::Camera> camera;

    bool Hitting() const { return hitting; }
    const Engine::RaycastHit& Hit() const { return hit; }
    // The cross-hair's place on the screen, pixels from the bottom left.
    Engine::Vec2 CrossHairScreenPoint(int width, int height) const;
    // The ray of this step, at once (tests and callers that cannot wait for the next step).
    void Aim();

    void Start() override;
    void FixedUpdate() override { Aim(); }

private:
    bool hitting = false;
};

}  // namespace App::Weapons
