#pragma once
// A wheel on a ray-cast suspension, for cars (4 wheels), two-wheelers and one-wheel boards. It belongs to the
// nearest body above it; every physics step it casts a ray down its transform's -y from `center`, springs the body
// up, and pushes it along the ground by motor torque, brake torque and tyre grip (a friction ellipse: drive,
// braking and cornering share the grip, so a locked or spinning wheel slides). Steering turns the wheel about its
// transform's up axis (positive = right). Torques in N·m, forces in N, radius in m.
// Keeping two-wheelers and boards upright is the driving code's business; the wheel only supplies contact forces.
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class PhysicsWorld;

class WheelCollider : public Collider {
public:
    bool IsWheel() const override { return true; }

    float Radius() const { return radius; }
    void SetRadius(float r);
    float SuspensionDistance() const { return suspensionDistance; }
    void SetSuspensionDistance(float d);
    float Spring() const { return spring; }
    float Damper() const { return damper; }
    void SetSuspension(float springRate, float damperRate);
    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& c) { center = c; }
    float ForwardGrip() const { return forwardGrip; }
    float SidewaysGrip() const { return sidewaysGrip; }
    void SetGrip(float forward, float sideways);
    float Mass() const { return mass; }

    float MotorTorque() const { return motorTorque; }
    void SetMotorTorque(float t) { motorTorque = t; }
    float BrakeTorque() const { return brakeTorque; }
    void SetBrakeTorque(float t) { brakeTorque = t < 0.0f ? 0.0f : t; }
    float SteerAngle() const { return steerAngle; }
    void SetSteerAngle(float degrees) { steerAngle = degrees; }

    bool IsGrounded() const { return grounded; }
    bool GetGroundHit(WheelHit& hit) const;
    float Rpm() const { return rpm; }
    // Share of the available grip used last step (above 1: sliding).
    float SlipAmount() const { return slip; }
    // Where the wheel model goes: suspension travel, steering and spin applied.
    void GetWorldPose(Vec3& position, Quat& rotation) const;
    float SuspensionCompression() const { return compression; }

    static void RegisterType();

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, Vec3& localOffset) const override;

private:
    friend class PhysicsWorld;
    void Probe(PhysicsWorld& physics);
    void ApplyForces(PhysicsWorld& physics, float step);

    // Designer data.
    float radius = 0.35f;
    float mass = 20.0f;
    float suspensionDistance = 0.3f;
    float spring = 35000.0f;
    float damper = 4500.0f;
    float forceAppPointDistance = 0.0f;
    Vec3 center{0.0f};
    float forwardGrip = 1.0f;   // friction coefficient along the wheel
    float sidewaysGrip = 1.0f;  // and across it
    float rollingResistance = 0.015f;

    // Input.
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;

    // State.
    bool grounded = false;
    bool wasGrounded = false;
    Vec3 groundPoint{0.0f};
    Vec3 groundNormal{0.0f};
    float groundDistance = 0.0f;
    Ref<Collider> groundCollider;  // kept from step to step, replaced only when the wheel rolls onto another
    Vec3 probeUp{0, 1, 0};
    Vec3 probeForward{0, 0, 1};
    WheelHit hitInfo;
    float compression = 0.0f;
    float lastCompression = 0.0f;
    float angularVelocity = 0.0f;  // rad/s about the axle
    float spinAngle = 0.0f;        // degrees
    float rpm = 0.0f;
    float slip = 0.0f;
    int groundedSiblings = 1;
    float steerCacheAngle = 0.0f;
    float steerCacheSin = 0.0f;
    float steerCacheCos = 1.0f;
};

}  // namespace Engine
