/*
 * Joins two touch sources to one row: Update polls the drag distance and moves the row with the
 * finger, while the gesture event sent on lifting picks the item to glide to. currentIndex stays
 * fixed during the drag, so the whole distance is measured from the same item.
 */
#include "game/economy/slider/SliderController.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/slider/SlideGestureController.h"
#include "game/economy/slider/SliderControl.h"
#include "game/economy/slider/TouchDistanceController.h"

namespace App::Shop::Slider {

void SliderController::Awake() {
    if (!slider) slider.Reset(GetComponent<SliderControl>());
    if (!slideGestureController) slideGestureController.Reset(ServiceLocator::Get<SlideGestureController>());
    if (!touchDistanceController) touchDistanceController.Reset(ServiceLocator::Get<TouchDistanceController>());
}

void SliderController::OnEnable() {
    if (SlideGestureController* gestures = slideGestureController.Get())
        gestureToken = gestures->OnGesture.Subscribe(this, [this](Gesture gesture) { OnGesture(gesture); });
}

void SliderController::OnDisable() {
    if (SlideGestureController* gestures = slideGestureController.Get()) gestures->OnGesture.Unsubscribe(gestureToken);
}

void SliderController::OnGesture(Gesture gesture) {
    SliderControl* row = slider.Get();
    if (!row) return;
    switch (gesture) {
        // Directions swap here: a finger flicking left pulls the row left, which brings up the
        // item on the right.
        case Gesture::SlideLeft: row->MoveTo(ItemSliderDirection::Right); break;
        case Gesture::Stay: row->MoveTo(ItemSliderDirection::Auto); break;
        case Gesture::SlideRight: row->MoveTo(ItemSliderDirection::Left); break;
    }
}

void SliderController::Update() {
    const TouchDistanceController* touch = touchDistanceController.Get();
    SliderControl* row = slider.Get();
    if (!touch || !row) return;
    const bool touched = touch->Touched();
    if (!glued && touched) {
        glued = true;
        // A glide still running would keep setting the position and pull the row away from the
        // finger.
        row->StopMove();
    }
    if (glued && touched) {
        const int width = GetWorld().Slot<Engine::Input>().ScreenWidth();
        // Dragging 250 pixels right on a 1000 pixel screen at gluedSpeed 2 gives 0.5, half an item
        // back from the current one.
        if (width > 0) row->MoveIndex(touch->GetDistance().x / static_cast<float>(width) * gluedSpeed);
    } else if (glued) {
        glued = false;
    }
}

}  // namespace App::Shop::Slider
