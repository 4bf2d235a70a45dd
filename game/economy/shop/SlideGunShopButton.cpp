/*
 * Moves the carousel one item per press; any direction other than Left counts as right.
 */
#include "game/economy/shop/SlideGunShopButton.h"

#include "game/economy/GunSliderControl.h"

namespace App::Shop {

void SlideGunShopButton::Press() {
    GunSliderControl* slider = gunSlider.Get();
    if (!slider) return;
    if (direction == SlideGunShopDirection::Left) slider->MoveLeft();
    else slider->MoveRight();
}

}  // namespace App::Shop
