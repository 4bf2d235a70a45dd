#pragma once
// Colours the current character with one of its colours (the character selection saves the choice). The button's
// image shows that colour of whichever character is current.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace Engine {
class Image;
}

namespace App::GUI {

class PlayerColorButton : public PanelButton {
public:
    int colorIndex = 0;
    Engine::Ref<Engine::Image> swatch;

    void Press() override;
    void Update() override;

protected:
    void Awake() override;
};

}  // namespace App::GUI
