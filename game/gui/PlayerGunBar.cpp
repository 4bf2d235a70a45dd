/*
 * Checks the label each frame and writes only when it holds text.
 */
#include "game/gui/PlayerGunBar.h"

#include "engine/ui/Text.h"

namespace App::GUI::Player {

void PlayerGunBar::Update() {
    if (Engine::Text* t = label.Get(); t && !t->GetText().empty()) t->SetText("");
}

}  // namespace App::GUI::Player
