/*
 * Hands the game scene's index to the scene loader found in Awake; without a loader a press does
 * nothing.
 */
#include "game/gui/buttons/PlayGameButton.h"

#include "game/core/ServiceLocator.h"
#include "game/levels/SceneLoadManager.h"

namespace App::GUI {

void PlayGameButton::Awake() {
    PanelButton::Awake();
    sceneLoader.Reset(ServiceLocator::Get<Levels::SceneLoadManager>());
}

void PlayGameButton::Press() {
    if (Levels::SceneLoadManager* loader = sceneLoader.Get()) loader->PlayLoading(GameSceneIndex);
}

}  // namespace App::GUI
