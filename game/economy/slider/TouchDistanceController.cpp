/*
 * Follows the finger through the dispatcher's down, move and up events and reports how far it is
 * from where it went down. The distance is total, not per frame, as SliderController needs it, and
 * lies in screen pixels with z at zero.
 */
#include "game/economy/slider/TouchDistanceController.h"

#include "game/core/ServiceLocator.h"
#include "game/economy/slider/TouchEventDispatcher.h"

namespace App::Shop::Slider {

namespace {
Engine::Vec3 ScreenPoint(const Engine::Touch& touch) { return Engine::Vec3(touch.position.x, touch.position.y, 0.0f); }
}  // namespace

Engine::Vec3 TouchDistanceController::GetDistance() const {
    // The stored points survive the lifting, so touched decides whether they still count.
    return touched ? currentTouchPosition - touchDownPosition : Engine::Vec3(0.0f);
}

void TouchDistanceController::OnEnable() {
    if (!dispatcher) dispatcher.Reset(ServiceLocator::Get<TouchEventDispatcher>());
    TouchEventDispatcher* events = dispatcher.Get();
    if (!events) return;
    downToken = events->onTouchDown.Subscribe(this, [this](const Engine::Touch& touch) {
        touched = true;
        // Both points start equal, so a new touch begins at distance zero instead of with the
        // previous drag's.
        touchDownPosition = currentTouchPosition = ScreenPoint(touch);
    });
    moveToken = events->onTouchMove.Subscribe(this, [this](const Engine::Touch& touch) {
        currentTouchPosition = ScreenPoint(touch);
    });
    upToken = events->onTouchUp.Subscribe(this, [this](const Engine::Touch&) { touched = false; });
}

void TouchDistanceController::OnDisable() {
    if (TouchEventDispatcher* events = dispatcher.Get()) {
        events->onTouchDown.Unsubscribe(downToken);
        events->onTouchMove.Unsubscribe(moveToken);
        events->onTouchUp.Unsubscribe(upToken);
    }
}

}  // namespace App::Shop::Slider
