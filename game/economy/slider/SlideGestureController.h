#pragma once
// Turns the tracked finger's lifting into a gesture: a flick sideways at `minimalSpeed` inches per second or more
// (measured over its last move) is a slide that way, anything slower a stay. On a screen that does not report its
// density 160 dots per inch are assumed. Found through the service locator.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace App::Shop::Slider {

class TouchEventDispatcher;

enum class Gesture : int32_t { SlideLeft = 0, Stay = 1, SlideRight = 2 };

class SlideGestureController : public Engine::Behaviour {
public:
    static constexpr float FallbackDpi = 160.0f;
    using GestureEvent = Engine::Event<Gesture>;
    using GestureEventHandler = GestureEvent::Handler;

    float minimalSpeed = 5.0f;
    float lastSpeed = 0.0f;
    GestureEvent OnGesture;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<TouchEventDispatcher> dispatcher;
    int moveToken = 0, upToken = 0;
};

}  // namespace App::Shop::Slider
