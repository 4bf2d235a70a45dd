/*
 * Turns one speed and one steering angle into spinner rates and a handlebar rotation; the rates
 * stay in force until the next SetSpeed.
 */
#include "game/vehicles/bicycle/BicycleAnimator.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/vehicles/bicycle/Spinner.h"

namespace App::Vehicles::Bicycle {

namespace {
constexpr float Pi = 3.14159265358979f;
}

void BicycleAnimator::Awake() {
    if (!initialized) SetSpeed(0.0f, 0.0f);
    initialized = true;
}

float BicycleAnimator::WheelRate(float speed) const {
    // A zero diameter would divide by zero, so the wheel stands still.
    if (wheelDiameter <= 0.0f) return 0.0f;
    // At 3 m/s a 0.5 m wheel turns about 688 degrees per second, and the crank 344 at ratio 0.5.
    return speed * 360.0f / (Pi * wheelDiameter);
}

void BicycleAnimator::SetSpeed(float speed, float steerAngle) {
    const float wheel = WheelRate(speed);
    if (Spinner* s = frontWheel.Get()) s->rate = wheel;
    if (Spinner* s = backWheel.Get()) s->rate = wheel;
    if (Spinner* s = pedals.Get()) s->rate = wheel * pedalsRatio;
    // A paused game keeps the handlebar where it was.
    if (GetWorld().GetTime().DeltaTime() > 0.0f)
        if (Engine::Transform* bar = handles.Get()) bar->SetLocalRotation(Engine::Math::Euler(0.0f, steerAngle, 0.0f));
}

}  // namespace App::Vehicles::Bicycle
