#pragma once
// The police helicopter's gun mount: every frame it turns toward the virtual player (the player's position in the
// helicopter's frame), but never more than MaxYAngle to either side, MaxXTopAngle up or MaxXBottomAngle down; it
// keeps the roll it was built with.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace App::Vehicles {

class HelicopterAim : public Engine::Behaviour {
public:
    static constexpr float MaxXTopAngle = 30.0f;
    static constexpr float MaxXBottomAngle = 45.0f;
    static constexpr float MaxYAngle = 30.0f;

    Engine::Ref<Engine::Transform> virtualPlayerTransform;
    // Current local Euler angles, degrees in [0, 360).
    Engine::Vec3 angles{0.0f};
    Engine::Vec3 initialEuler{0.0f};

    // The mount's (pitch, yaw) toward a direction in its parent's frame, each in [0, 360) and inside the limits.
    static Engine::Vec3 ClampedAngles(const Engine::Vec3& localDirection);

    void Update() override;

protected:
    void Awake() override;
};

}  // namespace App::Vehicles
