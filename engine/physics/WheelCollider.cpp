/*
 * Runs one wheel through a physics step in two passes. Probe casts the suspension ray and stores
 * the contact, the compression and the wheel's axes; ApplyForces turns those stored values into
 * suspension load, tyre forces and spin, without reading the transform again. Probe must therefore
 * run first in each step. Between steps the wheel carries its last compression, spin and hit,
 * which the damper, the wheel pose and the ground query rely on.
 */
#include "engine/physics/WheelCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using namespace PhysicsDetail;

// No solid shape is built: the wheel meets the ground through its ray alone.
std::unique_ptr<btCollisionShape> WheelCollider::BuildShape(const Vec3&, Vec3&) const { return nullptr; }

void WheelCollider::SetRadius(float r) {
    // Written as a negated test so that NaN is refused too. The drive and brake forces divide by
    // the radius, so zero must not get in here.
    if (!(r > 0.0f)) {
        Log::Error("WheelCollider on '" + Name() + "': radius must be above 0, got " + std::to_string(r) + ".");
        return;
    }
    radius = r;
}
void WheelCollider::SetSuspensionDistance(float d) { suspensionDistance = std::max(0.0f, d); }
void WheelCollider::SetSuspension(float springRate, float damperRate) {
    spring = std::max(0.0f, springRate);
    damper = std::max(0.0f, damperRate);
}
void WheelCollider::SetGrip(float forward, float sideways) {
    forwardGrip = std::max(0.0f, forward);
    sidewaysGrip = std::max(0.0f, sideways);
}

// Leaves `hit` untouched when airborne. The data is what ApplyForces stored, not Probe.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded) return false;
    hit = hitInfo;
    return true;
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
    const Transform& t = GetTransform();
    Vec3 up = t.Up();
    // The wheel hangs below its mount by the travel still unused: with suspensionDistance 0.3 and
    // compression 0.1 it sits 0.2 down.
    position = t.TransformPoint(center) - up * (suspensionDistance - compression);
    // Read right to left: spin about the local axle, then the transform's rotation, then steering.
    // Steering comes last because `up` is a world-space axis.
    rotation = Math::AngleAxis(steerAngle, up) * t.Rotation() * Math::AngleAxis(spinAngle, Math::Right);
}

void WheelCollider::Probe(PhysicsWorld& physics) {
    // Must be saved before `grounded` is overwritten; ApplyForces uses it to recognise the step of
    // landing.
    wasGrounded = grounded;
    const Transform& t = GetTransform();
    Quat rot = t.Rotation();
    Vec3 up = rot * Math::Up;
    probeUp = up;
    probeForward = rot * Math::Forward;
    Vec3 mount = t.TransformPoint(center);
    Rigidbody* body = ownerBody.Get();
    int layer = body ? body->GetGameObject().Layer() : GetGameObject().Layer();
    PhysicsWorld::GroundContact contact;
    // The ray reaches the tyre's lowest point at full droop. A disabled wheel skips the cast and
    // counts as airborne.
    grounded = IsEnabled() && physics.ProbeGround(mount, mount - up * (suspensionDistance + radius), body, layer, contact);
    if (grounded) {
        groundPoint = contact.point;
        groundNormal = contact.normal;
        groundDistance = contact.distance;
        if (groundCollider.Get() != contact.collider) groundCollider.Reset(contact.collider);
        // With radius 0.35, suspensionDistance 0.3 and a hit at 0.45, travel is 0.1 and
        // compression 0.2. A hit nearer than the radius gives full compression, never more.
        float travel = std::clamp(groundDistance - radius, 0.0f, suspensionDistance);
        compression = suspensionDistance - travel;
    } else {
        compression = 0.0f;
    }
}

void WheelCollider::ApplyForces(PhysicsWorld& physics, float dt) {
    Rigidbody* body = ownerBody.Get();
    // Solid disc, half m r squared: the defaults give 0.5 * 20 * 0.1225 = 1.225. The floor keeps
    // the divisions below finite for tiny wheels.
    const float inertia = std::max(0.05f, 0.5f * mass * radius * radius);
    if (!grounded || !body || !body->bt || body->IsKinematic() || dt <= 0.0f) {
        // Free wheel: the motor spins it, the brake and the bearings slow it.
        angularVelocity += motorTorque / inertia * dt;
        float slow = (brakeTorque / inertia + 0.5f) * dt;
        // Stops at zero when the loss exceeds the remaining speed, so braking cannot spin the
        // wheel backwards.
        angularVelocity = std::fabs(angularVelocity) <= slow ? 0.0f : angularVelocity - slow * Math::Sign(angularVelocity);
        rpm = angularVelocity * 60.0f / (2.0f * Math::Pi);
        spinAngle = Math::Repeat(spinAngle + angularVelocity * dt * Math::Rad2Deg, 360.0f);
        slip = 0.0f;
        lastCompression = 0.0f;
        hitInfo = WheelHit{};
        return;
    }
    btRigidBody& bt = *body->bt;
    const Vec3 up = probeUp;
    Vec3 n = groundNormal;
    // On landing the previous compression is 0, and the difference would be a false jolt: 0.2 m in
    // 0.02 s reads as 10 m/s, or 45000 N at the default damper.
    float compressionSpeed = wasGrounded ? (compression - lastCompression) / dt : 0.0f;
    lastCompression = compression;
    // The suspension only pushes; a fast rebound would otherwise make the damper pull the body
    // down.
    float load = std::max(0.0f, spring * compression + damper * compressionSpeed);

    // The steering turn about the suspension axis; its half-angle sine and cosine only change with the steering.
    if (steerAngle != steerCacheAngle) {
        const float half = steerAngle * Math::Deg2Rad * 0.5f;
        steerCacheSin = std::sin(half);
        steerCacheCos = std::cos(half);
        steerCacheAngle = steerAngle;
    }
    Vec3 steered = probeForward;
    if (steerAngle != 0.0f) {
        const Vec3 axis = Math::Normalized(up);
        if (glm::dot(axis, axis) != 0.0f) steered = Quat(steerCacheCos, axis * steerCacheSin) * probeForward;
    }
    // Drive and braking follow the slope. If the heading is almost parallel to the normal the
    // projection vanishes and could not be normalised, hence the fallback.
    Vec3 fwd = Math::ProjectOnPlane(steered, n);
    if (glm::dot(fwd, fwd) < 1e-8f) fwd = probeForward;
    fwd = glm::normalize(fwd);
    Vec3 side = glm::normalize(glm::cross(n, fwd));

    Vec3 contact = groundPoint;
    Vec3 com = ToGlm(bt.getCenterOfMassPosition());
    Vec3 v = body->GetPointVelocity(contact);
    Collider* groundHit = groundCollider.Get();
    Rigidbody* groundBody = groundHit ? groundHit->AttachedRigidbody() : nullptr;
    // Grip works on velocity relative to the ground, so a wheel resting on a moving body is
    // carried along instead of being braked against the world.
    if (groundBody && groundBody != body) v -= groundBody->GetPointVelocity(contact);
    float vLong = glm::dot(v, fwd);
    float vLat = glm::dot(v, side);
    float vUp = glm::dot(v, up);

    // Tyre forces act `forceAppPointDistance` above the contact along the suspension (0: at the contact); the
    // higher, the less they roll and pitch the body.
    Vec3 gripPoint = contact + up * forceAppPointDistance;
    // Mass the grip point feels along a direction, shared among the wheels on the ground.
    Vec3 r = gripPoint - com;
    const btMatrix3x3& invI = bt.getInvInertiaTensorWorld();
    float invMass = bt.getInvMass();
    float share = static_cast<float>(std::max(1, groundedSiblings));
    // k is the inverse mass at the grip point, including the body's readiness to rotate. A force
    // through the centre of mass of a 1200 kg body on four grounded wheels sees 300 kg per wheel;
    // without the share, each wheel would try to stop the whole body.
    auto effMass = [&](const Vec3& d) {
        Vec3 rc = glm::cross(r, d);
        float k = invMass + glm::dot(rc, ToGlm(invI * ToBt(rc)));
        return k > 1e-9f ? 1.0f / (k * share) : 0.0f;
    };
    float mLong = effMass(fwd);
    float mLat = effMass(side);

    // Aims to cancel 90% of the sideways speed within this step, before the grip limit.
    float latWanted = -0.9f * vLat * mLat / dt;
    float stopLong = -vLong * mLong / dt;  // force that would stop the rolling this step
    float drive = motorTorque / radius;
    float longWanted = drive;
    float brakeMax = brakeTorque / radius;
    bool braking = brakeMax > 0.0f;
    // The brake supplies just what is needed to stop, up to its maximum. With stopLong -500, drive
    // 200 and brakeMax 1000 it adds -700, leaving exactly -500, so it holds against the motor
    // without reversing the car.
    if (braking) longWanted += std::clamp(stopLong - drive, -brakeMax, brakeMax);
    float rr = rollingResistance * load;
    // Rolling resistance takes up what is still missing to a standstill, and adds nothing once the
    // brake has covered it.
    longWanted += std::clamp(stopLong - longWanted, -rr, rr);

    float maxLong = forwardGrip * load;
    float maxLat = sidewaysGrip * load;
    float fLong = 0.0f, fLat = 0.0f, demand = 0.0f;
    if (maxLong > 0.0f && maxLat > 0.0f) {
        float ul = longWanted / maxLong, us = latWanted / maxLat;
        // Length of the demand in units of available grip. Shares of 1.2 and 0.9 give 1.5, so both
        // forces are scaled by 0.6 and together use 0.9 of the grip.
        demand = std::sqrt(ul * ul + us * us);
        float scale = demand > 1.0f ? 0.9f / demand : 1.0f;  // a sliding tyre grips a little less
        fLong = longWanted * scale;
        fLat = latWanted * scale;
    }
    slip = demand;

    Vec3 support = up * load;
    // Bottoming out: the rim stops the body sinking into the ground.
    if (groundDistance < radius && vUp < 0.0f) support += up * (-vUp * effMass(up) / dt);
    Vec3 grip = fwd * fLong + side * fLat;
    Vec3 force = support + grip;
    // Bullet expects the point of attack relative to the centre of mass. Support and grip are
    // applied separately because their points can differ.
    bt.applyForce(ToBt(support), ToBt(contact - com));
    bt.applyForce(ToBt(grip), ToBt(gripPoint - com));
    // Applying a force does not wake a sleeping Bullet body.
    bt.activate(true);
    if (groundBody && groundBody != body && groundBody->bt && !groundBody->IsKinematic()) {
        // The ground body receives the opposite force, so a wheel also pushes what it stands on.
        groundBody->bt->applyForce(ToBt(-force), ToBt(contact) - groundBody->bt->getCenterOfMassPosition());
        groundBody->bt->activate(true);
    }

    // Spin: rolling with the ground, locked by a brake that wins, racing when the drive breaks traction.
    bool locked = braking && brakeMax >= std::fabs(stopLong - drive) && demand > 1.0f;
    // Without a lock, a drive force beyond the grip spins the wheel faster than it rolls: a demand
    // of 1.5 adds 5 rad/s in the drive's direction.
    if (locked) angularVelocity = 0.0f;
    else if (demand > 1.0f && std::fabs(drive) > maxLong) angularVelocity = vLong / radius + Math::Sign(drive) * (demand - 1.0f) * 10.0f;
    else angularVelocity = vLong / radius;
    rpm = angularVelocity * 60.0f / (2.0f * Math::Pi);
    spinAngle = Math::Repeat(spinAngle + angularVelocity * dt * Math::Rad2Deg, 360.0f);

    hitInfo.point = contact;
    hitInfo.normal = n;
    hitInfo.forwardDir = fwd;
    hitInfo.sidewaysDir = side;
    hitInfo.force = load;
    // Signed demand before scaling, so it may pass 1 in size. The sideways value is a speed ratio
    // whose divisor is at least 1 m/s, which keeps it calm near standstill.
    hitInfo.forwardSlip = maxLong > 0.0f ? longWanted / maxLong : 0.0f;
    hitInfo.sidewaysSlip = std::fabs(vLat) / std::max(1.0f, std::fabs(vLong));
    if (hitInfo.collider.Get() != groundHit) hitInfo.collider.Reset(groundHit);
    (void)physics;
}

void WheelCollider::RegisterType() {
    // Designer data and inputs are registered; contact state, spin and the steering cache are not.
    TypeRegistry::Instance()
        .Register<WheelCollider>("WheelCollider")
        .Base<Collider>()
        .Field("radius", &WheelCollider::radius)
        .Field("mass", &WheelCollider::mass)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("spring", &WheelCollider::spring)
        .Field("damper", &WheelCollider::damper)
        .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
        .Field("center", &WheelCollider::center)
        .Field("forwardGrip", &WheelCollider::forwardGrip)
        .Field("sidewaysGrip", &WheelCollider::sidewaysGrip)
        .Field("rollingResistance", &WheelCollider::rollingResistance)
        .Field("motorTorque", &WheelCollider::motorTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Field("steerAngle", &WheelCollider::steerAngle);
}

}  // namespace Engine
