/*
 * Keeps the mini-map's icon, view and target arrow in step with the player. Awake creates the
 * player icon and hides the target marks; Start binds to the current character, whose transform
 * then drives LateUpdate. The target calls only switch marks and store the point, while LateUpdate
 * works out the arrow's angle and visibility. Whether a target exists is read from the active
 * state of the three icons.
 */
#include "game/gui/map/MiniMap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/gui/HudReport.h"

namespace App::GUI {

namespace {

Engine::Vec3 Flat(const Engine::Vec3& v) { return {v.x, 0.0f, v.z}; }

bool Shown(const Engine::Ref<Engine::GameObject>& icon) {
    const Engine::GameObject* go = icon.Get();
    return go && go->ActiveSelf();
}

}  // namespace

void MiniMap::Awake() {
    HudReport::Add(GetWorld());
    if (Engine::GameObject* main = ServiceLocator::GetTaggedObject(Tags::MainCamera)) cameraTransform.Reset(&main->GetTransform());
    if (!playerIconTemplate.id.empty())
        if (auto* assets = GetWorld().GetSystem<Engine::AssetDatabase>())
            if (Engine::GameObject* icon = assets->Instantiate(GetWorld(), playerIconTemplate.id))
                playerIconTransfom.Reset(&icon->GetTransform());
    for (auto* icon : {taxiTargetIcon.Get(), fireTargetIcon.Get(), ambulanceTargetIcon.Get()})
        if (icon) icon->SetActive(false);
    if (Engine::GameObject* arrow = targetCursor.Get()) arrow->SetActive(false);
}

void MiniMap::Start() {
    binding.Bind(*this, [this](Engine::GameObject* character) {
        playerTransform.Reset(character ? &character->GetTransform() : nullptr);
    });
}

void MiniMap::ActivateTargetCursor(const Engine::Vec3& point, TargetCursorType type) {
    // Clears the earlier mark first, since the new target may use another icon and the old one
    // would stay on the map.
    DeactivateTargetCursor();
    target = point;
    if (Engine::GameObject* arrow = targetCursor.Get()) arrow->SetActive(true);
    Engine::GameObject* icon = type == TargetCursorType::Fire        ? fireTargetIcon.Get()
                               : type == TargetCursorType::Ambulance ? ambulanceTargetIcon.Get()
                                                                     : taxiTargetIcon.Get();
    if (!icon) return;
    Engine::Transform& t = icon->GetTransform();
    t.SetPosition(Engine::Vec3(point.x, t.Position().y, point.z));
    icon->SetActive(true);
}

void MiniMap::DeactivateTargetCursor() {
    Engine::GameObject* arrow = targetCursor.Get();
    if (!arrow) return;
    arrow->SetActive(false);
    for (auto* icon : {taxiTargetIcon.Get(), fireTargetIcon.Get(), ambulanceTargetIcon.Get()})
        if (icon) icon->SetActive(false);
}

bool MiniMap::HasTarget() const { return Shown(taxiTargetIcon) || Shown(fireTargetIcon) || Shown(ambulanceTargetIcon); }

bool MiniMap::ArrowShown() const { return Shown(targetCursor); }

float MiniMap::ArrowAngle() const {
    const Engine::GameObject* arrow = targetCursor.Get();
    if (!arrow) return 0.0f;
    const float z = arrow->GetTransform().LocalEulerAngles().z;
    // Folds the angle into the signed range ArrowAngleFor uses: 270 becomes -90, a quarter turn to
    // the right.
    return z > 180.0f ? z - 360.0f : z;
}

float MiniMap::ArrowAngleFor(const Engine::Vec3& d, const Engine::Vec3& cameraForward, const Engine::Vec3& cameraRight) {
    const Engine::Vec3 from = Flat(cameraForward);
    const Engine::Vec3 to = Flat(d);
    const float lengths = glm::length(from) * glm::length(to);
    float e = 0.0f;
    // The length test avoids dividing by zero for a target at the player's spot, and the clamp
    // keeps rounding from handing acos a value beyond 1, which would give NaN.
    if (lengths >= 1e-15f) e = std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * Engine::Math::Rad2Deg;
    // The angle between two vectors has no sign, so the side comes from the right vector: with
    // forward (0, 0, 1) and right (1, 0, 0), a target at (10, 0, 0) gives 90, then -90.
    return glm::dot(to, cameraRight) >= 0.0f ? -e : e;
}

void MiniMap::LateUpdate() {
    const Engine::Transform* player = playerTransform.Get();
    const Engine::Transform* plane = mapPlaneTransform.Get();
    if (!player || !plane) return;
    const Engine::Vec3 at = player->Position();
    const float planeHeight = plane->Position().y;
    if (Engine::Transform* icon = playerIconTransfom.Get())
        icon->SetPositionAndRotation(Engine::Vec3(at.x, planeHeight + IconHeight, at.z),
                                     Engine::Math::Euler(90.0f, Engine::Math::Yaw(player->Rotation()), 0.0f));
    const Engine::Transform* view = cameraTransform.Get();
    // The extra 180° cancels the turn that the negative orthographic size gives the picture.
    if (Engine::Transform* mapView = miniMapViewTransform.Get(); mapView && view)
        mapView->SetPositionAndRotation(Engine::Vec3(at.x, planeHeight + ViewHeight, at.z),
                                        Engine::Math::Euler(90.0f, Engine::Math::Yaw(view->Rotation()) + 180.0f, 0.0f));
    // Without this exit the stored point of a past target could switch the arrow on again.
    if (!HasTarget()) return;
    Engine::GameObject* arrow = targetCursor.Get();
    const Engine::Camera* camera = miniMapCamera.Get();
    if (!arrow || !camera || !view) return;
    const Engine::Vec3 d = Flat(target - at);
    // With a size of -50, a target 48 away gives 50.4 and shows the arrow, one 47 away gives 49.35
    // and hides it.
    arrow->SetActive(glm::length(d) * ArrowMargin > std::fabs(camera->OrthographicSize()));
    arrow->GetTransform().SetLocalEulerAngles(Engine::Vec3(0.0f, 0.0f, ArrowAngleFor(d, view->Forward(), view->Right())));
}

}  // namespace App::GUI
