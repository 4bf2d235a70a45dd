/*
 * Press leaves the shop in a fixed sequence: it stops the slider, picks the camera by `exitPanel`,
 * shows that panel and hides the native advertisement. Awake looks up the two managers only where
 * the references are unset.
 */
#include "game/economy/shop/ExitShoppingButton.h"

#include "engine/core/World.h"
#include "game/ads/IAdvertising.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/GunSliderControl.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/PanelsManager.h"

namespace App::Shop {

void ExitShoppingButton::Awake() {
    GUI::PanelButton::Awake();
    if (!cameraManager) cameraManager.Reset(ServiceLocator::Get<Camera::CameraManager>());
    if (!panelsManager) panelsManager.Reset(ServiceLocator::Get<GUI::PanelsManager>());
}

void ExitShoppingButton::Press() {
    if (GunSliderControl* slider = sliderControl.Get()) slider->Stop();
    // Each step checks its own reference, so a missing manager skips that step and the rest still
    // run.
    if (Camera::CameraManager* cameras = cameraManager.Get()) {
        if (exitPanel == GUI::PanelType::MainMenu) cameras->SetMenuCamera();
        else cameras->SetPlayerCamera();
    }
    if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(exitPanel);
    if (Ads::IAdvertising* ads = Ads::IAdvertising::Find(GetWorld())) ads->HideNative();
}

}  // namespace App::Shop
