/*
 * Shoots a rope and pulls along it: the humanoid to the point it hit, or an object tagged as enemy
 * to the humanoid. Run takes the target, turns towards it and sets one of two flags in the
 * animator handler, which Running reads back. From then on FixedUpdate does the moving, while
 * Control, which has to be called each frame, draws the rope, turns the body and decides when to
 * end. Stop clears the flags and, after a pull to a point, leaves a last turn for Control to carry
 * out.
 */
#include "game/player/RopeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/Layers.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/RagdollHelper.h"
#include "game/weapons/VirtualTarget.h"

namespace App::Player {

namespace {
constexpr float StartSpeed = 20.0f;
constexpr float ShortPull = 7.0f;
constexpr float ShortPullSpeed = 8.0f;
constexpr float FastSpeed = 50.0f;
constexpr float SpeedLinesAbove = 35.0f;
constexpr float ArrivedWithin = 0.5f;
constexpr float EnemyCloseEnough = 1.0f;
constexpr float SteepWall = 0.3f;
constexpr float TiltDelay = 0.1f;

Engine::Vec3 Flat(Engine::Vec3 v) {
    v.y = 0.0f;
    return v;
}
}  // namespace

void RopeController::Awake() {
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    animatorHandler.Reset(GetComponentSafe<PlayerAnimatorHandler>(*this));
    ragdollHelper.Reset(GetComponentSafe<RagdollHelper>(*this));
    lineRenderer.Reset(GetComponentInChildrenSafe<Engine::LineRenderer>(*this, true));
    hp.Reset(GetComponentSafe<Health>(*this));
    if (Engine::GameObject* cam = ServiceLocator::GetTaggedObject(Tags::MainCamera))
        cameraPosition.Reset(&cam->GetTransform());
    if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
}

// found is filled even when the answer is false, so it may hold a point out of reach or nothing.
// The distance is measured from this humanoid to the aim's own position.
bool RopeController::TryFindTargetPosition(Engine::RaycastHit& found) {
    // What lies under the cross-hair, found by the aim in the last physics step. Asked for at the first shot,
    // when the whole scene is up.
    if (!virtualTarget) virtualTarget.Reset(ServiceLocator::Get<Weapons::VirtualTarget>(true));
    const Weapons::VirtualTarget* aim = virtualTarget.Get();
    found = aim ? aim->Hit() : Engine::RaycastHit{};
    return aim && aim->Hitting() &&
           Engine::Math::Distance(aim->GetTransform().Position(), GetTransform().Position()) < maxTargetDistance;
}

void RopeController::Run(const Engine::RaycastHit& target) {
    hit = target;
    Run();
}

bool RopeController::Running() const {
    const PlayerAnimatorHandler* h = animatorHandler.Get();
    return h && (h->PullToRope() || h->PullRope());
}

Engine::Vec3 RopeController::HeadPoint() const {
    const Engine::Transform* head = headPosition.Get();
    return head ? head->Position() : GetTransform().Position() + Engine::Vec3(0.0f, 1.6f, 0.0f);
}

void RopeController::Run() {
    PlayerAnimatorHandler* h = animatorHandler.Get();
    if (!h) return;
    Engine::Transform* hooked = hit.transform.Get();
    const bool enemy = hooked && hooked->GetGameObject().CompareTag(Tags::Enemy);
    Engine::Vec3 farEnd = hit.point;
    if (enemy) {
        h->SetPullRope(true);
        farEnd = hooked->Position();
    } else {
        h->SetPullToRope(true);
    }
    t = 0.0f;
    pullToRopeSpeed = StartSpeed;
    Engine::Rigidbody* body = _body.Get();
    if (body) {
        // Speed from a jump or fall and gravity would bend the straight pull; Stop turns gravity
        // on again.
        body->SetVelocity(Engine::Vec3(0.0f));
        body->SetUseGravity(false);
    }
    if (Engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositionCount(2);
        line->SetPosition(1, farEnd);
        DrawRope(nullptr);
        line->SetEnabled(true);
    }

    Engine::Transform& me = GetTransform();
    // Turns about the vertical axis only: a point 3 across, 10 up and 4 ahead gives (3, 0, 4). One
    // straight above gives no direction and the rotation stays.
    const Engine::Vec3 toPoint = Flat(hit.point - me.Position());
    if (Engine::Math::Magnitude(toPoint) > 1e-5f) {
        me.SetRotation(Engine::Math::LookRotation(Engine::Math::Normalized(toPoint)));
        if (body) body->SetRotation(me.Rotation());
    }
    h->SetRoll(false);

    if (!enemy) {
        beforeRunRotation = me.Rotation();
        rotationDelayTimer.Run(TiltDelay);
        // The tilt is the angle between straight up and the line to the point: 0 for a point
        // overhead, which keeps the body upright, 90 for one level with the root, which lays it
        // along the rope.
        const Engine::Vec3 along = hit.point - me.Position();
        float angle = 0.0f;
        if (Engine::Math::Magnitude(along) >= 1e-15f) angle = Engine::Math::Angle(Engine::Math::Up, along);
        const float yaw = Engine::Math::EulerAngles(me.Rotation()).y;
        targetRotation = Engine::Math::Euler(angle, yaw, 0.0f);
        rotationPoint = bodyCenter;
        FixingRotation = true;
        fixRotationAroundHead = false;
    }
    if (Engine::AudioSource* a = ropeAudioSource.Get(); a && !ropeClips.empty()) {
        const int n = GetWorld().GetRandom().Range(0, static_cast<int>(ropeClips.size()));
        a->PlayOneShot(ropeClips[static_cast<size_t>(n)]);
    }
}

void RopeController::FixedUpdate() {
    if (!Running()) return;
    if (Health* h = hp.Get(); h && h->Dead()) {
        Stop();
        return;
    }
    PlayerAnimatorHandler* handler = animatorHandler.Get();
    const float step = GetWorld().GetTime().FixedDeltaTime();
    if (handler && handler->PullToRopeState().Running()) {
        distance = Engine::Math::Distance(HeadPoint(), hit.point);
        // A pull that starts closer than 7 runs at 8, because t stays 0. Once a longer pull has
        // raised t, this branch is closed and the speed comes from t.
        if (distance < ShortPull && distance > 0.1f && t == 0.0f) {
            pullToRopeSpeed = ShortPullSpeed;
        } else {
            // t grows faster the nearer the point is: at distance 14 and a step of 0.02 s it gains
            // 7 / 14 x 0.02 = 0.01, which from 0 gives a speed of 50 - 42 x 0.01 = 49.58. The
            // speed levels out at 8 when t reaches 1.
            if (distance > 0.0f) t += ShortPull / distance * step;
            pullToRopeSpeed = t < 0.0f ? FastSpeed : FastSpeed - (FastSpeed - ShortPullSpeed) * std::clamp(t, 0.0f, 1.0f);
            if (pullToRopeSpeed > SpeedLinesAbove) particleDir = hit.point;
        }
        if (distance <= 0.0f) return;
        Engine::Transform& me = GetTransform();
        // The head has to arrive, not the root, so the goal is the root's place with the head on
        // the point. The root has the same distance to go as the head: speed 50 for 0.02 s at
        // distance 10 covers a tenth of the way. The clamp prevents overshooting.
        const Engine::Vec3 goal = me.Position() + (hit.point - HeadPoint());
        const float fraction = std::clamp(pullToRopeSpeed * step / distance, 0.0f, 1.0f);
        const Engine::Vec3 next = me.Position() + (goal - me.Position()) * fraction;
        me.SetPosition(next);
        if (Engine::Rigidbody* body = _body.Get()) {
            body->SetPosition(next);
            body->SetVelocity(Engine::Vec3(0.0f));
        }
    } else if (handler && handler->PullRopeState().Running()) {
        Engine::Transform* hooked = hit.transform.Get();
        if (!hooked) return;
        const Engine::Vec3 here = GetTransform().Position();
        const float d = Engine::Math::Distance(hooked->Position(), here);
        if (d <= 0.0f) return;
        const float fraction = std::clamp(pullRopeSpeed * step / d, 0.0f, 1.0f);
        const Engine::Vec3 next = hooked->Position() + (here - hooked->Position()) * fraction;
        hooked->SetPosition(next);
        if (Engine::Rigidbody* body = hooked->GetGameObject().GetComponent<Engine::Rigidbody>()) body->SetPosition(next);
    }
}

void RopeController::TurnAboutPivot() {
    Engine::Transform& me = GetTransform();
    const Engine::Transform* pivot = rotationPoint.Get();
    const Engine::Vec3 before = pivot ? pivot->Position() : me.Position();
    const float step = rotationSpeed * GetWorld().GetTime().DeltaTime();
    Engine::Quat next = Engine::Math::RotateTowards(me.Rotation(), targetRotation, step);
    const bool done = Engine::Math::Angle(next, targetRotation) < 1.0f;
    if (done) next = targetRotation;
    me.SetRotation(next);
    // Rotating about the root has moved the pivot; the root is shifted by the opposite amount, so
    // the pivot stays where it was.
    if (pivot) me.SetPosition(me.Position() + (before - pivot->Position()));
    if (Engine::Rigidbody* body = _body.Get()) {
        body->SetRotation(me.Rotation());
        body->SetPosition(me.Position());
    }
    if (done) FixingRotation = false;
}

void RopeController::DrawRope(const Engine::Vec3* farEnd) {
    Engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    if (line->PositionCount() < 2) line->SetPositionCount(2);
    if (const Engine::Transform* hand = ropeOuterPosition.Get()) line->SetPosition(0, hand->Position());
    if (farEnd) line->SetPosition(1, *farEnd);
}

RopeResult RopeController::Control(bool ropeButtonPressedDown) {
    const RagdollHelper* ragdoll = ragdollHelper.Get();
    if (ragdoll && ragdoll->Ragdolled()) {
        if (Running() || FixingRotation) {
            Stop();
            // Stop asks for a turn back after a pull to a point, so this must come after it; a
            // limp body is not turned.
            FixingRotation = false;
        }
    } else if (FixingRotation && rotationDelayTimer.Done()) {
        // Placed before the check for a running rope, because the turn that Stop asks for is made
        // after the rope has gone.
        TurnAboutPivot();
    }
    if (!Running()) return {};
    // Cleared so that other endings use the rotation from before the shot; only arriving at a
    // climbable wall sets it.
    fixRotationAroundHead = false;
    PlayerAnimatorHandler* h = animatorHandler.Get();
    const bool pulling = h && h->PullToRopeState().Running();
    const bool hauling = h && h->PullRopeState().Running();
    if (ropeButtonPressedDown && (pulling || hauling)) {
        Stop();
    } else if (pulling) {
        if (Engine::Math::Distance(HeadPoint(), hit.point) < ArrivedWithin) {
            RopeResult result;
            result.hit = hit;
            const Engine::Collider* wall = hit.GetCollider();
            // normal.y is 0 for an upright wall and 1 for a floor; below 0.3 the surface is
            // steeper than about 72 degrees, or overhanging. The flag is set before Stop, which
            // reads it.
            if (wall && wall->GetGameObject().Layer() == Layers::Climbable && hit.normal.y < SteepWall) {
                fixRotationAroundHead = true;
                result.targetReached = true;
            } else {
                h->SetRoll(true);
            }
            Stop();
            return result;
        }
        DrawRope(nullptr);
    } else if (hauling) {
        Engine::Transform* hooked = hit.transform.Get();
        if (!hooked || Engine::Math::Distance(hooked->Position(), GetTransform().Position()) < EnemyCloseEnough) {
            Stop();
        } else {
            const Engine::Vec3 at = hooked->Position();
            DrawRope(&at);
        }
    } else {
        DrawRope(nullptr);
    }
    return {};
}

void RopeController::Stop() {
    if (!Running()) return;
    PlayerAnimatorHandler* h = animatorHandler.Get();
    // Read before the flags are cleared below. h needs no check, since Running is false without a
    // handler.
    if (h->PullToRope()) {
        if (fixRotationAroundHead) {
            // Faces into the wall, against its normal: a normal of (0, 0, -1) gives (0, 0, 1). The
            // head is the pivot, so it stays at the point while the body swings round it.
            Engine::Vec3 facing(-hit.normal.x, 0.0f, -hit.normal.z);
            targetRotation = Engine::Math::Magnitude(facing) > 1e-5f
                                 ? Engine::Math::LookRotation(Engine::Math::Normalized(facing))
                                 : beforeRunRotation;
            rotationPoint = headPosition;
        } else {
            targetRotation = beforeRunRotation;
            rotationPoint = bodyCenter;
        }
        FixingRotation = true;
    }
    h->SetPullToRope(false);
    h->SetPullRope(false);
    if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
    if (Engine::Rigidbody* body = _body.Get()) body->SetUseGravity(true);
}

}  // namespace App::Player
