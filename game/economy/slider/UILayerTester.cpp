/*
 * Answers whether a touch hits the interface by trying a physics ray first and the UI system's own
 * hit test second; either hit is enough.
 */
#include "game/economy/slider/UILayerTester.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiSystem.h"

namespace App::Shop::Slider {

Engine::Vec3 UILayerTester::CalculateRayPosition(const Engine::Touch& touch) const {
    const Engine::Transform* root = uiRootTransform.Get();
    if (!root) return Engine::Vec3(0.0f);
    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    const Engine::Vec3 scale = root->LossyScale();
    // Pixels are measured from the screen's centre, then scaled to the root: 1920 wide, x 1160 and
    // scale 0.01 give (1160 - 960) * 0.01 = 2.
    const float x = (touch.position.x - static_cast<float>(input.ScreenWidth() / 2)) * scale.x;
    const float y = (touch.position.y - static_cast<float>(input.ScreenHeight()) / 2.0f) * scale.y;
    return root->Position() + Engine::Vec3(x, y, -0.5f);
}

bool UILayerTester::CollideWithUI(const Engine::Touch& touch) const {
    // Without a root the ray would start at the world origin, so it is skipped.
    if (uiRootTransform &&
        Engine::Physics::Raycast(CalculateRayPosition(touch), Engine::Math::Forward, RayLength, 1u << UiLayer))
        return true;
    const Engine::UiSystem* ui = GetWorld().GetSystem<Engine::UiSystem>();
    return ui && ui->HitTest(GetWorld(), touch.position) != nullptr;
}

}  // namespace App::Shop::Slider
