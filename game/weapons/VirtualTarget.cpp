/*
 * Casts a ray from the camera through the cross-hair's screen point and moves this object to where
 * it ends. Start looks the cross-hair and the camera up once by tag; each Aim then lays the
 * cross-hair out for the current screen size, casts, and records the outcome. Without a camera or
 * a physics world Aim returns early, and the last position and outcome stay.
 */
#include "game/weapons/VirtualTarget.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Layers.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"

namespace App::Weapons {

namespace {
// Only these layers stop the ray; anything on another layer is aimed through.
constexpr uint32_t AimMask = Layers::Mask(Layers::Default) | Layers::Mask(Layers::Impact) |
                             Layers::Mask(Layers::Enemy) | Layers::Mask(Layers::Climbable) |
                             Layers::Mask(Layers::Ground);
}  // namespace

void VirtualTarget::Start() {
    if (Engine::GameObject* mark = ServiceLocator::GetTaggedObject(Tags::CrossHair, false))
        crossHair.Reset(&mark->GetTransform());
    if (Engine::GameObject* main = ServiceLocator::GetTaggedObject(Tags::MainCamera))
        camera.Reset(main->GetComponent<Engine::Camera>());
}

Engine::Vec2 VirtualTarget::CrossHairScreenPoint(int width, int height) const {
    const Engine::Vec2 centre(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    Engine::Transform* mark = crossHair.Get();
    if (!mark) return centre;
    // Lay the widget out from its canvas down, as the widget kit does.
    std::vector<const Engine::RectTransform*> chain;
    const Engine::Canvas* canvas = nullptr;
    // Climbs to the nearest canvas, collecting rectangles innermost first. An ancestor without a
    // rectangle, or no canvas at all, gives the screen's centre.
    for (Engine::Transform* t = mark; t; t = t->Parent()) {
        if ((canvas = t->GetGameObject().GetComponent<Engine::Canvas>())) break;
        const auto* rect = t->GetGameObject().GetComponent<Engine::RectTransform>();
        if (!rect) return centre;
        chain.push_back(rect);
    }
    if (!canvas) return centre;
    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    const float scale = canvas->ScaleFor(width, height, input.ScreenDensity());
    Engine::UiRect area{Engine::Vec2(0.0f), Engine::Vec2(static_cast<float>(width), static_cast<float>(height))};
    // Walked in reverse so that each rectangle is laid out within its parent's area, starting from
    // the whole screen.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) area = (*it)->Layout(area, scale);
    return area.Center();
}

void VirtualTarget::Aim() {
    Engine::Camera* view = camera.Get();
    auto* physics = GetWorld().GetSystem<Engine::PhysicsWorld>();
    if (!view || !physics) return;
    int width = 0, height = 0;
    Engine::UiSystem::ScreenSize(GetWorld().Slot<Engine::Input>(), width, height);
    Engine::Vec3 origin, direction;
    view->ScreenPointToRay(CrossHairScreenPoint(width, height), width, height, origin, direction);
    hitting = physics->Raycast(origin, direction, hit, MaxDistance, AimMask, Engine::QueryTriggerInteraction::Ignore);
    // Something struck at 5000 m puts the object at 5000 m, but a miss puts it at only 1000 m, so
    // the distance alone does not tell the two apart; Hitting does.
    GetTransform().SetPosition(hitting ? hit.point : origin + direction * MissDistance);
}

}  // namespace App::Weapons
