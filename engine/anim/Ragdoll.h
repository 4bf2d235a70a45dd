#pragma once
// The physical body of a humanoid rig: eleven limbs (hips, torso, head, upper and lower arms and legs), each a
// bone object tagged "RagdollPart" on the "Ragdoll" layer with a capsule collider and a rigid body, joined to
// its parent limb by a Bullet cone-twist joint (RagdollJointSet). Built on creation (early, so that other
// components of the character find the limbs in their own creation) on the HumanoidRig's bones; a bone that
// already has a collider and a body keeps them (designer rigs). The capsules leave a gap at every joint, so the
// limbs of one body need no collision filtering.
//
// Animated (the start): limbs are kinematic and follow the pose, their colliders off. SetPhysical(true) turns
// them dynamic with the velocity each limb had in the animation, switches the animator off and lets the body
// fall; SetPhysical(false) makes them kinematic again, switches the animator on and blends the fallen pose into
// the animation over `blendBackTime` seconds (after the animator's pose of each frame).
// Game code may also switch the limbs' bodies and colliders itself, or disable a single limb's body. The joints
// are in the simulation while any limb's body is dynamic (the body is limp) and out of it while every limb is
// kinematic (animated); they are put in before the first physics step that needs them.
#include <array>
#include <memory>

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Rigidbody;
class Collider;
class RagdollJointSet;

class Ragdoll : public Behaviour {
public:
    float totalMass = 70.0f;
    float blendBackTime = 0.5f;

    static constexpr int LimbCount = 11;

    Ragdoll();
    ~Ragdoll() override;

    bool IsPhysical() const { return physical; }
    void SetPhysical(bool value);
    // True while the fallen pose is still blending into the animation.
    bool IsBlendingBack() const;
    // Every limb's body gets this velocity (a thrown body).
    void SetVelocity(const Vec3& velocity);
    Rigidbody* LimbBody(int limb) const;
    Transform* LimbBone(int limb) const;
    // Largest distance between a limb's joint point and where its parent limb holds it, metres.
    float JointError() const;

    // Called by the ragdoll system before every physics step: puts the joints in place while the body is limp
    // (once all its bodies are in the simulation) and takes them out while it is animated.
    void EnsureJoints();
    // Some limb's body is in the simulation and dynamic.
    bool IsLimp() const;
    bool JointsInPlace() const;

    void LateUpdate() override;
    void OnDisable() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Limb {
        HumanBodyBones bone = HumanBodyBones::Hips;
        int parent = -1;           // limb index
        Vec3 boneAxis{0, -1, 0};   // bone direction in the bone's own frame
        Ref<Transform> transform;
        Ref<Rigidbody> body;
        Ref<Collider> collider;
        Vec3 anchorInParent{0.0f};  // the joint point in the parent limb's frame
        Vec3 lastPosition{0.0f};
        Vec3 velocity{0.0f};
        Vec3 storedPosition{0.0f};
        Quat storedRotation{1, 0, 0, 0};
    };
    void Build();
    void TrackVelocities();
    void BlendBack();

    std::array<Limb, LimbCount> limbs;
    std::unique_ptr<RagdollJointSet> joints;
    bool built = false;
    bool physical = false;
    bool tracked = false;
    float blendStart = -1.0f;
};

}  // namespace Engine
