/*
 * Checks the player's character on each physics step and, once its height drops below the limit or
 * a coordinate stops being finite, moves it to a point on the navigation mesh or back to the
 * start. Start has to run before the first recovery, because the mesh probe takes its height from
 * the start position found there. Recoveries are counted, and the run report reads the count
 * through the section registered in Awake.
 */
#include "game/spawn/WorldFloor.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/player/PlayerModel.h"

namespace App::Spawn {

namespace {
// The mesh lies on the ground's surface; the character is put back a little above it, as it is at the start.
constexpr float AboveMesh = 0.2f;

// snprintf cuts a text that is too long instead of overrunning the buffer, which matters because
// the logged position may be huge or not finite.
std::string Point(const Engine::Vec3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}
}  // namespace

void WorldFloor::Awake() {
    // A NaN height would fail `at.y >= height` on every step, so the character would be put back
    // without end. A radius of zero is accepted.
    if (!std::isfinite(height) || !std::isfinite(searchRadius) || searchRadius < 0.0f) {
        Engine::Log::Error("WorldFloor on '" + Name() + "': height and search radius must be finite numbers; the floor is off.");
        SetEnabled(false);
    }
    Engine::RunReport::AddSection(GetWorld(), SectionName, [](Engine::World& world) { return Build(world); });
}

void WorldFloor::Start() {
    if (Engine::GameObject* init = ServiceLocator::GetTaggedObject(Tags::PlayerInitPosition, false)) {
        start = init->GetTransform().Position();
    } else if (auto model = ServiceLocator::GetPlayerModel()) {
        // With neither a tagged object nor a character, the start stays at the origin.
        if (Engine::GameObject* character = model->CharacterObject.Get()) start = character->GetTransform().Position();
    }
    // A start below the floor would send the character back under it every step.
    if (start.y < height) {
        Engine::Log::Error("WorldFloor on '" + Name() + "': the start lies below the floor; the floor is off.");
        SetEnabled(false);
    }
}

Engine::Vec3 WorldFloor::RecoveryPoint(const Engine::Vec3& fallenAt) {
    auto* navigation = GetWorld().GetSystem<Engine::NavigationSystem>();
    Engine::NavMeshHit nearest;
    // Probing at the height of the start keeps the ground within reach. With the start at y = 2, a
    // fall to (10, -101, 20) probes (10, 2, 20); a probe at y = -101 would miss that ground with a
    // radius of 50.
    const Engine::Vec3 probe(fallenAt.x, start.y, fallenAt.z);
    if (navigation && std::isfinite(fallenAt.x) && std::isfinite(fallenAt.z) &&
        navigation->SamplePosition(probe, searchRadius, Engine::NavigationSystem::AllAreas, nearest))
        return nearest.position + Engine::Vec3(0.0f, AboveMesh, 0.0f);
    return start;
}

void WorldFloor::FixedUpdate() {
    auto model = ServiceLocator::GetPlayerModel();
    Engine::GameObject* character = model ? model->CharacterObject.Get() : nullptr;
    if (!character) return;
    Engine::Transform& root = character->GetTransform();
    const Engine::Vec3 at = root.Position();
    // A position that is not a number has left the world as surely as one below the floor.
    if (at.y >= height && std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) return;
    const Engine::Vec3 back = RecoveryPoint(at);
    root.SetPosition(back);
    if (auto* body = character->GetComponent<Engine::Rigidbody>()) {
        body->SetPosition(back);
        // Without this the body would keep the speed it gained while falling.
        body->SetVelocity(Engine::Vec3(0.0f));
    }
    ++recoveries;
    Engine::Log::Warning("Player fell out of the world at " + Point(at) + "; put back at " + Point(back) + ".");
}

nlohmann::json WorldFloor::Build(Engine::World& world) {
    auto* floor = world.FindObjectOfType<WorldFloor>();
    if (!floor) return nlohmann::json{{"present", false}};
    return nlohmann::json{{"present", true}, {"height", floor->height}, {"recoveries", floor->recoveries}};
}

}  // namespace App::Spawn
