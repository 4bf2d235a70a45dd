/*
 * Drives a wheeled car. Move turns one set of inputs into steer angles and motor and brake torques
 * on the wheels, then adjusts the body's velocity and works out gear and revs. It does nothing
 * unless Awake found a Rigidbody. The traction scale, gear and last heading carry over from one
 * Move to the next and advance by the fixed time step, so their rates hold only with one call per
 * physics step. Update runs per frame and only shows the result: wheel models, engine sound and
 * tyre effects.
 */
#include "engine/physics/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/physics/ICarEngineSound.h"
#include "engine/physics/IWheelEffects.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void CarController::Awake() {
    body.Reset(GetComponentInParent<Rigidbody>());
    if (!body) Log::Error("CarController on '" + Name() + "': no Rigidbody on the car; it cannot drive.");
    FindWheels();
}

// Order matters: frontWheelCount splits the list by position, so wheels found this way must stand
// front first in the hierarchy for the right ones to steer.
void CarController::FindWheels() {
    if (!wheels.empty()) return;
    // Without a list, the wheels below the car in hierarchy order.
    for (WheelCollider* w : GetGameObject().GetComponentsInChildren<WheelCollider>(true)) wheels.emplace_back(w);
}

void CarController::Start() {
    if (useCenterOfMass && body) body->SetCenterOfMass(centerOfMass);
}

// A drive type outside the first two cases counts as all wheels driven.
bool CarController::IsDriven(size_t i) const {
    bool front = static_cast<int>(i) < frontWheelCount;
    switch (driveType) {
        case CarDriveType::FrontWheelDrive: return front;
        case CarDriveType::RearWheelDrive: return !front;
        default: return true;
    }
}

float CarController::CurrentSpeed() const { return body ? body->Speed() * 3.6f : 0.0f; }

bool CarController::IsSkidding(int i) const {
    if (i < 0 || i >= static_cast<int>(wheels.size())) return false;
    WheelCollider* w = wheels[i].Get();
    return w && w->IsGrounded() && w->SlipAmount() >= skidThreshold;
}

void CarController::Move(float steering, float accel, float footbrake, float handbrake) {
    Rigidbody* rb = body.Get();
    if (!rb) return;
    // NaN would pass through std::clamp unchanged, because every comparison with it is false, and
    // would end up in the wheel torques. Infinite input also becomes 0, not full input.
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    steering = std::clamp(finite(steering), -1.0f, 1.0f);
    accel = std::clamp(finite(accel), 0.0f, 1.0f);
    // The sign is flipped so that the rest works with 0..1: -0.4 becomes 0.4, and positive input
    // becomes 0.
    footbrake = -std::clamp(finite(footbrake), -1.0f, 0.0f);
    handbrake = std::clamp(finite(handbrake), 0.0f, 1.0f);
    accelInput = accel;
    brakeInput = footbrake;
    handbrakeInput = handbrake;

    steerAngle = steering * maxSteerAngle;
    for (size_t i = 0; i < wheels.size(); ++i)
        if (WheelCollider* w = wheels[i].Get()) w->SetSteerAngle(static_cast<int>(i) < frontWheelCount ? steerAngle : 0.0f);

    // Runs before ApplyDrive, which reads the forward speed from the velocity that this call may
    // turn.
    SteerHelper();
    ApplyDrive(accel, footbrake);

    // Comes after ApplyDrive, whose own brake torque would otherwise replace it. The larger torque
    // wins: a handbrake of 0.01 asks for 1000 and does not weaken a footbrake of 1500.
    if (handbrake > 0.0f)
        for (size_t i = static_cast<size_t>(std::max(0, frontWheelCount)); i < wheels.size(); ++i)
            if (WheelCollider* w = wheels[i].Get())
                w->SetBrakeTorque(std::max(w->BrakeTorque(), handbrake * maxHandbrakeTorque));

    // Top speed: the car is held there.
    Vec3 v = rb->Velocity();
    float cap = topSpeed / 3.6f;
    // A topSpeed of 150 gives a cap of about 41.7 m/s. The whole vector is scaled, so a fast fall
    // is limited too.
    if (glm::length(v) > cap) rb->SetVelocity(glm::normalize(v) * cap);

    // Downforce keeps the tyres loaded at speed.
    bool anyGrounded = false;
    for (auto& w : wheels)
        if (w && w->IsGrounded()) anyGrounded = true;
    // One grounded wheel is enough; a car in the air gets no push. The force acts along the car's
    // own down axis and grows with speed: 100 at 20 m/s gives 2000.
    if (anyGrounded) rb->AddForce(-GetTransform().Up() * (downforce * glm::length(rb->Velocity())));

    UpdateGearAndRevs(GetWorld().GetTime().FixedDeltaTime());
}

void CarController::ApplyDrive(float accel, float footbrake) {
    Rigidbody* rb = body.Get();
    int driven = 0;
    for (size_t i = 0; i < wheels.size(); ++i)
        if (wheels[i] && IsDriven(i)) ++driven;
    if (driven == 0) return;

    // Traction control: back off while driven wheels spin, recover otherwise.
    bool spinning = false;
    for (size_t i = 0; i < wheels.size(); ++i)
        if (WheelCollider* w = wheels[i].Get())
            if (IsDriven(i) && w->IsGrounded() && w->SlipAmount() > 1.0f) spinning = true;
    float dt = GetWorld().GetTime().FixedDeltaTime();
    // One spinning wheel cuts the torque of all driven wheels. With tractionControl 0.5 and a step
    // of 0.02 s the scale drops by 0.05 per step down to 0.5, and recovers by 0.04 per step up to
    // 1.
    if (spinning) torqueScale = std::max(1.0f - tractionControl, torqueScale - 5.0f * tractionControl * dt);
    else torqueScale = std::min(1.0f, torqueScale + 2.0f * dt);

    float forwardSpeed = glm::dot(rb->Velocity(), GetTransform().Forward());
    // The total is shared out: 2500 over four driven wheels is 625 each at full throttle.
    float thrust = accel * fullTorqueOverAllWheels * torqueScale / static_cast<float>(driven);
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* w = wheels[i].Get();
        if (!w) continue;
        float motor = IsDriven(i) ? thrust : 0.0f;
        float brake = 0.0f;
        if (footbrake > 0.0f) {
            // Above 1 m/s forward the throttle's torque stays on next to the brake. Below that, or
            // when rolling backwards, reverse torque replaces it on the driven wheels: 600 over
            // four wheels gives -150 each.
            if (forwardSpeed > 1.0f) brake = brakeTorque * footbrake;
            else if (IsDriven(i)) motor = -reverseTorque * footbrake / static_cast<float>(driven);
        }
        w->SetMotorTorque(motor);
        w->SetBrakeTorque(brake);
    }
}

void CarController::SteerHelper() {
    Rigidbody* rb = body.Get();
    float yaw = Math::Yaw(GetTransform().Rotation());
    for (auto& w : wheels)
        if (!w || !w->IsGrounded()) {
            // With any wheel off the ground the heading is forgotten, so a turn made in the air is
            // not applied to the velocity on landing.
            haveYaw = false;
            return;
        }
    // Turn the velocity with part of the heading change, so the car goes where it points.
    if (haveYaw && std::fabs(Math::DeltaAngle(oldYaw, yaw)) < 10.0f) {
        // A heading change of 2 with steerHelper 0.6 turns the velocity by 1.2. Jumps of 10 or
        // more in one step, as after a teleport, are left out by the check above.
        float turn = Math::DeltaAngle(oldYaw, yaw) * steerHelper;
        rb->SetVelocity(Math::AngleAxis(turn, Math::Up) * rb->Velocity());
    }
    oldYaw = yaw;
    haveYaw = true;
}

void CarController::UpdateGearAndRevs(float dt) {
    float n = static_cast<float>(std::max(1, noOfGears));
    float f = topSpeed > 0.0f ? std::fabs(CurrentSpeed() / topSpeed) : 0.0f;
    float upper = (1.0f / n) * static_cast<float>(gear + 1);
    float lower = (1.0f / n) * static_cast<float>(gear);
    // Each gear covers an equal share of top speed, and one call shifts by one gear at most. With
    // five gears, gear 2 spans 0.4 to 0.6; at 0.65 the car goes to gear 3, so the band is worked
    // out again as 0.6 to 0.8 and the target is 0.25.
    if (gear > 0 && f < lower) --gear;
    if (f > upper && gear < noOfGears - 1) ++gear;
    lower = (1.0f / n) * static_cast<float>(gear);
    upper = (1.0f / n) * static_cast<float>(gear + 1);
    float target = Math::Clamp01(Math::InverseLerp(lower, upper, f));
    // Eased over several steps, so the revs glide after a shift instead of jumping.
    gearFactor = Math::Lerp(gearFactor, target, dt * 5.0f);
    float g = static_cast<float>(gear) / n;
    // Revs rise through each gear's band from a floor that grows with the gear.
    float revFloor = revRangeBoundary * (1.0f - (1.0f - g) * (1.0f - g));
    // With revRangeBoundary 1, gear 0 runs from 0 to 1, while gear 2 of 5 runs from 0.64 to 1.
    float ceiling = g + revRangeBoundary * (1.0f - g);
    revs = std::clamp(gearFactor * ceiling + (1.0f - gearFactor) * revFloor, 0.0f, 1.0f);
}

void CarController::Update() {
    for (size_t i = 0; i < wheels.size() && i < wheelModels.size(); ++i) {
        WheelCollider* w = wheels[i].Get();
        Transform* model = wheelModels[i].Get();
        if (!w || !model) continue;
        Vec3 p;
        Quat q;
        w->GetWorldPose(p, q);
        model->SetPositionAndRotation(p, q);
    }
    // The components are collected before the first call, so a callback that changes the car's
    // component list does not disturb the loop.
    std::vector<Ref<Component>> engines;
    for (auto& c : GetGameObject().Components())
        if (dynamic_cast<ICarEngineSound*>(c.get())) engines.emplace_back(c.get());
    for (auto& r : engines)
        if (auto* s = dynamic_cast<ICarEngineSound*>(r.Get())) s->OnCarEngine(*this);
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* w = wheels[i].Get();
        if (!w) continue;
        // OnTyre is called without a skid too, which lets an effect notice that the skid has
        // ended.
        bool skid = IsSkidding(static_cast<int>(i));
        for (auto& c : w->GetGameObject().Components())
            if (auto* e = dynamic_cast<IWheelEffects*>(c.get())) e->OnTyre(*w, skid, w->SlipAmount());
    }
}

// Only the designer data is registered; gear, revs, heading and the other running state are not.
void CarController::RegisterType() {
    TypeRegistry::Instance()
        .Register<CarController>("CarController")
        .Base<Behaviour>()
        .Field("wheels", &CarController::wheels)
        .Field("wheelModels", &CarController::wheelModels)
        .Field("frontWheelCount", &CarController::frontWheelCount)
        .Field("driveType", &CarController::driveType)
        .Field("maxSteerAngle", &CarController::maxSteerAngle)
        .Field("steerHelper", &CarController::steerHelper)
        .Field("tractionControl", &CarController::tractionControl)
        .Field("fullTorqueOverAllWheels", &CarController::fullTorqueOverAllWheels)
        .Field("reverseTorque", &CarController::reverseTorque)
        .Field("brakeTorque", &CarController::brakeTorque)
        .Field("maxHandbrakeTorque", &CarController::maxHandbrakeTorque)
        .Field("downforce", &CarController::downforce)
        .Field("topSpeed", &CarController::topSpeed)
        .Field("noOfGears", &CarController::noOfGears)
        .Field("revRangeBoundary", &CarController::revRangeBoundary)
        .Field("skidThreshold", &CarController::skidThreshold)
        .Field("useCenterOfMass", &CarController::useCenterOfMass)
        .Field("centerOfMass", &CarController::centerOfMass);
}

}  // namespace Engine
