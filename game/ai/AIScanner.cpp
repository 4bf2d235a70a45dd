/*
 * Decides at intervals whether a character has track of the player, by sound first and then by
 * sight. Update runs Scan when the timer is done; a successful scan sets the deadline
 * trackedUntil, and HasTrackToPlayer follows from comparing it with the game time. The time of the
 * last noise lives in a slot of the current world, which the static methods read and write, so one
 * noise reaches every scanner there.
 */
#include "game/ai/AIScanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/ServiceLocator.h"
#include "game/core/WhoIs.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerMonitor.h"
#include "game/vehicles/VehicleComponents.h"

namespace App::AI {

namespace {
// The player's last noise, one per world.
struct NoiseState {
    // So far in the past that the noise window cannot include it, even at game time 0.
    float lastNoiseTime = -1e9f;
};

// Below this a direction has none.
constexpr float MinDirection = 1e-5f;
// Eye and aim heights while the player sits in a vehicle: over the bodywork, at the seat.
const Engine::Vec3 VehicleEyeOffset{0.0f, 2.0f, 0.0f};
const Engine::Vec3 VehicleAimOffset{0.0f, 1.0f, 0.0f};
// How far ahead of the root the eye sits, so that the line starts outside the character's own body.
constexpr float EyeLead = 0.5f;
}  // namespace

// Without a current world the answer is the same as before any noise, and SetLastNoiseTime drops
// its value.
float AIScanner::LastNoiseTime() {
    Engine::World* world = Engine::World::Current();
    return world ? world->Slot<NoiseState>().lastNoiseTime : -1e9f;
}

void AIScanner::SetLastNoiseTime(float time) {
    if (Engine::World* world = Engine::World::Current()) world->Slot<NoiseState>().lastNoiseTime = time;
}

void AIScanner::MakeNoise() {
    if (Engine::World* world = Engine::World::Current()) SetLastNoiseTime(world->GetTime().FrameTime());
}

void AIScanner::Awake() { player = ServiceLocator::GetPlayerModel(); }

void AIScanner::Start() { checkTimer.FakeDone(interval); }

void AIScanner::SetTrackShootable(bool trackShootable) {
    TrackShootable = trackShootable;
    // Scan stops writing Shootable once tracking is off, so an old true would otherwise remain.
    if (!trackShootable) Shootable = false;
}

void AIScanner::UpdateByOtherScanner(const AIScanner& otherScanner) {
    // The deadline only moves later: with an own deadline of 12, another scanner's 10 is ignored
    // and its 15 is taken over.
    if (!otherScanner.HasTrackToPlayer || otherScanner.trackedUntil <= trackedUntil) return;
    trackedUntil = otherScanner.trackedUntil;
    HasTrackToPlayer = true;
}

Engine::Transform* AIScanner::PlayerRoot() const { return player ? player->RootTransform.Get() : nullptr; }

void AIScanner::Update() {
    if (!checkTimer.Done()) return;
    checkTimer.Run(interval);
    Scan();
}

void AIScanner::Scan() {
    Engine::Transform* root = ComponentsRoot();
    Engine::Transform* target = PlayerRoot();
    if (!root || !target) return;
    const float now = GetWorld().GetTime().FrameTime();
    const Engine::Vec3 toPlayer = target->Position() - root->Position();
    const float d = glm::length(toPlayer);

    bool sightTested = false;
    SightResult sight;
    // Done before the hearing branch, which returns early, so that the verdict is renewed even
    // when the player is heard. The result is reused below to save a second linecast. A hit on the
    // player's own vehicle counts as seeing but not as shootable.
    if (TrackShootable) {
        sight = LineOfSight();
        sightTested = true;
        Shootable = sight.hit && !sight.vehicleHit;
    }

    // Hearing needs neither the view cone nor a clear line. A noise made at 10 is heard up to 12,
    // and a scan at 11.5 that hears it keeps track until 15.5.
    if (d < hearDistance && LastNoiseTime() >= now - NoiseWindow) {
        trackedUntil = now + HeardTrackDuration;
        HasTrackToPlayer = true;
        return;
    }

    // An earlier sighting holds until its deadline; the returns below leave this verdict standing
    // when the scan finds nothing new.
    HasTrackToPlayer = trackedUntil >= now;
    const AIScannerZonesAsset* asset = zones.Get();
    const AIScannerZone* zone = asset ? asset->GetZone(d) : nullptr;
    if (!zone) return;

    bool needsSight = false;
    // A player already tracked skips trackNew and the view cone, so walking behind the character
    // does not lose it; only the line of sight can matter.
    if (HasTrackToPlayer) {
        needsSight = zone->useRaycastTracked;
    } else {
        if (!zone->trackNew) return;
        if (!zone->use360Angle && !InViewAngle(toPlayer)) return;
        needsSight = zone->useRaycast;
    }
    if (needsSight) {
        if (!sightTested) sight = LineOfSight();
        if (!sight.hit) return;
    }
    trackedUntil = now + zone->keepTrackDuration;
    HasTrackToPlayer = true;
}

bool AIScanner::InViewAngle(const Engine::Vec3& toPlayer) const {
    Engine::Transform* root = componentsRoot.Get();
    const Engine::Vec3 forward = root ? root->Forward() : Engine::Vec3(0.0f);
    // A vector of almost no length has no usable angle. It is treated as an angle of zero, which
    // is in view unless maxAngle is negative.
    if (glm::length(forward) < MinDirection || glm::length(toPlayer) < MinDirection) return maxAngle >= 0.0f;
    return Engine::Math::Angle(forward, toPlayer) <= maxAngle;
}

// A line that meets nothing counts as no sight: it has to strike a collider that WhoIs recognises
// under the scanner's mask.
AIScanner::SightResult AIScanner::LineOfSight() const {
    SightResult result;
    Engine::Transform* root = componentsRoot.Get();
    Engine::Transform* target = PlayerRoot();
    if (!root || !target) return result;
    const Player::PlayerMonitor* monitor = player ? player->PlayerMonitor.Get() : nullptr;
    const Vehicles::VehicleComponents* vehicle = monitor ? monitor->GetVehicle() : nullptr;

    Engine::Vec3 eye;
    if (const Engine::Transform* origin = raycastOrigin.Get()) {
        eye = origin->Position();
    } else {
        // The lead points towards the player, not along the character's facing.
        const Engine::Vec3 lead = Engine::Math::Normalized(target->Position() - root->Position()) * EyeLead;
        eye = root->Position() + (vehicle ? VehicleEyeOffset : RaycastOffset) + lead;
    }
    const Engine::Vec3 aim = target->Position() + (vehicle ? VehicleAimOffset : RaycastOffset);

    Engine::RaycastHit hit;
    // Triggers (door handles, sensors) do not block the view.
    if (!Engine::Physics::Linecast(eye, aim, hit, SightMask, Engine::QueryTriggerInteraction::Ignore)) return result;
    const Engine::Collider* struck = hit.GetCollider();
    if (!struck) return result;
    const WhoIsResult who = WhoIs::Resolve(*struck, WhoIs::Masks().AIScanner);
    if (who.IsEmpty()) return result;
    result.hit = true;
    // Only the vehicle the player sits in is marked; another vehicle in the way is not.
    result.vehicleHit = vehicle && who.Compare(WhoIs::Masks().AllVehicles) && who.transform.Get() == &vehicle->GetTransform();
    return result;
}

}  // namespace App::AI
