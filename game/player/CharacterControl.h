#pragma once
// Root-motion locomotion of a humanoid on a physics capsule, shared by the player and every pedestrian. Its owner
// calls Move once per physics step with a world-space direction; speed on the ground comes from the animation's
// root motion, turning and jumping from here. `optimizedForAI` drops the ground ray, the own turning, the
// run-cycle leg and the footsteps, which crowds of pedestrians cannot afford.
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

protected:
    void Awake() override;

private:
    void UpdateAnimator(const Engine::Vec3& move, float dt);
    void ProgressStepCycle(float speed);
    void PlayFootStepAudio();
    void LoadFootstepClips();

    Engine::Ref<Engine::Rigidbody> m_Body;
    Engine::Ref<Engine::Animator> m_Animator;
    Engine::Ref<Engine::AudioSource> m_AudioSource;
    Engine::Ref<Engine::CapsuleCollider> m_Capsule;
    Engine::Ref<PlayerAnimatorHandler> animatorHandler;
    std::vector<std::shared_ptr<Engine::AudioClip>> footstepClips;

    int hForward, hTurn, hCrouch, hOnGround, hJump, hJumpLeg;
};

}  // namespace App::Player
