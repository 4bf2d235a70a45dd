#pragma once
// Colours the current character with one of its colours (the character selection saves the choice).
#include "game/gui/buttons/PanelButton.h"

namespace App::GUI {

class PlayerColorButton : public PanelButton {
public:
    int colorIndex = 0;

    void Press() override;
};

}  // namespace App::GUI
