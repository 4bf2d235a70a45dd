#pragma once
// A wheeled car on WheelColliders. Move(steering, accel, footbrake, handbrake) once per physics step:
//  steering −1..1 (negative left) turns the first `frontWheelCount` wheels up to `maxSteerAngle`;
//  accel 0..1 drives (negative values count as 0);
//  footbrake −1..1 of which only the negative part counts: it brakes while the car rolls forward faster than
//  1 m/s, and otherwise reverses with `reverseTorque`;
//  handbrake 0..1 brakes the rear wheels hard enough to lock them (the car slides and stops).
// Wheels are listed front first. Engine sound and tyre effects hook in through ICarEngineSound (on the car's
// object) and IWheelEffects (on each wheel's object), called every frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/WheelCollider.h"

namespace Engine {

class Rigidbody;

enum class CarDriveType { FrontWheelDrive = 0, RearWheelDrive = 1, FourWheelDrive = 2 };

class CarController : public Behaviour {
public:
    void Move(float steering, float accel, float footbrake, float handbrake);

    const std::vector<Ref<WheelCollider>>& Wheels() const { return wheels; }
    float CurrentSpeed() const;  // km/h
    float MaxSpeed() const { return topSpeed; }
    float CurrentSteerAngle() const { return steerAngle; }
    float AccelInput() const { return accelInput; }
    float BrakeInput() const { return brakeInput; }
    float HandbrakeInput() const { return handbrakeInput; }
    int CurrentGear() const { return gear; }
    float Revs() const { return revs; }
    bool IsSkidding(int wheel) const;
    float SkidThreshold() const { return skidThreshold; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void RegisterType();

private:
    void ApplyDrive(float accel, float footbrake);
    void SteerHelper();
    void UpdateGearAndRevs(float dt);
    bool IsDriven(size_t index) const;
    void FindWheels();

    // Designer data.
    std::vector<Ref<WheelCollider>> wheels;
    std::vector<Ref<Transform>> wheelModels;  // optional, placed at the wheels' poses every frame
    int frontWheelCount = 2;
    CarDriveType driveType = CarDriveType::FourWheelDrive;
    float maxSteerAngle = 25.0f;
    float steerHelper = 0.6f;       // 0: pure tyre physics, 1: velocity follows the heading
    float tractionControl = 0.5f;   // 0..1, trims drive torque to what the tyres can take
    float fullTorqueOverAllWheels = 2500.0f;
    float reverseTorque = 600.0f;
    float brakeTorque = 1500.0f;
    float maxHandbrakeTorque = 100000.0f;
    float downforce = 100.0f;
    float topSpeed = 150.0f;        // km/h
    int noOfGears = 5;
    float revRangeBoundary = 1.0f;
    float skidThreshold = 1.0f;     // wheel SlipAmount from which tyres skid
    bool useCenterOfMass = false;
    Vec3 centerOfMass{0.0f};

    // State.
    Ref<Rigidbody> body;
    float steerAngle = 0.0f;
    float accelInput = 0.0f;
    float brakeInput = 0.0f;
    float handbrakeInput = 0.0f;
    float torqueScale = 1.0f;
    int gear = 0;
    float gearFactor = 0.0f;
    float revs = 0.0f;
    float oldYaw = 0.0f;
    bool haveYaw = false;
};

}  // namespace Engine
