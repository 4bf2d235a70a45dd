#include "game/gui/buttons/MenuSceneButton.h"

#include "engine/core/World.h"
#include "game/core/ServiceLocator.h"
#include "game/levels/SceneLoadManager.h"

namespace App::GUI {

void MenuSceneButton::Awake() {
    PanelButton::Awake();
    sceneLoader.Reset(ServiceLocator::Get<Levels::SceneLoadManager>());
}

void MenuSceneButton::Press() {
    GetWorld().GetTime().SetTimeScale(1.0f);
    if (Levels::SceneLoadManager* loader = sceneLoader.Get()) loader->PlayLoading(MenuSceneIndex);
}

}  // namespace App::GUI
