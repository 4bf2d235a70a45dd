#include "game/player/PlayerReport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/CharacterControl.h"
#include "game/core/EnergyScript.h"
#include "game/player/CharacterModesHandler.h"
#include "game/player/FlyController.h"
#include "game/player/PlayerController.h"
#include "game/player/RopeController.h"

namespace App::Player {

namespace {
nlohmann::json Vec(const Engine::Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
}  // namespace

void PlayerReport::Awake() {
    Engine::RunReport::AddSection(GetWorld(), SectionName, [](Engine::World& world) { return Build(world); });
}

nlohmann::json PlayerReport::Build(Engine::World& world) {
    // Asked at exit, maybe after a scene change: look the player up afresh.
    auto* controller = world.FindObjectOfType<PlayerController>();
    if (!controller) return nlohmann::json{{"present", false}};
    Engine::GameObject& go = controller->GetGameObject();
    nlohmann::json out{{"present", true}, {"position", Vec(go.GetTransform().Position())}};
    auto* body = go.GetComponent<Engine::Rigidbody>();
    out["velocity"] = Vec(body ? body->Velocity() : Engine::Vec3(0.0f));
    auto* locomotion = go.GetComponent<CharacterControl>();
    out["grounded"] = locomotion && locomotion->Grounded();
    auto* modes = go.GetComponent<CharacterModesHandler>();
    out["runningMode"] = CharacterModeName(modes ? modes->GetRunningMode() : CharacterMode::Default);
    // The powers are optional on a character: report what is there.
    if (auto* energy = go.GetComponent<EnergyScript>()) out["energy"] = energy->GetCurrentEnergy();
    if (auto* rope = go.GetComponent<RopeController>()) out["rope"] = rope->Running();
    if (auto* fly = go.GetComponent<FlyController>()) {
        out["flying"] = fly->Running();
        out["takingOff"] = fly->TakingOff();
    }
    return out;
}

}  // namespace App::Player
