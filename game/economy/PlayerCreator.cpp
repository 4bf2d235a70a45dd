/*
 * Makes the player character for a scene that has none, and reports the character and colour in
 * use. Awake takes the saved index, copies that template to the tagged spot, hands the copy to the
 * player model and then colours it. Build is static and reads everything from the world it is
 * given, so it needs no creator, and PlayerSwitch registers the same function.
 */
#include "game/economy/PlayerCreator.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/RunReport.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/economy/PlayerColorManager.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/PlayerSwitch.h"
#include "game/economy/SaveEntities.h"
#include "game/player/PlayerModel.h"

namespace App::Player::CharacterSelector {

void PlayerCreator::Awake() {
    // Registered ahead of the early returns, so a scene with its own character gets the section
    // too.
    Engine::RunReport::AddSection(GetWorld(), SectionName, &PlayerCreator::Build);
    if (GetWorld().FindWithTag(Tags::Player)) return;
    auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>();
    auto save = saves ? saves->PlayerSave() : nullptr;
    if (!save || playerTemplates.empty()) return;
    int index = save->characterIndex;
    // With three templates, 0 to 2 pass, while -1 or 3 is logged and becomes 0. The save entity
    // keeps its own index.
    if (index < 0 || index >= static_cast<int>(playerTemplates.size())) {
        Engine::Log::Error("The saved character " + std::to_string(index) + " is not one of the " +
                           std::to_string(playerTemplates.size()) + " characters; the first one is made.");
        index = 0;
    }
    Engine::GameObject* spot = ServiceLocator::GetTaggedObject(Tags::PlayerInitPosition);
    if (!spot) return;
    const Engine::Transform& at = spot->GetTransform();
    Engine::GameObject* copy = GetWorld().GetOrAddSystem<Engine::AssetDatabase>().Instantiate(
        GetWorld(), playerTemplates[static_cast<size_t>(index)], at.Position(), at.Rotation());
    if (!copy) return;
    created.Reset(copy);
    // Set only once the copy exists; after any earlier return it is still -1.
    createdIndex = index;
    if (auto model = ServiceLocator::GetPlayerModel()) model->SetPlayer(copy);
    // SetColorIndex ignores a saved colour outside the list, and the copy then keeps the materials
    // it came with.
    if (auto* colors = copy->GetComponent<ColorManager::PlayerColorManager>()) colors->SetColorIndex(save->colorIndex);
}

nlohmann::json PlayerCreator::Build(Engine::World& world) {
    nlohmann::json out{{"present", true}};
    auto* saves = world.FindObjectOfType<SaveSystem::SaveEntities>();
    if (auto save = saves ? saves->PlayerSave() : nullptr) {
        out["savedCharacter"] = save->characterIndex;
        out["savedColor"] = save->colorIndex;
    }
    int index = -1;
    if (const auto* creator = world.FindObjectOfType<PlayerCreator>()) index = creator->createdIndex;
    // A selector overrides the creator, because its index follows the character on show. With
    // neither, -1 is reported.
    if (const auto* selector = world.FindObjectOfType<PlayerSwitch>()) index = selector->currentIndex;
    out["character"] = index;
    const Engine::GameObject* player = world.FindWithTag(Tags::Player);
    const auto* colors = player ? player->GetComponent<ColorManager::PlayerColorManager>() : nullptr;
    // null marks a missing player or one without a colour manager, which keeps it apart from
    // colour 0.
    out["color"] = colors ? nlohmann::json(colors->ColorIndex()) : nlohmann::json(nullptr);
    return out;
}

}  // namespace App::Player::CharacterSelector
