#include "game/gui/buttons/MenuSceneButton.h"

#include "engine/core/World.h"
#include "game/ads/IAdvertising.h"
#include "game/core/ServiceLocator.h"
#include "game/levels/SceneLoadManager.h"

namespace App::GUI {

void MenuSceneButton::Awake() {
    PanelButton::Awake();
    sceneLoader.Reset(ServiceLocator::Get<Levels::SceneLoadManager>());
}

void MenuSceneButton::Press() {
    GetWorld().GetTime().SetTimeScale(1.0f);
    // The advertising layer goes through the load with the music: the pause's native advert must not.
    if (Ads::IAdvertising* ads = Ads::IAdvertising::Find(GetWorld())) ads->HideNative();
    if (Levels::SceneLoadManager* loader = sceneLoader.Get()) loader->PlayLoading(MenuSceneIndex);
}

}  // namespace App::GUI
