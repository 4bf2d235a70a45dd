#pragma once
// Switches a humanoid (the player or a pedestrian) between animation and its physical limbs, and blends a
// fallen body back into a stand-up animation: from the back or from the belly, chosen by how the hips lie.
// The limbs are the descendants tagged "RagdollPart" (the engine's Ragdoll builds them on a plain rig). While
// animated the hips limb stays a kinematic trigger, so that shots still find the body part they hit.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/RagdollBodyPart.h"
#include "game/player/RagdollState.h"
#include "game/spawn/IResetable.h"

namespace App {
class Health;
}

namespace App::Player {

class PlayerAnimatorHandler;

class RagdollHelper : public Engine::Behaviour, public Spawn::IResetable {
public:
    static constexpr float LimbPelvisMass = 8.0f;   // the hips while the body is animated or simply ragdolled
    static constexpr float PushedPelvisMass = 4.0f;  // the hips of a body being pushed

    // Designer data.
    float ragdollToMecanimBlendTime = 0.5f;
    // Which hips axis tells the back from the belly: 0 the up axis, 1 the up axis with its vertical part negated,
    // 2 the forward axis with its vertical part negated.
    int hipsForwardDirection = 0;

    Engine::Ref<PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Health> Dead;
    Engine::Ref<Engine::Transform> pelvis;

    RagdollState state = RagdollState::animated;
    float ragdollingEndTime = -100.0f;
    Engine::Vec3 ragdolledHipPosition{0.0f};
    Engine::Vec3 ragdolledHeadPosition{0.0f};
    Engine::Vec3 ragdolledFeetPosition{0.0f};
    std::vector<BodyPart> bodyParts;
    bool fixPositionsAfterRagdoll = false;
    bool standUpStarted = false;
    float dmg = 0.0f;

    // Raised on every write of Ragdolled, with the value written (also when nothing changed).
    Engine::Event<bool> OnRaggdolled;
    // Raised when a stand-up animation has finished.
    Engine::Event<> OnStandUpDone;

    // Limbs are physical, or a stand-up from the ragdoll has begun and not finished.
    virtual bool Ragdolled() const;
    // true: fall (only from animated). false: start standing up (only from ragdolled); otherwise only the event.
    void SetRagdolled(bool value);
    // Blending out of the ragdoll or playing a stand-up animation.
    virtual bool StandingUp() const;

    void SetRagdollVelocity(const Engine::Vec3& velocity);
    // Pushes a dead body; asked before death, the push waits for the next SetKinematic.
    void AddForceBody(float damage);
    // Knocks a living humanoid down and pushes it.
    void AddForceBodyLife(float damage);
    void Explosion(const Engine::Vec3& explosionPos);
    void SetKinematic(bool ragdollPartsAreKinematic, bool changeMainComponents);
    void ResetStates() override;

    // The point between the feet (toes when the rig has them) and the head, world space; bones a rig lacks are
    // replaced by the nearest bone it has.
    Engine::Vec3 FeetPoint() const;
    Engine::Vec3 HeadPoint() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void CollectBodyParts();
    void PreparePelvisForPush(Engine::Rigidbody& pelvisBody);
    bool IsDead() const;
    bool StandUpFromBackRunning() const;
    Engine::Rigidbody* PelvisBody() const;
    Engine::Collider* PelvisCollider() const;
    Engine::Transform* Bone(Engine::HumanBodyBones bone) const;
    Engine::Vec3 PushDirection() const;
    void StoreFallenPose();
    void FixRootUnderBody();
    void BlendLimbs(float blend);
};

}  // namespace App::Player
