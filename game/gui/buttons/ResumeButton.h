#pragma once
// Resumes the game: the pauser shows the panel the player paused from again. The pause's native advert goes.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace App {
class Pauser;
}

namespace App::GUI {

class ResumeButton : public PanelButton {
public:
    Engine::Ref<Pauser> pauser;

    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::GUI
