#pragma once
// Root-motion locomotion of a humanoid on a physics capsule, shared by the player and every pedestrian. Its owner
// calls Move once per physics step with a world-space direction; speed on the ground comes from the animation's
// root motion, turning and jumping from here. `optimizedForAI` drops the ground ray, the own turning, the
// run-cycle leg and the footsteps, which crowds of pedestrians cannot afford.
//
// Nobody shoves a car by walking into it: against a body of HeavyMassRatio times the character's mass or more
// the walk keeps only what runs along the body; lighter bodies (a barrel, a ragdoll) are pushed along as before.
// A contact steers the walks for HeavyContactMemory seconds after it was seen: the solver parts the two every
// other step, and a walk at full speed into the body in between would shove it all the same.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"

namespace App::Player {

class PlayerAnimatorHandler;

class CharacterControl : public Engine::Behaviour {
public:
    // Designer data.
    bool optimizedForAI = true;
    uint32_t groundRaycastMask = 0;
    float maxAirborneMoveForce = 300.0f;  // newtons, on the body's mass
    float m_MovingTurnSpeed = 360.0f;
    float m_StationaryTurnSpeed = 180.0f;
    float m_JumpPower = 12.0f;
    float m_GravityMultiplier = 2.0f;  // gravity in the air while the body's gravity is on
    float m_RunCycleLegOffset = 0.2f;
    float m_MoveSpeedMultiplier = 1.0f;
    float m_AnimSpeedMultiplier = 1.0f;
    float m_GroundCheckDistance = 0.1f;
    float m_StepInterval = 1.0f;
    bool footsSoundActive = false;
    // Clip ids for the audio system; "synth:footstep:<seed>" makes a synthesised step of that seed.
    std::vector<std::string> m_FootstepSounds;

    // Run-time state.
    bool m_IsGrounded = false;
    float m_OrigGroundCheckDistance = 0.1f;
    float m_TurnAmount = 0.0f;
    float m_ForwardAmount = 0.0f;
    Engine::Vec3 m_GroundNormal{0, 1, 0};
    float m_CapsuleHeight = 0.0f;
    Engine::Vec3 m_CapsuleCenter{0.0f};
    float m_StepCycle = 0.0f;
    float m_NextStep = 0.0f;
    bool m_GateOpen = false;
    float duration = 1.5f;
    bool ApplyRotationForAI = false;
    bool BlockRotation = false;

    // One locomotion step; `move` in world space, longer than 1 is normalised.
    void Move(Engine::Vec3 move, bool crouch, bool jump);
    // The ground probe: straight down from 0.1 m above the feet, m_GroundCheckDistance long.
    bool IsGroundedRaw(Engine::RaycastHit& hitInfo) const;
    bool Grounded() const { return m_IsGrounded; }

    // Footstep clips in their current order (the last played one is first).
    const std::vector<std::shared_ptr<Engine::AudioClip>>& FootstepClips() const { return footstepClips; }

    void OnAnimatorMove() override;
    void OnCollisionEnter(const Engine::Collision& collision) override { NoteHeavyContact(collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { NoteHeavyContact(collision); }

    static constexpr float HeavyMassRatio = 5.0f;
    static constexpr float HeavyContactMemory = 0.15f;  // s

protected:
    void Awake() override;

private:
    void UpdateAnimator(const Engine::Vec3& move, float dt);
    void ProgressStepCycle(float speed);
    void PlayFootStepAudio();
    void LoadFootstepClips();
    void NoteHeavyContact(const Engine::Collision& collision);
    // Takes off the walk what would run into the heavy bodies touched lately.
    Engine::Vec3 AlongHeavyBodies(Engine::Vec3 velocity);

    Engine::Ref<Engine::Rigidbody> m_Body;
    Engine::Ref<Engine::Animator> m_Animator;
    Engine::Ref<Engine::AudioSource> m_AudioSource;
    Engine::Ref<Engine::CapsuleCollider> m_Capsule;
    Engine::Ref<PlayerAnimatorHandler> animatorHandler;
    std::vector<std::shared_ptr<Engine::AudioClip>> footstepClips;

    // The last horizontal contact normals, from a heavy body towards the character, and when each was seen.
    struct HeavyContact {
        Engine::Vec3 normal{0.0f};
        float seenAt = -1.0f;
    };
    std::array<HeavyContact, 4> heavyContacts{};
    size_t nextHeavyContact = 0;

    int hForward, hTurn, hCrouch, hOnGround, hJump, hJumpLeg;
};

}  // namespace App::Player
