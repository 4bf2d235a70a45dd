#pragma once
// Spins a bicycle's wheels and pedals to its speed and turns its handlebar to the steering angle. A wheel rolls
// one circumference (pi times its diameter) per turn, so at `speed` metres per second it turns
// speed * 360 / (pi * wheelDiameter) degrees per second; the crank turns pedalsRatio times as fast.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace App::Vehicles::Bicycle {

class Spinner;

class BicycleAnimator : public Engine::Behaviour {
public:
    // Designer data.
    float wheelDiameter = 0.5f;  // metres
    float pedalsRatio = 0.5f;
    Engine::Ref<Spinner> frontWheel;
    Engine::Ref<Spinner> backWheel;
    Engine::Ref<Spinner> pedals;
    Engine::Ref<Engine::Transform> handles;
    bool initialized = false;

    // Wheel spin, degrees per second, at a ground speed in metres per second.
    float WheelRate(float speed) const;
    // `speed` along the bicycle in m/s (negative backwards); `steerAngle` the handlebar's yaw in degrees.
    void SetSpeed(float speed, float steerAngle);
    // Wheels and pedals still, the handlebar straight.
    void Stop() { SetSpeed(0.0f, 0.0f); }

    void Awake() override;
};

}  // namespace App::Vehicles::Bicycle
