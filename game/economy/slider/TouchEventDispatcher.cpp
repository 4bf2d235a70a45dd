/*
 * Each frame goes over the touch list twice: first to release the tracked finger if it ended or
 * was cancelled, then to report its move or to look for a new finger. `isPressed` and `touchId`
 * carry the tracked finger from one frame to the next.
 */
#include "game/economy/slider/TouchEventDispatcher.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/economy/slider/UILayerTester.h"

namespace App::Shop::Slider {

void TouchEventDispatcher::Awake() {
    if (!uiLayerTester) uiLayerTester.Reset(GetComponent<UILayerTester>());
}

void TouchEventDispatcher::Update() {
    const std::vector<Engine::Touch>& touches = GetWorld().Slot<Engine::Input>().Touches();
    // Release comes first, so a finger that begins in the frame the old one lifts can be taken by
    // the loop below.
    if (isPressed) {
        for (const Engine::Touch& touch : touches) {
            if (touch.fingerId != touchId) continue;
            if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) {
                isPressed = false;
                onTouchUp.Invoke(touch);
            }
            break;
        }
    }
    for (const Engine::Touch& touch : touches) {
        if (isPressed) {
            if (touch.fingerId != touchId) continue;
            if (touch.phase == Engine::TouchPhase::Moved) onTouchMove.Invoke(touch);
            if (touch.phase == Engine::TouchPhase::Moved || touch.phase == Engine::TouchPhase::Stationary) break;
            continue;
        }
        if (touch.phase != Engine::TouchPhase::Began) continue;
        // Only this finger is passed over; a later one in the list may still qualify. Without a
        // tester no finger is refused.
        if (const UILayerTester* tester = uiLayerTester.Get(); tester && tester->CollideWithUI(touch)) continue;
        isPressed = true;
        touchId = touch.fingerId;
        onTouchDown.Invoke(touch);
        break;
    }
}

}  // namespace App::Shop::Slider
