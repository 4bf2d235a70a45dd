/*
 * Measures how the player really moves and writes its state as a JSON section of the run report.
 * Awake registers Build as the source of the section. FixedUpdate notes position and step length
 * at the start of a physics step; RealVelocity derives the speed from them, and OnGround casts a
 * short ray down at the feet. Build joins both measurements with values read from the character's
 * other components and from the save.
 */
#include "game/player/PlayerReport.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Armor.h"
#include "game/core/EnergyScript.h"
#include "game/core/Health.h"
#include "game/core/Layers.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/player/CharacterControl.h"
#include "game/player/CharacterModesHandler.h"
#include "game/player/FlyController.h"
#include "game/player/ItemsCollector.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerNavigator.h"
#include "game/player/RagdollHelper.h"
#include "game/player/RopeController.h"

namespace App::Player {

namespace {
// Written as an array in the order x, y, z, so (1, 2, 3) becomes [1.0, 2.0, 3.0].
nlohmann::json Vec(const Engine::Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

const char* RagdollStateName(RagdollState state) {
    switch (state) {
        case RagdollState::animated: return "animated";
        case RagdollState::ragdolled: return "ragdolled";
        case RagdollState::blendToAnim: return "blendToAnim";
    }
    // Reached only by a value outside the three cases; without it control would run off the end of
    // the function.
    return "animated";
}

// Where the feet may stand when the locomotion says nothing: the default layer and the ground.
constexpr uint32_t FallbackGroundMask = Layers::Mask(Layers::Default) | Layers::Mask(Layers::Ground);
// The ray starts this far above the feet, so that a surface level with them lies ahead of its
// origin.
constexpr float ProbeLift = 0.1f;
}  // namespace

void PlayerReport::Awake() {
    // The lambda captures nothing, so it does not depend on this component still existing when the
    // report is built.
    Engine::RunReport::AddSection(GetWorld(), SectionName, [](Engine::World& world) { return Build(world); });
}

void PlayerReport::FixedUpdate() {
    // Runs before the other behaviours of the step (see its registration), so the step's whole motion counts.
    stepStart = GetTransform().Position();
    // Kept together with the position, so RealVelocity divides by the length of the step it
    // measured.
    stepLength = GetWorld().GetTime().FixedDeltaTime();
}

Engine::Vec3 PlayerReport::RealVelocity() const {
    // Also guards the division below against a zero step length.
    if (stepLength <= 0.0f) return Engine::Vec3(0.0f);
    // A character that moved 0.1 in a step of 0.02 gives 5 per second. Asked in the middle of a
    // step, it counts only the motion made so far.
    return (GetTransform().Position() - stepStart) / stepLength;
}

bool PlayerReport::OnGround() const {
    const auto* locomotion = GetComponent<CharacterControl>();
    // A zero mask would match no layer, so it is treated as unset, just like a missing
    // CharacterControl.
    const uint32_t mask = locomotion && locomotion->groundRaycastMask ? locomotion->groundRaycastMask : FallbackGroundMask;
    const Engine::Vec3 origin = GetTransform().Position() + Engine::Vec3(0.0f, ProbeLift, 0.0f);
    Engine::RaycastHit hit;
    // The length is 0.1 + 0.2 = 0.3 from the raised origin, which covers surfaces from 0.1 above
    // the feet to 0.2 below. Triggers are ignored because nothing can stand on them.
    return Engine::Physics::Raycast(origin, Engine::Vec3(0.0f, -1.0f, 0.0f), hit, ProbeLift + GroundProbeBelowFeet,
                                    mask, Engine::QueryTriggerInteraction::Ignore);
}

nlohmann::json PlayerReport::Build(Engine::World& world) {
    // Asked at exit, maybe after a scene change: look the player up afresh.
    auto* controller = world.FindObjectOfType<PlayerController>();
    // No other key is written in this case, so readers of the section must check present first.
    if (!controller) return nlohmann::json{{"present", false}};
    Engine::GameObject& go = controller->GetGameObject();
    const Engine::Transform& t = go.GetTransform();
    nlohmann::json out{{"present", true}, {"position", Vec(t.Position())}};
    Engine::Vec3 forward = t.Forward();
    out["forward"] = Vec(forward);
    // Flattened only after the full vector has been stored under forward; yaw needs the horizontal
    // part alone.
    forward.y = 0.0f;
    // The angle runs from +z towards +x: facing (1, 0, 0) gives 90, and (-1, 0, 0) gives -90,
    // which wraps to 270. Looking straight up or down leaves almost no horizontal part and thus no
    // heading, so yaw is 0.
    out["yaw"] = Engine::Math::Magnitude(forward) > 1e-4f
                     ? Engine::Math::Repeat(glm::degrees(std::atan2(forward.x, forward.z)), 360.0f)
                     : 0.0f;
    // Without this component the keys stay in the section, as a zero velocity and grounded false.
    const auto* report = go.GetComponent<PlayerReport>();
    out["velocity"] = Vec(report ? report->RealVelocity() : Engine::Vec3(0.0f));
    out["grounded"] = report && report->OnGround();
    // What the locomotion asks of the body, which a wall or the ground may refuse.
    const auto* body = go.GetComponent<Engine::Rigidbody>();
    out["bodyVelocity"] = Vec(body ? body->Velocity() : Engine::Vec3(0.0f));
    auto* modes = go.GetComponent<CharacterModesHandler>();
    out["runningMode"] = CharacterModeName(modes ? modes->GetRunningMode() : CharacterMode::Default);

    // From here on a missing component leaves its keys out, unlike the defaults written above.
    if (auto* health = go.GetComponent<Health>()) {
        out["health"] = health->GetCurrentHealthNumeric();
        out["maxHealth"] = health->maxHealth;
        out["dead"] = health->Dead();
    }
    if (const auto* armor = go.GetComponent<Armor>()) out["armor"] = armor->CurrentArmor();
    if (const auto* ragdoll = go.GetComponent<RagdollHelper>()) {
        out["ragdoll"] = RagdollStateName(ragdoll->state);
        out["ragdolled"] = ragdoll->Ragdolled();
        out["standingUp"] = ragdoll->StandingUp();
    }
    // Coins are kept in the player's save, not on the character, hence the search through the
    // world; without a save the key is left out.
    if (auto* saves = world.FindObjectOfType<SaveSystem::SaveEntities>())
        if (auto save = saves->PlayerSave()) out["coins"] = save->score;
    if (const auto* items = go.GetComponent<ItemsCollector>())
        out["pickUps"] = {{"money", items->MoneyCollected()}, {"moneyValue", items->MoneyValueCollected()},
                          {"healBoxes", items->HealBoxesCollected()}, {"armors", items->ArmorsCollected()},
                          {"questCoins", items->CoinsCollected()}};

    // The automatic walk to a car, and how far the door handle it walks to still is.
    if (const auto* navigator = go.GetComponent<PlayerNavigator>()) {
        out["navigating"] = navigator->Navigating();
        const Engine::Transform* handle = navigator->target.Get();
        // The straight distance from the character's position, not the length of the path. It is
        // null when no walk runs or the handle is gone; both branches are wrapped in json because
        // the conditional needs one common type.
        out["navigationTargetDistance"] =
            navigator->Navigating() && handle ? nlohmann::json(Engine::Math::Distance(t.Position(), handle->Position()))
                                              : nlohmann::json(nullptr);
    }
    // The powers are optional on a character: report what is there.
    if (auto* energy = go.GetComponent<EnergyScript>()) out["energy"] = energy->GetCurrentEnergy();
    if (auto* rope = go.GetComponent<RopeController>()) {
        out["rope"] = rope->Running();
        // Where the rope last struck, and what: kept after the pull, until the next shot.
        const Engine::Collider* struck = rope->hit.GetCollider();
        // A null ropeHit means that the rope has no struck collider to show, while a missing key
        // means that the character has no rope.
        if (struck)
            out["ropeHit"] = {{"point", Vec(rope->hit.point)}, {"object", struck->GetGameObject().FullPath()}};
        else
            out["ropeHit"] = nullptr;
    }
    if (auto* fly = go.GetComponent<FlyController>()) {
        out["flying"] = fly->Running();
        out["takingOff"] = fly->TakingOff();
    }
    return out;
}

}  // namespace App::Player
