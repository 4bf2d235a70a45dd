/*
 * Turns a wanted direction into turning, animation and movement of a character. Move works in a
 * fixed order: direction to local space, ground check, turn, jump or airborne forces, then the
 * animator and the footsteps. On the ground the animation's root motion supplies the horizontal
 * velocity through OnAnimatorMove; in the air the rigidbody moves by itself under added forces.
 * m_IsGrounded, set by Move, decides between the two. Recent contacts with heavy bodies are
 * remembered so that the root motion does not drive the character into them.
 */
#include "game/player/CharacterControl.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/PlayerAnimatorHandler.h"

namespace App::Player {

namespace {
constexpr float kAnimatorDamping = 0.1f;
constexpr float kKickGateDuration = 0.7f;
const char* const kSynthFootstep = "synth:footstep:";
}  // namespace

void CharacterControl::Awake() {
    hForward = Engine::Animator::StringToHash("Forward");
    hTurn = Engine::Animator::StringToHash("Turn");
    hCrouch = Engine::Animator::StringToHash("Crouch");
    hOnGround = Engine::Animator::StringToHash("OnGround");
    hJump = Engine::Animator::StringToHash("Jump");
    hJumpLeg = Engine::Animator::StringToHash("JumpLeg");

    m_AudioSource.Reset(GetComponent<Engine::AudioSource>());
    animatorHandler.Reset(GetComponent<PlayerAnimatorHandler>());
    m_Animator.Reset(GetComponentInChildren<Engine::Animator>());
    m_Body.Reset(GetComponent<Engine::Rigidbody>());
    m_Capsule.Reset(GetComponent<Engine::CapsuleCollider>());
    if (Engine::CapsuleCollider* capsule = m_Capsule.Get()) {
        m_CapsuleHeight = capsule->Height();
        m_CapsuleCenter = capsule->Center();
    }
    m_StepCycle = 0.0f;
    m_NextStep = 0.0f;
    // Physics never tips the character over: it turns only here and by animation.
    if (Engine::Rigidbody* body = m_Body.Get())
        body->SetConstraints(body->Constraints() | Engine::RigidbodyConstraints::FreezeRotation);
    // Move shortens the check distance during a jump and needs this value to restore it when the
    // character falls.
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
    if (!optimizedForAI) LoadFootstepClips();
}

void CharacterControl::LoadFootstepClips() {
    footstepClips.clear();
    auto* audio = GetWorld().GetSystem<Engine::AudioSystem>();
    for (const std::string& id : m_FootstepSounds) {
        std::shared_ptr<Engine::AudioClip> clip;
        // The prefix must be followed by digits to the very end: "synth:footstep:7" gives seed 7,
        // while "synth:footstep:7a" stops at the letter, yields no clip and is logged. Other names
        // are looked up in the audio system.
        if (id.rfind(kSynthFootstep, 0) == 0) {
            char* end = nullptr;
            unsigned long seed = std::strtoul(id.c_str() + std::char_traits<char>::length(kSynthFootstep), &end, 10);
            if (end && *end == '\0') clip = Engine::AudioSynth::Footstep(static_cast<uint32_t>(seed));
        } else if (audio) {
            clip = audio->GetClip(id);
        }
        if (clip) footstepClips.push_back(std::move(clip));
        else Engine::Log::Error("CharacterControl on '" + Name() + "': footstep clip '" + id + "' is unusable.");
    }
    // The player picks from clip 1 upwards, so with a single clip there would be nothing to
    // choose.
    if (footsSoundActive && footstepClips.size() < 2)
        Engine::Log::Error("CharacterControl on '" + Name() + "': footsteps need at least two clips.");
}

void CharacterControl::Move(Engine::Vec3 move, bool crouch, bool jump) {
    Engine::Transform& t = GetTransform();
    Engine::Rigidbody* body = m_Body.Get();
    Engine::Animator* animator = m_Animator.Get();
    const float dt = GetWorld().GetTime().DeltaTime();

    // Only longer input is cut to length 1; shorter input keeps its length and so means a slower
    // walk.
    if (glm::dot(move, move) > 1.0f) move = glm::normalize(move);
    move = t.InverseTransformDirection(move);

    // Characters run this way skip the raycast and count as standing on level ground at all times,
    // so the airborne branch below is not reached for them.
    if (optimizedForAI) {
        m_IsGrounded = true;
        m_GroundNormal = Engine::Vec3(0, 1, 0);
        if (animator) animator->applyRootMotion = true;
    } else {
        Engine::RaycastHit hit;
        if (IsGroundedRaw(hit)) {
            m_GroundNormal = hit.normal;
            m_IsGrounded = true;
            if (animator) animator->applyRootMotion = true;
        } else {
            m_IsGrounded = false;
            m_GroundNormal = Engine::Vec3(0, 1, 0);
            if (animator) animator->applyRootMotion = false;
        }
    }

    // Takes out the part of the move along the ground normal. With the normal (0, 1, 0), a move of
    // (0, 0.5, 1) becomes (0, 0, 1). The test keeps a zero normal from causing a division by zero.
    const float normalSq = glm::dot(m_GroundNormal, m_GroundNormal);
    if (normalSq >= std::numeric_limits<float>::denorm_min())
        move -= m_GroundNormal * (glm::dot(move, m_GroundNormal) / normalSq);

    // The angle from straight ahead in radians: (0, 0, 1) gives 0 and (1, 0, 0) about 1.57. A zero
    // move also gives 0, so an idle character does not turn.
    m_TurnAmount = std::atan2(move.x, move.z);
    m_ForwardAmount = move.z;

    if (!BlockRotation && !(optimizedForAI && !ApplyRotationForAI)) {
        // Blends from the stationary to the moving turn speed as the forward part goes from 0 to
        // 1; walking backwards uses the stationary one.
        const float turnSpeed =
            m_StationaryTurnSpeed + (m_MovingTurnSpeed - m_StationaryTurnSpeed) * glm::clamp(m_ForwardAmount, 0.0f, 1.0f);
        t.Rotate(Engine::Vec3(0.0f, m_TurnAmount * turnSpeed * dt, 0.0f));
    }

    if (m_IsGrounded) {
        if (jump && !crouch && body) {
            Engine::Vec3 v = body->Velocity();
            body->SetVelocity(Engine::Vec3(v.x, m_JumpPower, v.z));
            // Cleared at once, not at the next ground check, so that OnAnimatorMove leaves the
            // take-off to physics. Root motion goes off for the same reason.
            m_IsGrounded = false;
            if (animator) animator->applyRootMotion = false;
            m_GroundCheckDistance = 0.1f;
        }
    } else if (body) {
        const Engine::Vec3 velocity = body->Velocity();
        // With the body's gravity off something else carries the character (flight, the rope): no extra pull
        // and no air push then, or a hovering flyer would sink and one flying backwards would gain speed.
        if (body->UseGravity()) {
            // Only the share beyond normal gravity is added, since the engine already applies the
            // first. With a multiplier of 2 and a mass of 80 this fallback gives 80 x 1 x -9.81,
            // about -785 on y; a multiplier of 1 adds nothing.
            Engine::Vec3 gravity(0.0f, -9.81f, 0.0f);
            if (auto* physics = GetWorld().GetSystem<Engine::PhysicsWorld>()) gravity = physics->Gravity();
            // Gravity pulls on the whole mass: the extra share is a multiple of it, whatever the body weighs.
            Engine::Vec3 force = body->Mass() * (m_GravityMultiplier - 1.0f) * gravity;
            // The push stops once the character flies forward at 1 or faster, so holding forward
            // does not build up speed without end.
            if (t.InverseTransformDirection(velocity).z < 1.0f)
                force += t.Forward() * (maxAirborneMoveForce * m_ForwardAmount);
            body->AddForce(force);
        }
        // A rising character must not be caught by the ground straight after take-off.
        m_GroundCheckDistance = velocity.y < 0.0f ? m_OrigGroundCheckDistance : 0.15f;
    }

    UpdateAnimator(move, dt);
}

void CharacterControl::UpdateAnimator(const Engine::Vec3& move, float dt) {
    Engine::Animator* animator = m_Animator.Get();
    if (!animator) return;
    animator->SetFloat(hForward, m_ForwardAmount, kAnimatorDamping, dt);
    animator->SetFloat(hTurn, m_TurnAmount, kAnimatorDamping, dt);
    // The crouch argument only prevents a jump in Move; the animator is told false in every case.
    animator->SetBool(hCrouch, false);
    // A character attached to a parent is shown as standing, though m_IsGrounded itself stays as
    // the ground check left it.
    animator->SetBool(hOnGround, m_IsGrounded || GetTransform().Parent() != nullptr);
    if (!m_IsGrounded)
        if (Engine::Rigidbody* body = m_Body.Get()) animator->SetFloat(hJump, body->Velocity().y);

    // A kick mutes the footsteps for a while.
    PlayerAnimatorHandler* handler = animatorHandler.Get();
    // While Kick() stays true the time is refilled each frame, so the mute runs its full 0.7 s
    // from the last such frame.
    if (handler && handler->Kick() && m_IsGrounded) {
        m_GateOpen = true;
        duration = kKickGateDuration;
    }
    if (m_GateOpen && duration > 0.0f) {
        duration -= dt;
        if (duration <= 0.0f) {
            m_GateOpen = false;
            duration = kKickGateDuration;
        }
    }

    const float speed = glm::length(move);
    if (!optimizedForAI) {
        const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        if (m_IsGrounded) {
            // The fractional part of the shifted cycle tells which half of the run it is in. A
            // time of 3.4 with an offset of 0.2 gives 0.6, the second half, so a forward amount of
            // 0.8 is sent as -0.8.
            const float phase = glm::clamp(time + m_RunCycleLegOffset - std::floor(time + m_RunCycleLegOffset), 0.0f, 1.0f);
            animator->SetFloat(hJumpLeg, m_ForwardAmount * (phase < 0.5f ? 1.0f : -1.0f));
        }
        ProgressStepCycle(speed);
    }
    // The multiplier applies only to walking on the ground; standing and airborne animations play
    // at normal speed.
    animator->speed = m_IsGrounded && speed > 0.0f ? m_AnimSpeedMultiplier : 1.0f;
}

void CharacterControl::ProgressStepCycle(float speed) {
    Engine::Rigidbody* body = m_Body.Get();
    // Input alone does not advance the steps: the body must really be moving, so pushing against a
    // wall at rest stays silent.
    if (body && glm::dot(body->Velocity(), body->Velocity()) > 0.0f)
        m_StepCycle += GetWorld().GetTime().FixedDeltaTime() * speed;
    // The next step is counted from the current value, not from the old threshold. With an
    // interval of 5, passing 12 at 12.1 puts the next one at 17.1.
    if (m_StepCycle > m_NextStep) {
        m_NextStep = m_StepCycle + m_StepInterval;
        if (footsSoundActive) PlayFootStepAudio();
    }
}

void CharacterControl::PlayFootStepAudio() {
    if (!m_IsGrounded) return;
    // No footsteps during a fight; the step cycle has still moved on, so this step is dropped and
    // not played later.
    if (PlayerAnimatorHandler* handler = animatorHandler.Get())
        if (handler->FightMachine().Running()) return;
    if (m_GateOpen) return;
    Engine::AudioSource* source = m_AudioSource.Get();
    if (!source || footstepClips.size() < 2) return;
    // Clip 0 is the one just played, so it is never picked twice in a row.
    const int n = GetWorld().GetRandom().Range(1, static_cast<int>(footstepClips.size()));
    source->PlayOneShot(footstepClips[static_cast<size_t>(n)]);
    std::swap(footstepClips[static_cast<size_t>(n)], footstepClips[0]);
}

bool CharacterControl::IsGroundedRaw(Engine::RaycastHit& hitInfo) const {
    auto* physics = GetWorld().GetSystem<Engine::PhysicsWorld>();
    if (!physics) return false;
    // The ray starts 0.1 above the character's position so that it does not begin inside the
    // floor. That part counts towards the distance: 0.1 just reaches the position itself, 0.3
    // reaches 0.2 below it.
    const Engine::Vec3 origin = GetTransform().Position() + Engine::Vec3(0.0f, 0.1f, 0.0f);
    return physics->Raycast(origin, Engine::Vec3(0.0f, -1.0f, 0.0f), hitInfo, m_GroundCheckDistance, groundRaycastMask);
}

void CharacterControl::OnAnimatorMove() {
    Engine::Animator* animator = m_Animator.Get();
    Engine::Rigidbody* body = m_Body.Get();
    const float dt = GetWorld().GetTime().DeltaTime();
    if (!animator || !body || !m_IsGrounded || dt <= 0.0f) return;
    // Divides the animation's step by the frame time to get a velocity: 0.05 m in 0.02 s is 2.5
    // m/s before the multiplier. The vertical part is then taken from the body, so gravity and
    // slopes keep their effect.
    Engine::Vec3 v = AlongHeavyBodies(animator->DeltaPosition() * m_MoveSpeedMultiplier / dt);
    v.y = body->Velocity().y;
    body->SetVelocity(v);
}

// Records only movable bodies of at least HeavyMassRatio times the character's mass; lighter ones
// are left out, so the character can still push them.
void CharacterControl::NoteHeavyContact(const Engine::Collision& collision) {
    const Engine::Rigidbody* other = collision.rigidbody.Get();
    const Engine::Rigidbody* own = m_Body.Get();
    if (!other || !own || other == own || other->IsKinematic() || other->Mass() < HeavyMassRatio * own->Mass()) return;
    const float now = GetWorld().GetTime().FixedTime();
    for (const Engine::ContactPoint& contact : collision.contacts) {
        // Flattened and scaled to length 1, which AlongHeavyBodies relies on when it removes a
        // speed along the normal.
        Engine::Vec3 n(contact.normal.x, 0.0f, contact.normal.z);
        const float length = glm::length(n);
        if (length < 1e-3f) continue;  // under or over it: nothing to walk into
        // A ring: when it is full the new contact replaces the oldest one.
        heavyContacts[nextHeavyContact] = {n / length, now};
        nextHeavyContact = (nextHeavyContact + 1) % heavyContacts.size();
    }
}

Engine::Vec3 CharacterControl::AlongHeavyBodies(Engine::Vec3 velocity) {
    const float now = GetWorld().GetTime().FixedTime();
    for (const HeavyContact& contact : heavyContacts) {
        // A negative time marks an entry never filled in. Others expire after HeavyContactMemory,
        // so the character can walk on soon after the body has gone.
        if (contact.seenAt < 0.0f || now - contact.seenAt > HeavyContactMemory) continue;
        // Positive when moving against the normal. A velocity of (2, 0, 1) and a normal of (-1, 0,
        // 0) give 2, and adding the normal twice leaves (0, 0, 1): the character slides along the
        // body. Moving away gives a negative value and changes nothing.
        const float into = -glm::dot(velocity, contact.normal);
        if (into > 0.0f) velocity += contact.normal * into;
    }
    return velocity;
}

}  // namespace App::Player
