#pragma once
// A motorbike's own physics on two wheel colliders: motor torque on the back wheel (a quarter of it on the
// front), brakes, a steering range that shrinks with speed, a nose-down torque while both wheels are in the air
// (up to `maxFrontTiltAngle`, where the nose stops going down), and a gearbox with revs for the sound. The body never rolls: every step its roll is taken out (pitch and
// heading stay), so the bike stands on its two wheels like a car on four; the lean is only the model's
// (MotorbikeAnimator).
//
// Control(h, v, brake, handbrake, animate) is one physics step of input (h, v in -1..1, brake and handbrake in
// 0..1): input against the motion above `tresholdStopSpeed` brakes, below it the same input reverses (down to
// `maxBackSpeed`); a released bike below `tresholdStopSpeed` is held by its brakes. Above `m_Topspeed` the motor
// lets go, which holds the bike at its top speed. Torques in N·m, speeds in m/s unless named km/h.
// Whoever drives the bike calls Control: the player's controller, the traffic's bike drive or the stopper of an
// empty bike. The bike is kept upright in every step, also in those in which nobody calls it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody;
class WheelCollider;
}  // namespace Engine

namespace App::Vehicles::Motorbike {

class MotorbikeAnimator;

class MotorbikeControl : public Engine::Behaviour {
public:
    static constexpr float FrontTorqueShare = 0.25f;
    static constexpr float GearFactorRate = 5.0f;  // per second

    // Designer data.
    Engine::Ref<Engine::WheelCollider> backWheel;
    Engine::Ref<Engine::WheelCollider> frontWheel;
    float motorPower = 60.0f;
    float breakTorque = 0.1f;
    float tresholdStopSpeed = 0.8f;
    float maxBackSpeed = 2.0f;
    float minSteerAngle = 8.0f;            // degrees, above maxSteerLimitSpeed
    float maxSteerAngle = 30.0f;           // degrees, below startLimitSteerSpeed
    float startLimitSteerSpeed = 20.0f;    // km/h
    float maxSteerLimitSpeed = 90.0f;      // km/h
    float maxFrontTiltAngle = 60.0f;       // degrees of nose-down pitch the air torque stops at
    float frontTiltForce = 30.0f;
    float m_Topspeed = 200.0f;             // km/h
    float maxTorqueSpeed = 250.0f;
    int NoOfGears = 5;
    float m_RevRangeBoundary = 1.0f;

    // Gearbox.
    int m_GearNum = 0;
    float m_GearFactor = 0.0f;

    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<MotorbikeAnimator> animator;

    float lastVerticalInput = 0.0f;
    float lastFrontVelocity = 0.0f;
    bool reverse = false;
    bool recentlyAnimated = false;
    // Set while the traffic drives the bike: the air control is skipped.
    bool AiOptimized = false;
    float HandbreakInput = 0.0f;
    float Revs = 0.0f;

    void Control(float horizontalInput, float verticalInput, float brake, float handbrake, bool animate);

    // Along the bike's heading, km/h (negative backwards).
    float CurrentSpeed() const;
    float MaxSpeed() const { return m_Topspeed; }
    float GetRevs() const { return reverse ? 0.0f : Revs; }
    float GetAccelerationInput() const { return lastVerticalInput; }
    // The front wheel's steering of the last step, degrees (positive right).
    float SteerAngle() const { return steerAngle; }
    // Both wheels touch something.
    bool Grounded() const;

    void Awake() override;
    void FixedUpdate() override;

private:
    // Takes the roll out of the body's pose and its spin, keeping pitch and heading.
    void KeepUpright();
    float SteerLimit(float speedKmh) const;
    void UpdateGearAndRevs(float speed, float dt);

    float steerAngle = 0.0f;
};

}  // namespace App::Vehicles::Motorbike
