#pragma once
// The gun-shop panel's arrows: one item left or right along the carousel the shop zone handed over.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"

namespace App::Shop {

class GunSliderControl;

enum class SlideGunShopDirection : int32_t { Left = 0, Right = 1 };

class SlideGunShopButton : public GUI::PanelButton {
public:
    SlideGunShopDirection direction = SlideGunShopDirection::Left;
    Engine::Ref<GunSliderControl> gunSlider;

    void Press() override;
};

}  // namespace App::Shop
