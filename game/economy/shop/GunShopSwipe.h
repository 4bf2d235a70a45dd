#pragma once
// Swipes on the gun-shop panel browse the row as its arrows do: a flick to the left shows the next gun, to the
// right the previous one. It listens only while the panel shows, to the gesture controller on its own object (or
// the scene's), on the carousel the shop zone handed over.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Shop::Slider {
class SlideGestureController;
}

namespace App::Shop {

class GunSliderControl;

class GunShopSwipe : public Engine::Behaviour {
public:
    Engine::Ref<GunSliderControl> gunSlider;
    Engine::Ref<Slider::SlideGestureController> gestures;

    void OnEnable() override;
    void OnDisable() override;

private:
    int token = 0;
};

}  // namespace App::Shop
