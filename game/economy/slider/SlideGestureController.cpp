/*
 * Keeps the sideways speed of the finger's latest move and, on lifting, compares it with
 * minimalSpeed to send one gesture. Subscriptions last from OnEnable to OnDisable.
 */
#include "game/economy/slider/SlideGestureController.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/slider/TouchEventDispatcher.h"

namespace App::Shop::Slider {

void SlideGestureController::OnEnable() {
    if (!dispatcher) dispatcher.Reset(ServiceLocator::Get<TouchEventDispatcher>());
    TouchEventDispatcher* events = dispatcher.Get();
    if (!events) return;
    moveToken = events->onTouchMove.Subscribe(this, [this](const Engine::Touch& touch) {
        Engine::World& world = GetWorld();
        const float dt = world.GetTime().DeltaTime();
        const float density = world.Slot<Engine::Input>().ScreenDensity();
        // Pixels per second divided by dots per inch: 20 pixels in 0.02 s at 160 dpi is 6.25
        // inches per second, a right slide at the default threshold. A zero frame time keeps the
        // previous speed.
        if (dt > 0.0f) lastSpeed = touch.deltaPosition.x / dt / (density > 0.0f ? density : FallbackDpi);
    });
    upToken = events->onTouchUp.Subscribe(this, [this](const Engine::Touch&) {
        const Gesture gesture = lastSpeed >= minimalSpeed    ? Gesture::SlideRight
                                : lastSpeed <= -minimalSpeed ? Gesture::SlideLeft
                                                             : Gesture::Stay;
        // Cleared so that a following tap without a move counts as Stay.
        lastSpeed = 0.0f;
        OnGesture.Invoke(gesture);
    });
}

void SlideGestureController::OnDisable() {
    if (TouchEventDispatcher* events = dispatcher.Get()) {
        events->onTouchMove.Unsubscribe(moveToken);
        events->onTouchUp.Unsubscribe(upToken);
    }
    lastSpeed = 0.0f;
}

}  // namespace App::Shop::Slider
