/*
 * Shows the player's score as grouped digits in up to two text widgets on the same object. Awake
 * finds the save entry and the widgets, and between OnEnable and OnDisable each save of that entry
 * triggers UpdateScore.
 */
#include "game/gui/GlobalScoreText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILabel.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/gui/HudReport.h"

namespace App::GUI {

void GlobalScoreText::Awake() {
    HudReport::Add(GetWorld());
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>()) playerSave = saves->PlayerSave();
    uiLabel.Reset(GetComponent<Engine::UILabel>());
    // The newer kit's text is any other text on the object (the older label is a text too).
    for (Engine::Text* t : GetGameObject().GetComponents<Engine::Text>())
        if (t != uiLabel.Get()) {
            // The first match is taken; further texts on the object are left alone.
            text.Reset(t);
            break;
        }
}

void GlobalScoreText::OnEnable() {
    if (playerSave) saveToken = playerSave->OnSave.Subscribe(this, [this](SaveSystem::AbstractSaveEntity&) { UpdateScore(); });
    // Saves made while the counter was disabled were not heard, so the text is brought up to date
    // here.
    UpdateScore();
}

void GlobalScoreText::OnDisable() {
    if (playerSave) playerSave->OnSave.Unsubscribe(saveToken);
    saveToken = 0;
}

void GlobalScoreText::UpdateScore() {
    if (!playerSave) return;
    // The string is kept even when neither widget exists, because the HUD report reads it through
    // Shown().
    shown = Engine::FormatN0(int64_t{playerSave->score});
    if (Engine::UILabel* l = uiLabel.Get()) l->SetText(shown);
    if (Engine::Text* t = text.Get()) t->SetText(shown);
}

}  // namespace App::GUI
