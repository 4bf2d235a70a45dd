#pragma once
// Back to the menu: the game runs at full speed again (it may be paused), then the menu scene (build index 1)
// loads behind the loading screen; the pause's native advert goes.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace App::Levels {
class SceneLoadManager;
}

namespace App::GUI {

class MenuSceneButton : public PanelButton {
public:
    static constexpr int MenuSceneIndex = 1;

    Engine::Ref<Levels::SceneLoadManager> sceneLoader;

    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::GUI
