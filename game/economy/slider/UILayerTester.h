#pragma once
// Tells whether a touch lands on the interface, so that a finger on a button does not drag the carousel. Widgets
// of the older kit stand in the world as colliders on the interface layer in front of `uiRootTransform`: a short
// ray from the touch's point on that root finds them. The widgets of the current kit are asked directly.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace Engine {
class Transform;
}

namespace App::Shop::Slider {

class UILayerTester : public Engine::Behaviour {
public:
    static constexpr int UiLayer = 5;
    static constexpr float RayLength = 1.0f;

    Engine::Ref<Engine::Transform> uiRootTransform;

    bool CollideWithUI(const Engine::Touch& touch) const;
    // Where the ray for the touch starts, on the interface root.
    Engine::Vec3 CalculateRayPosition(const Engine::Touch& touch) const;
};

}  // namespace App::Shop::Slider
