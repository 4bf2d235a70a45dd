#pragma once
// How far the tracked finger has moved since it came down, in screen pixels. Found through the service locator.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace App::Shop::Slider {

class TouchEventDispatcher;

class TouchDistanceController : public Engine::Behaviour {
public:
    Engine::Vec3 touchDownPosition{0.0f};
    Engine::Vec3 currentTouchPosition{0.0f};
    bool touched = false;

    bool Touched() const { return touched; }
    // Current minus down position while touched, else zero.
    Engine::Vec3 GetDistance() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<TouchEventDispatcher> dispatcher;
    int downToken = 0, moveToken = 0, upToken = 0;
};

}  // namespace App::Shop::Slider
