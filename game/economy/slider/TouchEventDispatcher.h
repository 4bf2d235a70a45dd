#pragma once
// Follows one finger at a time for the touch carousel: the first finger that comes down outside the interface is
// tracked, its moves are reported, and it is let go when it is lifted or when the system cancels it (a system
// gesture, the app losing focus), so the carousel never stays glued to a finger that is gone. Found through the
// service locator.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace App::Shop::Slider {

class UILayerTester;

class TouchEventDispatcher : public Engine::Behaviour {
public:
    using TouchEvent = Engine::Event<const Engine::Touch&>;
    using TouchEventHandler = TouchEvent::Handler;

    Engine::Ref<UILayerTester> uiLayerTester;
    bool isPressed = false;
    int touchId = 0;
    TouchEvent onTouchDown;
    TouchEvent onTouchMove;
    TouchEvent onTouchUp;

    void Awake() override;
    void Update() override;
};

}  // namespace App::Shop::Slider
