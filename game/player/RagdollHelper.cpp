/*
 * Takes a humanoid through a loop of three states: animated, ragdolled and blendToAnim.
 * SetRagdolled makes the first two changes and LateUpdate the last, once the blend weight has run
 * down to 0. Getting up needs the fallen pose stored first; the next LateUpdate then moves the
 * root under the body, and the limbs are blended from that pose towards the animation. Update
 * closes the stand-up when its animation is over. The pushes work on the hips body alone, and dmg
 * holds a push asked for before death.
 */
#include "game/player/RagdollHelper.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/player/PlayerAnimatorHandler.h"

namespace App::Player {

namespace {
using Engine::HumanBodyBones;
using Engine::Vec3;

constexpr float DeadPushPerDamage = 15.0f;
constexpr float KnockDownPushPerDamage = 5.0f;
constexpr float KnockDownExplosion = 500.0f;
constexpr float DeadExplosion = 200.0f;
constexpr float ExplosionRadius = 10.0f;
constexpr float ExplosionUpwards = 3.0f;
// The ground is looked for from this far above the fallen hips, so that a body lying half sunk into the ground
// still finds it.
constexpr float GroundProbeLift = 1.0f;
constexpr float GroundProbeLength = 50.0f;
}  // namespace

void RagdollHelper::Awake() {
    Dead.Reset(GetComponent<Health>());
    animatorHandler.Reset(GetComponentSafe<PlayerAnimatorHandler>(*this));
    animator.Reset(GetComponent<Engine::Animator>());
    _body.Reset(GetComponent<Engine::Rigidbody>());
    _collider.Reset(GetComponent<Engine::Collider>());
    pelvis.Reset(Bone(HumanBodyBones::Hips));
    CollectBodyParts();
}

void RagdollHelper::OnEnable() {
    if (Engine::Rigidbody* body = PelvisBody()) {
        body->SetKinematic(true);
        body->SetMass(LimbPelvisMass);
    }
    if (Engine::Collider* collider = PelvisCollider()) collider->SetTrigger(true);
}

void RagdollHelper::Start() {
    // Limbs made by the engine's ragdoll after this component was created are found here.
    if (bodyParts.empty()) CollectBodyParts();
    SetKinematic(true, false);
}

// Falls back to a search by bone name when there is no animator or it does not know the bone. The
// result can still be null, so callers check it.
Engine::Transform* RagdollHelper::Bone(HumanBodyBones bone) const {
    if (Engine::Animator* a = animator.Get())
        if (Engine::Transform* t = a->GetBoneTransform(bone)) return t;
    return GetTransform().FindDeep(Engine::HumanBones::Name(bone));
}

void RagdollHelper::CollectBodyParts() {
    bodyParts.clear();
    const bool tagDefined = GetWorld().IsTagDefined(Tags::RagdollPart);
    if (!tagDefined) return;
    // Parents before children: the stand-up blend sets world rotations down the chain.
    std::function<void(Engine::Transform&)> visit = [&](Engine::Transform& t) {
        for (Engine::Transform* child : t.Children()) {
            Engine::GameObject& go = child->GetGameObject();
            if (go.CompareTag(Tags::RagdollPart)) {
                BodyPart part;
                part.transform.Reset(child);
                part.collider.Reset(go.GetComponent<Engine::Collider>());
                part.body.Reset(go.GetComponent<Engine::Rigidbody>());
                bodyParts.push_back(part);
            }
            // Goes on below untagged children too, so a limb under a plain helper joint is still
            // found.
            visit(*child);
        }
    };
    visit(GetTransform());
}

// Looked up anew at each call, so hips that get their body after Awake are found too.
Engine::Rigidbody* RagdollHelper::PelvisBody() const {
    Engine::Transform* p = pelvis.Get();
    return p ? p->GetGameObject().GetComponent<Engine::Rigidbody>() : nullptr;
}

Engine::Collider* RagdollHelper::PelvisCollider() const {
    Engine::Transform* p = pelvis.Get();
    return p ? p->GetGameObject().GetComponent<Engine::Collider>() : nullptr;
}

bool RagdollHelper::IsDead() const {
    Health* health = Dead.Get();
    return health && health->Dead();
}

// The blend sets state back to animated while the stand-up animation may still play;
// standUpStarted keeps the answer true until Update sees the end.
bool RagdollHelper::Ragdolled() const { return state != RagdollState::animated || standUpStarted; }

bool RagdollHelper::StandUpFromBackRunning() const {
    const PlayerAnimatorHandler* handler = animatorHandler.Get();
    return handler && handler->StandUpFromBackState().Running();
}

bool RagdollHelper::StandingUp() const {
    if (state == RagdollState::blendToAnim) return true;
    const PlayerAnimatorHandler* handler = animatorHandler.Get();
    return handler && (handler->StandUpFromBackState().Running() || handler->StandUpFromBellyState().Running());
}

// Limbs and main body take opposite roles: with false the limbs move by physics and collide, and
// the main body, if changeMainComponents is set, turns kinematic and loses its collider. With true
// it is the reverse.
void RagdollHelper::SetKinematic(bool ragdollPartsAreKinematic, bool changeMainComponents) {
    for (BodyPart& part : bodyParts) {
        if (Engine::Rigidbody* body = part.body.Get()) body->SetKinematic(ragdollPartsAreKinematic);
        if (Engine::Collider* collider = part.collider.Get()) collider->SetEnabled(!ragdollPartsAreKinematic);
    }
    if (pelvis) {
        // The loop has just switched off the hips collider too if the hips are a tagged limb and
        // the limbs turn kinematic. It is turned on again, as a trigger while kinematic and as a
        // solid collider otherwise.
        if (Engine::Collider* collider = PelvisCollider()) {
            collider->SetTrigger(ragdollPartsAreKinematic);
            collider->SetEnabled(true);
        }
        if (Engine::Rigidbody* body = PelvisBody()) body->SetMass(LimbPelvisMass);
        // Delivers a push that was asked for before death. Nothing is pushed while the humanoid
        // lives or dmg is 0.
        AddForceBody(dmg);
    }
    if (changeMainComponents) {
        if (Engine::Rigidbody* body = _body.Get()) body->SetKinematic(!ragdollPartsAreKinematic);
        if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(ragdollPartsAreKinematic);
    }
}

void RagdollHelper::SetRagdolled(bool value) {
    if (value && state == RagdollState::animated) {
        // The limbs carry on with the body's motion instead of stopping dead.
        const Vec3 velocity = _body ? _body->Velocity() : Vec3(0.0f);
        // The velocity had to be read before this call, which makes the main body kinematic.
        SetKinematic(false, true);
        for (BodyPart& part : bodyParts)
            if (Engine::Rigidbody* body = part.body.Get()) body->SetVelocity(velocity);
        // A running animator would go on posing the limbs against the physics.
        if (Engine::Animator* a = animator.Get()) a->SetEnabled(false);
        state = RagdollState::ragdolled;
    } else if (!value && state == RagdollState::ragdolled) {
        SetKinematic(true, true);
        ragdollingEndTime = GetWorld().GetTime().Now();
        fixPositionsAfterRagdoll = true;
        if (Engine::Animator* a = animator.Get()) a->SetEnabled(true);
        state = RagdollState::blendToAnim;
        StoreFallenPose();
        Vec3 direction(0.0f);
        if (Engine::Transform* hips = pelvis.Get()) {
            // The sign of the vertical part decides. With 0, hips whose up axis has y = -0.9 give
            // the back and y = 0.9 the belly; with 1 the same axis is read the other way round.
            switch (hipsForwardDirection) {
                case 0: direction = hips->Up(); break;
                case 1: direction = hips->Up(); direction.y = -direction.y; break;
                case 2: direction = hips->Forward(); direction.y = -direction.y; break;
                default: break;  // no vertical part: the belly
            }
        }
        if (PlayerAnimatorHandler* handler = animatorHandler.Get()) {
            // Only a value below 0 gives the back, so missing hips, which leave direction at 0,
            // also end in the belly animation.
            auto from = direction.y < 0.0f ? handler->StandUpFromBackState() : handler->StandUpFromBellyState();
            from.RunPrompt();
        }
        // Set with or without a handler; without one the stand-up ends together with the blend.
        standUpStarted = true;
    }
    OnRaggdolled.Invoke(value);
}

void RagdollHelper::StoreFallenPose() {
    for (BodyPart& part : bodyParts)
        if (Engine::Transform* t = part.transform.Get()) {
            part.storedPosition = t->Position();
            part.storedRotation = t->Rotation();
        }
    ragdolledFeetPosition = FeetPoint();
    ragdolledHeadPosition = HeadPoint();
    ragdolledHipPosition = pelvis ? pelvis->Position() : GetTransform().Position();
}

Vec3 RagdollHelper::FeetPoint() const {
    // A rig without toes stands on its feet, one without feet on its shins.
    auto side = [this](HumanBodyBones toes, HumanBodyBones foot, HumanBodyBones shin) -> Engine::Transform* {
        for (HumanBodyBones bone : {toes, foot, shin})
            if (Engine::Transform* t = Bone(bone)) return t;
        return nullptr;
    };
    Engine::Transform* left = side(HumanBodyBones::LeftToes, HumanBodyBones::LeftFoot, HumanBodyBones::LeftLowerLeg);
    Engine::Transform* right =
        side(HumanBodyBones::RightToes, HumanBodyBones::RightFoot, HumanBodyBones::RightLowerLeg);
    if (left && right) return (left->Position() + right->Position()) * 0.5f;
    if (left || right) return (left ? left : right)->Position();
    return pelvis ? pelvis->Position() : GetTransform().Position();
}

Vec3 RagdollHelper::HeadPoint() const {
    for (HumanBodyBones bone : {HumanBodyBones::Head, HumanBodyBones::Neck, HumanBodyBones::Chest})
        if (Engine::Transform* t = Bone(bone)) return t->Position();
    return (pelvis ? pelvis->Position() : GetTransform().Position()) + Engine::Math::Up * 0.5f;
}

void RagdollHelper::Update() {
    // StandingUp stays true through the blend as well, so this waits for both the blend and the
    // animation. The flag is cleared before the event, so listeners already find it false.
    if (standUpStarted && !StandingUp()) {
        standUpStarted = false;
        OnStandUpDone.Invoke();
    }
}

void RagdollHelper::LateUpdate() {
    if (state != RagdollState::blendToAnim) return;
    if (fixPositionsAfterRagdoll) {
        fixPositionsAfterRagdoll = false;
        FixRootUnderBody();
    }
    const float length = ragdollToMecanimBlendTime > 0.0f ? ragdollToMecanimBlendTime : 1e-6f;
    // The weight of the fallen pose: with a blend time of 0.5 s it is 1 at the start, 0.8 after
    // 0.1 s and 0 from 0.5 s on. The tiny length above avoids a division by zero.
    const float blend = Engine::Math::Clamp01(1.0f - (GetWorld().GetTime().Now() - ragdollingEndTime) / length);
    BlendLimbs(blend);
    if (blend <= 0.0f) state = RagdollState::animated;
}

void RagdollHelper::FixRootUnderBody() {
    Engine::Transform& root = GetTransform();
    Vec3 position = root.Position();
    // Moves the root by the gap between the hips as they lay and as they are now: hips stored at x
    // = 5 and now at x = 3 shift the root by +2.
    if (Engine::Transform* hips = pelvis.Get()) position += ragdolledHipPosition - hips->Position();

    // The highest thing under the body that is not the body itself. The probe starts above the hips, so it also
    // meets what lies over the body (a low slab, a table top): whatever sits wholly above the fallen hips is a
    // roof, not the ground. With nothing under it at all (a body over a hole, or no physics) the height is kept
    // rather than dropped to 0.
    const Vec3 origin(position.x, std::max(position.y, ragdolledHipPosition.y) + GroundProbeLift, position.z);
    bool found = false;
    float ground = 0.0f;
    for (const Engine::RaycastHit& hit :
         Engine::Physics::RaycastAll(origin, Engine::Vec3(0, -1, 0), GroundProbeLength, Engine::LayerMasks::All,
                                     Engine::QueryTriggerInteraction::Ignore)) {
        Engine::Collider* collider = hit.GetCollider();
        if (!collider || collider->GetTransform().IsChildOf(root)) continue;
        if (collider->GetBounds().min.y > ragdolledHipPosition.y) continue;
        // Takes the highest hit whatever order they come in: a road at 0 and a kerb at 0.2 give
        // 0.2.
        if (!found || hit.point.y > ground) ground = hit.point.y;
        found = true;
    }
    if (found) position.y = ground;
    root.SetPosition(position);
    if (Engine::Rigidbody* body = _body.Get()) {
        body->SetVelocity(Vec3(0.0f));
        body->SetAngularVelocity(Vec3(0.0f));
    }

    // Feet to head, flattened, is the way a body on its belly will face. One on its back rises
    // facing its feet, so the direction is turned round; this relies on SetRagdolled having
    // started the animation already.
    Vec3 facing = ragdolledHeadPosition - ragdolledFeetPosition;
    facing.y = 0.0f;
    if (StandUpFromBackRunning()) facing = -facing;
    if (Engine::Math::Magnitude(facing) > 1e-4f) root.SetRotation(Engine::Math::LookRotation(facing, Engine::Math::Up));
}

// Starts from the pose each limb has now and goes back towards the stored one by the weight: 1 is
// the fallen pose, 0 leaves the animation. As the targets are world values, moving the root
// beforehand does not shift them.
void RagdollHelper::BlendLimbs(float blend) {
    if (blend <= 0.0f) return;
    Engine::Transform* hips = pelvis.Get();
    for (BodyPart& part : bodyParts) {
        Engine::Transform* t = part.transform.Get();
        if (!t) continue;
        // Only the hips get a position; the other limbs follow through their parents, which keeps
        // the bone lengths.
        if (t == hips) t->SetPosition(Engine::Math::Lerp(t->Position(), part.storedPosition, blend));
        t->SetRotation(Engine::Math::Slerp(t->Rotation(), part.storedRotation, blend));
    }
}

void RagdollHelper::SetRagdollVelocity(const Vec3& velocity) {
    for (BodyPart& part : bodyParts)
        if (Engine::Rigidbody* body = part.body.Get()) body->SetVelocity(velocity);
}

// Makes the hips able to take a force, since a kinematic body ignores it. The halved mass doubles
// the effect: an impulse of 600 changes the speed by 150 at mass 4, by 75 at mass 8.
void RagdollHelper::PreparePelvisForPush(Engine::Rigidbody& pelvisBody) {
    pelvisBody.SetKinematic(false);
    if (Engine::Collider* collider = PelvisCollider()) {
        collider->SetTrigger(false);
        collider->SetEnabled(true);
    }
    pelvisBody.SetMass(PushedPelvisMass);
}

Vec3 RagdollHelper::PushDirection() const {
    // Away from the camera; the player is shot from in front of the camera, so its body goes the other way.
    Vec3 forward = -GetTransform().Forward();
    if (Engine::GameObject* camera = ServiceLocator::GetTaggedObject(Tags::MainCamera, false))
        forward = camera->GetTransform().Forward();
    return GetGameObject().CompareTag(Tags::Player) ? -forward : forward;
}

// Keeps the damage first, so a living humanoid's push waits in dmg; a later call replaces it. A
// dead one is pushed at once and dmg is cleared, so the same push is not given twice.
void RagdollHelper::AddForceBody(float damage) {
    dmg = damage;
    Engine::Rigidbody* body = PelvisBody();
    if (!body || !IsDead() || dmg <= 0.0f) return;
    PreparePelvisForPush(*body);
    body->AddForce(PushDirection() * dmg * DeadPushPerDamage, Engine::ForceMode::Impulse);
    dmg = 0.0f;
}

void RagdollHelper::AddForceBodyLife(float damage) {
    Engine::Rigidbody* body = PelvisBody();
    if (!body) return;
    PreparePelvisForPush(*body);
    // The fall comes before the forces: SetRagdolled writes the main body's velocity into the
    // limbs, which could wipe out an earlier push.
    SetRagdolled(true);
    Vec3 forward = -GetTransform().Forward();
    if (Engine::GameObject* camera = ServiceLocator::GetTaggedObject(Tags::MainCamera, false))
        forward = camera->GetTransform().Forward();
    body->AddForce(forward * damage * KnockDownPushPerDamage, Engine::ForceMode::Impulse);
    body->AddExplosionForce(KnockDownExplosion, GetTransform().Position(), ExplosionRadius, ExplosionUpwards,
                            Engine::ForceMode::Impulse);
}

void RagdollHelper::Explosion(const Vec3& explosionPos) {
    Engine::Rigidbody* body = PelvisBody();
    if (!body || !IsDead()) return;
    PreparePelvisForPush(*body);
    body->AddExplosionForce(DeadExplosion, explosionPos, ExplosionRadius, ExplosionUpwards, Engine::ForceMode::Impulse);
}

// Writes the state directly instead of calling SetRagdolled, so no stand-up starts and
// OnRaggdolled is not raised.
void RagdollHelper::ResetStates() {
    state = RagdollState::animated;
    ragdollingEndTime = -100.0f;
    fixPositionsAfterRagdoll = false;
    standUpStarted = false;
    SetKinematic(true, true);
}

}  // namespace App::Player
