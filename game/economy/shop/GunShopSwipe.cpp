/*
 * Slide gestures are passed on to the gun carousel. OnEnable finds a gesture source and subscribes
 * to it, and OnDisable returns the token to that same source.
 */
#include "game/economy/shop/GunShopSwipe.h"

#include "game/core/ServiceLocator.h"
#include "game/economy/GunSliderControl.h"
#include "game/economy/slider/SlideGestureController.h"

namespace App::Shop {

void GunShopSwipe::OnEnable() {
    if (!gestures) gestures.Reset(GetComponent<Slider::SlideGestureController>());
    if (!gestures) gestures.Reset(ServiceLocator::Get<Slider::SlideGestureController>(false));
    if (Slider::SlideGestureController* source = gestures.Get())
        token = source->OnGesture.Subscribe(this, [this](Slider::Gesture gesture) {
            // The slider is read at each gesture, so it may be assigned after OnEnable.
            GunSliderControl* slider = gunSlider.Get();
            if (!slider) return;
            // The directions are crossed because the row follows the finger: sliding left brings
            // in the item on the right.
            if (gesture == Slider::Gesture::SlideLeft) slider->MoveRight();
            else if (gesture == Slider::Gesture::SlideRight) slider->MoveLeft();
        });
}

void GunShopSwipe::OnDisable() {
    if (Slider::SlideGestureController* source = gestures.Get()) source->OnGesture.Unsubscribe(token);
}

}  // namespace App::Shop
