#pragma once
// The helicopter's flight stick, enabled while the player flies it (after the take-off climb): every physics step
// the flying stick ("HorizontalJoystick" sideways, "VerticalJoystick" forward) and the turn stick ("Horizontal")
// go to the controls. Flying forward with the speed lever off the middle climbs or dives: the forward stick is
// turned about the helicopter's sideways axis by up to MaxVerticalAngle degrees at full lever (lever down
// climbs, lever up dives). While enabled the minigun handles below it fire on their button.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Player {
class AccelerationJoystick;
}

namespace App::Vehicles {

class HelicopterControls;

class HelicopterController : public Engine::Behaviour {
public:
    static constexpr float MaxVerticalAngle = 25.0f;

    Engine::Ref<HelicopterControls> controls;
    Engine::Ref<Player::AccelerationJoystick> accelerationJoystick;

    // The controls' direction for these sticks and this lever.
    static Engine::Vec3 Direction(float horizontal, float vertical, float lever);

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

protected:
    void Awake() override;

private:
    void EnableGunHandles(bool enabled);
};

}  // namespace App::Vehicles
