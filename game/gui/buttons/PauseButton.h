#pragma once
// Pauses the game (the pauser shows the pause panel and remembers the one shown before), then asks the
// advertising layer for its native advert of the pause kind. A stopped game (the death and busted panels, the end
// of the game) is not paused.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace App {
class Pauser;
}

namespace App::GUI {

class PauseButton : public PanelButton {
public:
    Engine::Ref<Pauser> pauser;

    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::GUI
