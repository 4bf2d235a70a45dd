#pragma once
// Enters the gun shop: the camera flies to the shop's row of guns, the gun-shop panel shows, and the advertising
// layer is asked for its native advert of the other kind.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace App::Camera {
class CameraManager;
}
namespace App::Shop {
class GunSliderControl;
}

namespace App::GUI {

class PanelsManager;

class GunShopButton : public PanelButton {
public:
    Engine::Ref<Shop::GunSliderControl> gunSlider;
    Engine::Ref<Camera::CameraManager> cameraManager;
    Engine::Ref<PanelsManager> panelsManager;

    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::GUI
