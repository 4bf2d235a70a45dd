/*
 * Turns throttle, brake and steering inputs into wheel collider torques and a steering angle, and
 * keeps the bike from falling over. A driver calls Control, which first rights the body, then sets
 * motor, brakes and steering from the signed forward speed, and last updates the animator and the
 * gear and revs. KeepUpright also runs on each physics step by itself, so a bike nobody controls
 * stays upright too. Speeds inside Control are in m/s, but the top speed and the steering limits
 * are compared in km/h.
 */
#include "game/vehicles/motorbike/MotorbikeControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/vehicles/motorbike/MotorbikeAnimator.h"

namespace App::Vehicles::Motorbike {

void MotorbikeControl::Awake() {
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    // An animator that is already assigned is kept; the lookup only fills an empty reference.
    if (!animator) animator.Reset(GetComponent<MotorbikeAnimator>());
    if (!backWheel) LogComponentMissing("on", "WheelCollider (backWheel)", Name());
    if (!frontWheel) LogComponentMissing("on", "WheelCollider (frontWheel)", Name());
}

void MotorbikeControl::FixedUpdate() { KeepUpright(); }

void MotorbikeControl::KeepUpright() {
    Engine::Rigidbody* body = _body.Get();
    // A kinematic body is left alone, so whatever places it may also roll it.
    if (!body || body->IsKinematic()) return;
    const Engine::Vec3 euler = GetTransform().EulerAngles();
    // Only the roll is dropped; pitch and heading stay as the physics left them.
    if (euler.z != 0.0f) body->SetRotation(Engine::Math::Euler(euler.x, euler.y, 0.0f));
    // Whatever spun it about its length this step would roll it again in the next.
    const Engine::Vec3 along = GetTransform().Forward();
    const Engine::Vec3 spin = body->AngularVelocity();
    const float roll = glm::dot(spin, along);
    // Takes out just the part of the spin along the bike's length: with a forward of (0, 0, 1), a
    // spin of (1, 2, 3) becomes (1, 2, 0).
    if (roll != 0.0f) body->SetAngularVelocity(spin - along * roll);
}

// Both wheels must touch; a bike on one wheel, or missing a collider, does not count as grounded.
bool MotorbikeControl::Grounded() const {
    const Engine::WheelCollider* back = backWheel.Get();
    const Engine::WheelCollider* front = frontWheel.Get();
    return back && front && back->IsGrounded() && front->IsGrounded();
}

// Signed, in km/h: negative when rolling backwards, and sideways motion does not count.
float MotorbikeControl::CurrentSpeed() const {
    const Engine::Rigidbody* body = _body.Get();
    return body ? glm::dot(body->Velocity(), GetTransform().Forward()) * 3.6f : 0.0f;
}

// Takes a speed in km/h and narrows the steering linearly between the two limit speeds. With
// limits of 20 and 60 km/h and angles of 10 and 40 degrees, 30 km/h is a quarter of the way,
// giving 10 + 0.75 * 30 = 32.5 degrees.
float MotorbikeControl::SteerLimit(float k) const {
    if (k > maxSteerLimitSpeed) return minSteerAngle;
    if (k > startLimitSteerSpeed && maxSteerLimitSpeed > startLimitSteerSpeed) {
        const float through = (k - startLimitSteerSpeed) / (maxSteerLimitSpeed - startLimitSteerSpeed);
        return minSteerAngle + (1.0f - through) * (maxSteerAngle - minSteerAngle);
    }
    // The caller tells this apart by its sign, so a real limit must not be negative.
    return -1.0f;  // no limit
}

void MotorbikeControl::Control(float h, float v, float brake, float handbrake, bool animate) {
    lastVerticalInput = v;
    KeepUpright();
    Engine::Rigidbody* body = _body.Get();
    Engine::WheelCollider* back = backWheel.Get();
    Engine::WheelCollider* front = frontWheel.Get();
    // Returns after righting the body but before touching any wheel, so a bike lacking either
    // collider gets no drive at all.
    if (!body || !back || !front) return;

    const float speed = glm::dot(body->Velocity(), GetTransform().Forward());
    lastFrontVelocity = speed;
    reverse = speed < 0.0f;
    // Only recorded here: the brake torque below comes from `brake` and the throttle, not from
    // this value.
    HandbreakInput = Engine::Math::Clamp01(handbrake);

    // The motor and the brakes.
    bool braking = false;
    float braked = 0.0f;
    float torque = 0.0f;
    // An explicit brake comes first and leaves the torque at 0, whatever the throttle says.
    if (brake > 0.0f) {
        braking = true;
        braked = brake;
    } else if ((v < 0.0f && speed > tresholdStopSpeed) || (v > 0.0f && speed < -tresholdStopSpeed)) {
        // Against the motion: brake first, reverse or pull away once nearly stopped.
        braking = true;
        // Throttle is not applied until the speed drops to `tresholdStopSpeed` (m/s); up to then
        // the bike gets the full brake.
        braked = 1.0f;
    } else if (v < 0.0f && speed < -maxBackSpeed) {
        // Fast enough backwards.
    } else {
        torque = motorPower * v;
        // Without throttle, a bike rolling backwards is braked fully, so it does not run back down
        // a slope.
        if (v == 0.0f && speed < 0.0f) {
            braking = true;
            braked = 1.0f;
        }
        // The motor lets go above the top speed, which holds the bike there.
        if (speed * 3.6f > m_Topspeed) torque = 0.0f;
    }
    back->SetMotorTorque(torque);
    front->SetMotorTorque(FrontTorqueShare * torque);

    // Steering, its range shrinking with speed.
    float a = maxSteerAngle * h;
    // The limit depends on the size of the speed, so it narrows the steering in reverse as well.
    const float limit = SteerLimit(std::fabs(speed) * 3.6f);
    if (limit >= 0.0f) a = std::clamp(a, -limit, limit);

    float brakeTorque = 0.0f;
    // `braked` scales the full torque, so a brake input of 0.6 gives 60 percent of it on each
    // wheel. The other branch holds a nearly stopped bike in place when there is no throttle.
    if (braking) brakeTorque = braked * breakTorque;
    else if (v == 0.0f && std::fabs(speed) < tresholdStopSpeed) brakeTorque = breakTorque;
    back->SetBrakeTorque(brakeTorque);
    front->SetBrakeTorque(brakeTorque);

    // In the air the nose goes down, and there is nothing to steer against.
    if (!AiOptimized && !back->IsGrounded() && !front->IsGrounded()) {
        const float pitch = GetTransform().EulerAngles().x;
        // Angles run from 0 to 360 with nose down positive, so values from 270 up mean nose up.
        // With a limit of 30, a pitch of 350 still gets the torque, while 40 is past the limit and
        // does not.
        if (!(pitch > maxFrontTiltAngle && pitch < 270.0f)) {
            body->AddRelativeTorque(Engine::Vec3(frontTiltForce, 0.0f, 0.0f));
        } else {
            // At the limit the nose stops going down instead of tipping on over with the spin the torque gave it.
            const Engine::Vec3 side = GetTransform().Right();
            const Engine::Vec3 spin = body->AngularVelocity();
            const float noseDown = glm::dot(spin, side);
            // Only the nose-down part of the spin is removed; a nose already coming up keeps its
            // motion.
            if (noseDown > 0.0f) body->SetAngularVelocity(spin - side * noseDown);
        }
        a = 0.0f;
    }
    front->SetSteerAngle(a);
    steerAngle = a;

    if (MotorbikeAnimator* model = animator.Get()) {
        if (animate) {
            model->SetSpeed(speed, a, false);
            recentlyAnimated = true;
        } else if (recentlyAnimated) {
            // The first call without animation hands the model zero speed and steering; after that
            // the flag keeps later calls from updating it.
            model->SetSpeed(0.0f, 0.0f, false);
            recentlyAnimated = false;
        }
    }
    UpdateGearAndRevs(speed, GetWorld().GetTime().DeltaTime());
}

// Splits the top speed into equal gear bands and moves at most one gear per call. With 5 gears at
// half the top speed, f is 0.5 and the gear settles at 2, whose band is 0.4 to 0.6.
void MotorbikeControl::UpdateGearAndRevs(float speed, float dt) {
    // At least 1, since the bands below divide by it.
    const float gears = static_cast<float>(std::max(1, NoOfGears));
    const float f = m_Topspeed > 0.0f ? std::fabs(speed * 3.6f / m_Topspeed) : 0.0f;
    if (f > (1.0f / gears) * static_cast<float>(m_GearNum + 1) && m_GearNum < NoOfGears - 1) ++m_GearNum;
    else if (m_GearNum > 0 && f < (1.0f / gears) * static_cast<float>(m_GearNum)) --m_GearNum;
    const float lower = (1.0f / gears) * static_cast<float>(m_GearNum);
    const float upper = (1.0f / gears) * static_cast<float>(m_GearNum + 1);
    // The factor is the place within the gear's band, eased over time so that the revs do not jump
    // at a gear change.
    m_GearFactor = Engine::Math::Lerp(m_GearFactor, Engine::Math::Clamp01(Engine::Math::InverseLerp(lower, upper, f)),
                                      GearFactorRate * dt);
    const float g = static_cast<float>(m_GearNum) / gears;
    const float boundary = m_RevRangeBoundary;
    // Blends between the lowest and highest revs of the gear. With g = 0.4, a boundary of 1 and a
    // factor of 0.5, the ends are 0.64 and 1, so the revs are 0.82.
    Revs = m_GearFactor * (g + boundary * (1.0f - g)) + (1.0f - m_GearFactor) * boundary * (1.0f - (1.0f - g) * (1.0f - g));
}

}  // namespace App::Vehicles::Motorbike
