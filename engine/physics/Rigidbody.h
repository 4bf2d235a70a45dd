#pragma once
// A simulated body. Dynamic bodies are moved by the simulation and write their pose to the transform after every
// physics step; setting the transform (or SetPosition/SetRotation) teleports the body and keeps its velocity.
// Kinematic bodies follow their transform or MovePosition/MoveRotation and push dynamic bodies.
// Mass in kg; drag and angular drag reduce velocity by the factor 1 / (1 + drag * step) each step.
// The centre of mass is the volume centre of the body's solid colliders unless set.
// Colliders on child objects follow those objects' moves and scale every step; a collider on the body's own object
// takes the object's scale when it is enabled (disable and enable it after rescaling the body itself).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace Engine {

class PhysicsWorld;

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Velocity of the centre of mass, m/s, and angular velocity, rad/s, in world space.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& w);
    Vec3 GetPointVelocity(const Vec3& worldPoint) const;
    float Speed() const;

    float Mass() const { return mass; }
    void SetMass(float kg);
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    int Constraints() const { return constraints; }
    void SetConstraints(int freezeFlags);  // RigidbodyConstraints bits; FreezeNone releases all
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float radPerSecond);
    // Collision detection mode. Discrete (false, the default) finds contacts where the step ends, so a body
    // that moves farther in one step than its own thickness plus the other's passes through (at 50 steps a
    // second, 200 m/s is 4 m a step). Continuous (true) also sweeps a sphere, a quarter of the smallest extent
    // of the body's solid colliders in radius, from where the body is to where the step would take it, and stops
    // the body at the first solid collider the sphere meets; the contacts of the next step then rest it there.
    // The sweep runs only in steps in which the body moves farther than that radius, and follows its centre,
    // not its rotation. For fast bodies against thin geometry: projectiles, a falling or diving character.
    bool ContinuousCollision() const { return continuousCollision; }
    void SetContinuousCollision(bool value);

    // Centre of mass in the body's local frame, and in world space.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(const Vec3& local);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;

    // Pose. Position/Rotation read the transform; the setters move the body at once (a teleport).
    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    // Kinematic: move there during the next step (pushing what is in the way). Dynamic: same as the setters.
    void MovePosition(const Vec3& p);
    void MoveRotation(const Quat& q);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& localTorque, ForceMode mode = ForceMode::Force);
    // Pushes away from `center` lowered by `upwardsModifier`, with `power` falling linearly from the centre to
    // 0 at `radius` (distance measured to the centre of mass); nothing beyond the radius; radius 0 = no falloff.
    void AddExplosionForce(float power, const Vec3& center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Solid colliders currently making up the body.
    std::vector<Collider*> AttachedColliders() const;
    bool IsInSimulation() const { return bt != nullptr; }
    // For engine modules that attach Bullet constraints (joints): the body while it is in the simulation, else
    // nullptr. Its frame sits at the centre of mass. It is recreated when the body is disabled and enabled again.
    btRigidBody* BulletBody() const { return bt.get(); }

    void OnEnable() override;
    void OnDisable() override;

    static void RegisterType();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend struct QueryFilter;
    friend class WheelCollider;
    void ApplyMassProperties();
    void ApplyDamping(float step);
    void ApplyFactors();
    void Activate();
    PhysicsWorld* System() const;

    // Designer data.
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = 0;
    float maxAngularVelocity = 7.0f;
    bool continuousCollision = false;
    bool customCenterOfMass = false;
    Vec3 centerOfMass{0.0f};
    Vec3 startVelocity{0.0f};
    Vec3 startAngularVelocity{0.0f};

    // Simulation state, owned by the physics world.
    std::unique_ptr<btRigidBody> bt;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Ref<Collider>> parts;  // compound child i == parts[i]
    PhysicsDetail::Proxy proxy;
    Vec3 comOffset{0.0f};  // centre of mass in the body frame
    Vec3 writtenPosition{0.0f};
    Quat writtenRotation{1, 0, 0, 0};
    bool hasKinematicTarget = false;
    Vec3 kinematicPosition{0.0f};
    Quat kinematicRotation{1, 0, 0, 0};
    bool massDirty = true;
    bool directShape = false;  // the only collider's shape is the body's shape (no compound)
    float dampingStep = -1.0f;
    Vec3 preStepVelocity{0.0f};
    int depth = 0;
    uint64_t order = 0;
    int joints = 0;  // joints of the simulation that hold this body
    int groundedWheels = 0;  // scratch of each step
    size_t bodySlot = static_cast<size_t>(-1);
};

}  // namespace Engine
