#pragma once
// Rides the motorbike the player sits on, every physics step. Steering goes fully left or right while the
// on-screen steering, the left or right arrow, A or D is held (a gamepad's stick steers as far as it is pushed)
// and back to straight otherwise, at most 5 a second, so the bike leans in and out smoothly. The throttle is the
// forward pedal or the "Vertical" axis pushed up, the back pedal or the axis pulled down brakes and then
// reverses (Space and the pad's A are the back pedal while driving). Bikes that the traffic or nobody rides are
// left alone. While the player rides, the bike's speed (km/h), gear and revolutions go into its traffic brain's
// display values, where the dashboard reads them; they are cleared when the player gets off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Vehicles {
class AIVehicle;
}

namespace App::Vehicles::Motorbike {

class MotorbikeControl;

class PlayerMotorbikeController : public Engine::Behaviour {
public:
    static constexpr float SteerRate = 5.0f;  // per second
    // The revolutions the dashboard's needle shows at idle and at the top of a gear.
    static constexpr float IdleRPM = 800.0f;
    static constexpr float MaxRPM = 6000.0f;

    Engine::Ref<MotorbikeControl> motorbikeControl;
    Engine::Ref<AIVehicle> ai;  // optional
    float horizontalInput = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void ShowGearbox(AIVehicle& brain, const MotorbikeControl& bike) const;

    bool showingGearbox = false;
};

}  // namespace App::Vehicles::Motorbike
