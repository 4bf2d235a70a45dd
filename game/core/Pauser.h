#pragma once
// The pause switch. Pausing slows the game to a ten-thousandth (not 0: a frozen clock would keep timed interface
// effects from ever finishing), remembers the panel shown, shows the pause panel and hides `SharedPanel`;
// resuming puts the time scale back to 1 and shows the remembered panel again by its type. Once the game has
// ended (`endGame`) pausing is refused. A pause while paused changes nothing, so the panel to return to stays the
// one shown before the first pause. Found through the service locator.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gui/panels/PanelType.h"

namespace Engine {
class GameObject;
}
namespace App::GUI {
class PanelsManager;
}

namespace App {

class Pauser : public Engine::Behaviour {
public:
    static constexpr float PausedTimeScale = 0.0001f;

    Engine::Ref<GUI::PanelsManager> panelsManager;
    // The type of the panel shown before pausing; Unknown when there was none.
    GUI::PanelType previousPanel = GUI::PanelType::Unknown;
    bool endGame = false;
    Engine::Ref<Engine::GameObject> SharedPanel;

    void Pause();
    void Resume();
    bool IsPaused() const { return paused; }

    void Awake() override;

private:
    bool paused = false;
};

}  // namespace App
