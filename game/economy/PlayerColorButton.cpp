/*
 * Ties a button to one colour index of the current character: a press applies that colour, and
 * each update paints the swatch with it. The colour manager is looked up anew each time, so the
 * swatch follows a change of character without being told.
 */
#include "game/economy/PlayerColorButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/PlayerColorManager.h"
#include "game/player/PlayerModel.h"

namespace App::GUI {

namespace {
Player::ColorManager::PlayerColorManager* CurrentColors() {
    auto model = ServiceLocator::GetPlayerModel();
    return model ? model->ColorManager.Get() : nullptr;
}
}  // namespace

void PlayerColorButton::Awake() {
    PanelButton::Awake();
    if (!swatch) swatch.Reset(GetComponent<Engine::Image>());
}

void PlayerColorButton::Press() {
    if (auto* colors = CurrentColors()) colors->SetColorIndex(colorIndex);
}

void PlayerColorButton::Update() {
    Engine::Image* image = swatch.Get();
    const auto* colors = CurrentColors();
    // A character with too few materials leaves the swatch at its last colour; index 3 needs at
    // least four.
    if (!image || !colors || colorIndex < 0 || colorIndex >= colors->MaterialCount()) return;
    if (const Engine::Material* m = colors->materials[static_cast<size_t>(colorIndex)].Get()) image->SetColor(m->color);
}

}  // namespace App::GUI
