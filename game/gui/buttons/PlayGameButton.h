#pragma once
// Starts loading the game scene (build index 2) behind the loading screen.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace App::Levels {
class SceneLoadManager;
}

namespace App::GUI {

class PlayGameButton : public PanelButton {
public:
    static constexpr int GameSceneIndex = 2;

    Engine::Ref<Levels::SceneLoadManager> sceneLoader;

    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::GUI
