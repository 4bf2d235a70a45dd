/*
 * Drives a body up and down a wall found by two forward rays, with the animator's climb flag as
 * the only record that a climb is on. Run or RunForced starts it, Control then steers it from the
 * vertical axis, and Stop gives gravity back. The wall hit is kept from the start of a climb to
 * its end and decides where the body faces. Contacts with tagged colliders set a flag that makes
 * Control stop the climb.
 */
#include "game/player/ClimbController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/Layers.h"
#include "game/player/CharacterControl.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/RopeController.h"

namespace App::Player {

namespace {
// Seconds in which a forced climb may go on without the climb animation or a probe hit.
constexpr float ForcedRunGrace = 0.65f;
// A floor or ceiling normal such as (0, 1, 0) has no horizontal part to face; below this length
// the turn and the push are skipped.
constexpr float HorizontalEpsilon = 1e-5f;
}  // namespace

void ClimbController::Awake() {
    animatorHandler.Reset(GetComponentSafe<PlayerAnimatorHandler>(*this));
    characterControl.Reset(GetComponentSafe<CharacterControl>(*this));
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    _collider.Reset(GetComponentSafe<Engine::Collider>(*this));
    hp.Reset(GetComponentSafe<Health>(*this));
    ropeController.Reset(GetComponent<RopeController>());
}

bool ClimbController::Probe(const Engine::Transform* from, Engine::RaycastHit& out) const {
    auto* physics = GetWorld().GetSystem<Engine::PhysicsWorld>();
    // An unassigned ray object or an absent physics system counts as no wall.
    if (!from || !physics) return false;
    return physics->Raycast(from->Position(), from->Forward(), out, maxHitDistance, Layers::Mask(Layers::Climbable));
}

bool ClimbController::HittingWall() {
    Engine::RaycastHit probe;
    return Probe(topRayObject.Get(), probe) || Probe(bottomRayObject.Get(), probe);
}

bool ClimbController::Running() const {
    const PlayerAnimatorHandler* h = animatorHandler.Get();
    return h && h->Climb();
}

void ClimbController::Run() {
    if (PlayerAnimatorHandler* h = animatorHandler.Get()) h->SetClimb(true);
    if (Engine::Rigidbody* body = _body.Get()) {
        body->SetUseGravity(false);
        // Speed from a fall or a jump would otherwise carry on along the wall, since gravity is
        // off and Control replaces only the vertical part.
        body->SetVelocity(Engine::Vec3(0.0f));
    }
}

void ClimbController::RunForced(const Engine::RaycastHit& wallHit) {
    hit = wallHit;
    // Marks the given hit as valid, so Control does not replace it with its own top probe.
    hitCleared = false;
    forcedRunTimer.Run(ForcedRunGrace);
    Run();
}

void ClimbController::Stop() {
    // When no climb is on, gravity is left alone, as something else may have turned it off.
    if (!Running()) return;
    if (PlayerAnimatorHandler* h = animatorHandler.Get()) {
        h->SetClimb(false);
        h->SetClimbMove(false);
    }
    if (Engine::Rigidbody* body = _body.Get()) body->SetUseGravity(true);
    hitCleared = true;
    forcedRunTimer.Stop();
}

void ClimbController::Control(float verticalAxis) {
    if (notClimb) {
        Stop();
        return;
    }
    if (!Running()) return;
    Engine::RaycastHit top;
    const bool topHits = Probe(topRayObject.Get(), top);
    // Only the first top hit of a climb is taken; the facing then stays the same until Stop clears
    // it.
    if (hitCleared && topHits) {
        hit = top;
        hitCleared = false;
    }
    const RopeController* rope = ropeController.Get();
    const bool ropeTurning = rope && rope->FixingRotation;
    // A climb forced by the rope begins with the rope turning the body to face the wall (up to 0.8 s from a
    // steep tilt). The probes look along the body, so the grace counts from the end of that turn.
    if (ropeTurning && forcedRunTimer.Running()) forcedRunTimer.Run(ForcedRunGrace);
    PlayerAnimatorHandler* h = animatorHandler.Get();
    const bool inGrace = forcedRunTimer.InProgress();
    const bool onWallAnimation = h && h->ClimbMachine().RunningNowOrNext();
    // Outside the grace the body is not moved until the climb animation is playing or coming next.
    if (!onWallAnimation && !inGrace) return;
    if (h) h->SetClimbMove(std::fabs(verticalAxis) > 0.1f);

    // Into the wall is against its normal, flattened to keep the body upright: a normal of (0,
    // 0.6, -0.8) gives (0, 0, 0.8), normalised to (0, 0, 1).
    Engine::Vec3 facing(-hit.normal.x, 0.0f, -hit.normal.z);
    if (!ropeTurning && Engine::Math::Magnitude(facing) > HorizontalEpsilon) {
        facing = Engine::Math::Normalized(facing);
        GetTransform().SetRotation(Engine::Math::LookRotation(facing));
        if (Engine::Rigidbody* body = _body.Get()) {
            body->SetRotation(GetTransform().Rotation());
            const Engine::Vec3 v = body->Velocity();
            // With moveSpeed 1 an axis of 0.5 climbs at 0.5 m/s, and 0 holds the height.
            body->SetVelocity(Engine::Vec3(v.x, moveSpeed * verticalAxis, v.z));
            body->AddForce(facing * forwardForce);
        }
    }
    // The lower ray is cast only when the upper one misses, so either is enough to keep the climb
    // going.
    if (!inGrace && !topHits) {
        Engine::RaycastHit bottom;
        if (!Probe(bottomRayObject.Get(), bottom)) Stop();
    }
}

void ClimbController::OnTriggerContact(Engine::TriggerPhase phase, Engine::Collider& own, Engine::Collider& other) {
    if (&own != _collider.Get() || !other.GetGameObject().CompareTag(NotClimbTag)) return;
    // Triggers and solid contacts share this one flag. Leaving one of two tagged colliders clears
    // it, and the next stay report from the other sets it again.
    notClimb = phase != Engine::TriggerPhase::Exit;
}

bool ClimbController::IsNotClimb(const Engine::Collision& collision) const {
    const Engine::Collider* other = collision.collider.Get();
    return collision.thisCollider == _collider.Get() && other && other->GetGameObject().CompareTag(NotClimbTag);
}

void ClimbController::OnCollisionEnter(const Engine::Collision& collision) {
    if (IsNotClimb(collision)) notClimb = true;
}

void ClimbController::OnCollisionStay(const Engine::Collision& collision) {
    if (IsNotClimb(collision)) notClimb = true;
}

void ClimbController::OnCollisionExit(const Engine::Collision& collision) {
    if (IsNotClimb(collision)) notClimb = false;
}

}  // namespace App::Player
