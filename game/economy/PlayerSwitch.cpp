/*
 * Shows one character at a time and keeps the player model pointed at it. Activate changes who is
 * shown and sets currentIndex; SetColor, directly or through PrepareColor, has to come after it,
 * since it colours whichever character currentIndex names. Awake fetches the model and the save
 * before it calls Revert, because Revert depends on both.
 */
#include "game/economy/PlayerSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/RunReport.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/PlayerColorManager.h"
#include "game/economy/PlayerCreator.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerModel.h"

namespace App::Player::CharacterSelector {

void PlayerSwitch::Awake() {
    // The same section name and builder as PlayerCreator uses, so both report the character in one
    // form.
    Engine::RunReport::AddSection(GetWorld(), PlayerCreator::SectionName, &PlayerCreator::Build);
    playerModel = ServiceLocator::GetPlayerModel();
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>()) playerSave = saves->PlayerSave();
    Revert();
}

void PlayerSwitch::Activate(int index) {
    if (Count() == 0) return;
    if (index < 0 || index >= Count()) {
        Engine::Log::Error("The saved character " + std::to_string(index) + " is not one of the " +
                           std::to_string(Count()) + " characters; the first one is shown.");
        index = 0;
    }
    // The others are hidden before the chosen one is shown, so a flip does not have both active at
    // once.
    for (int i = 0; i < Count(); ++i)
        if (Engine::GameObject* other = players[static_cast<size_t>(i)].Get(); other && i != index) other->SetActive(false);
    // Stored before the null check, so that flipping moves past an empty slot instead of sticking
    // in front of it.
    currentIndex = index;
    Engine::GameObject* shown = players[static_cast<size_t>(index)].Get();
    if (!shown) return;
    // Control is taken away before SetActive, so the character is already uncontrolled when it
    // becomes active.
    if (auto* controller = shown->GetComponent<PlayerController>()) controller->controlled = false;
    shown->SetActive(true);
    if (playerModel) playerModel->SetPlayer(shown);
}

void PlayerSwitch::SetColor(int colorIndex) {
    Engine::GameObject* shown = Count() ? players[static_cast<size_t>(currentIndex)].Get() : nullptr;
    if (auto* colors = shown ? shown->GetComponent<ColorManager::PlayerColorManager>() : nullptr)
        colors->SetColorIndex(colorIndex);
}

int PlayerSwitch::CurrentColor() const {
    const Engine::GameObject* shown = Count() ? players[static_cast<size_t>(currentIndex)].Get() : nullptr;
    const auto* colors = shown ? shown->GetComponent<ColorManager::PlayerColorManager>() : nullptr;
    return colors ? colors->ColorIndex() : -1;
}

void PlayerSwitch::PrepareColor() {
    // If character 2 is saved with colour 3, flipping to 2 gives colour 3 and flipping to another
    // gives colour 0.
    const bool saved = playerSave && playerSave->characterIndex == currentIndex;
    SetColor(saved ? playerSave->colorIndex : 0);
}

void PlayerSwitch::MoveRight() {
    if (Count() == 0) return;
    // With three characters, 2 + 1 reaches the count and wraps to 0.
    Activate(currentIndex + 1 >= Count() ? 0 : currentIndex + 1);
    PrepareColor();
}

void PlayerSwitch::MoveLeft() {
    if (Count() == 0) return;
    // With three characters, 0 wraps to 2.
    Activate(currentIndex <= 0 ? Count() - 1 : currentIndex - 1);
    PrepareColor();
}

void PlayerSwitch::SaveCurrent() {
    if (!playerSave || Count() == 0) return;
    playerSave->characterIndex = currentIndex;
    const int color = CurrentColor();
    // -1 means the character shown has no colours; the saved colour then stays as it was.
    if (color >= 0) playerSave->colorIndex = color;
    playerSave->Save(true);
}

void PlayerSwitch::Revert() {
    // Without a save the first character is shown, in the colour it already has.
    Activate(playerSave ? playerSave->characterIndex : 0);
    if (playerSave) SetColor(playerSave->colorIndex);
}

}  // namespace App::Player::CharacterSelector
