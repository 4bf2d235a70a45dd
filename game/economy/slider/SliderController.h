#pragma once
// Drives the touch carousel's row from the finger: while a finger is down the row follows it (half the screen
// width is `gluedSpeed` / 2 items), and when it is lifted a flick moves one item on or back and a slow release
// snaps to the nearest item.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Shop::Slider {

class SliderControl;
class SlideGestureController;
class TouchDistanceController;
enum class Gesture : int32_t;

class SliderController : public Engine::Behaviour {
public:
    float gluedSpeed = 2.0f;
    Engine::Ref<SliderControl> slider;
    Engine::Ref<SlideGestureController> slideGestureController;
    Engine::Ref<TouchDistanceController> touchDistanceController;
    bool glued = false;

    void OnGesture(Gesture gesture);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int gestureToken = 0;
};

}  // namespace App::Shop::Slider
