/*
 * Opens the gun shop through services found once in Awake, while the advertising layer is looked
 * up at each press. Each step is skipped on its own when its service is missing, so the panel can
 * still show without the gun slider or the camera.
 */
#include "game/gui/buttons/GunShopButton.h"

#include "engine/core/World.h"
#include "game/ads/IAdvertising.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/GunSliderControl.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/PanelsManager.h"

namespace App::GUI {

void GunShopButton::Awake() {
    PanelButton::Awake();
    gunSlider.Reset(ServiceLocator::Get<Shop::GunSliderControl>(false));
    cameraManager.Reset(ServiceLocator::Get<Camera::CameraManager>());
    panelsManager.Reset(ServiceLocator::Get<PanelsManager>());
}

void GunShopButton::Press() {
    if (Shop::GunSliderControl* slider = gunSlider.Get()) slider->Run();
    if (Camera::CameraManager* cameras = cameraManager.Get()) cameras->SetGunShopCamera();
    if (PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(PanelType::GunShop);
    if (Ads::IAdvertising* ads = Ads::IAdvertising::Find(GetWorld())) ads->ShowNative(Ads::NativeAdKind::Other);
}

}  // namespace App::GUI
