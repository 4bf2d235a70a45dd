/*
 * Moves and zooms the big map's camera from drags, axes, the wheel and held controls. Awake
 * records the camera's starting place, which gives OnEnable its height and Bounded its centre, so
 * it must run before either. Each move passes through Bounded, and a world-wide flag, set by the
 * zoom buttons, stops both Update and OnDrag. A drag rests on the offset and the running sum that
 * OnPointerDown resets.
 */
#include "game/gui/map/MoveMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/gui/HudReport.h"
#include "game/gui/map/MiniMap.h"

namespace App::GUI {

namespace {
struct ZoomFlag {
    bool zoomOn = false;
};
}  // namespace

bool MoveMap::ZoomOn(Engine::World& world) { return world.Slot<ZoomFlag>().zoomOn; }
void MoveMap::SetZoomOn(Engine::World& world, bool value) { world.Slot<ZoomFlag>().zoomOn = value; }

void MoveMap::Awake() {
    HudReport::Add(GetWorld());
    if (const Engine::Camera* camera = bigMapView.Get()) currentStartPosition = camera->GetTransform().Position();
}

void MoveMap::OnEnable() {
    // Set before the early return, so the input context is on even when no player icon is found;
    // OnDisable switches it off again.
    GetWorld().Slot<Engine::Input>().SetContext(Context, true);
    Engine::Camera* camera = bigMapView.Get();
    const MiniMap* map = miniMap.Get();
    const Engine::Transform* icon = map ? map->PlayerIconTransform() : nullptr;
    if (!camera || !icon) return;
    const Engine::Vec3 at = icon->Position();
    camera->GetTransform().SetPosition(Bounded(Engine::Vec3(at.x, currentStartPosition.y, at.z)));
}

void MoveMap::OnDisable() { GetWorld().Slot<Engine::Input>().SetContext(Context, false); }

void MoveMap::Update() {
    Engine::Camera* camera = bigMapView.Get();
    if (!camera || ZoomOn(GetWorld())) return;
    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    // Real time: the map slows the game to a crawl.
    const float dt = GetWorld().GetTime().UnscaledDeltaTime();
    const Engine::Vec2 stick(input.GetAxis("Horizontal"), input.GetAxis("Vertical"));
    if (stick != Engine::Vec2(0.0f)) {
        const float speed = std::abs(camera->OrthographicSize()) * 0.5f;
        const Engine::Vec3 at = camera->GetTransform().Position();
        camera->GetTransform().SetPosition(Bounded(at + Engine::Vec3(stick.x, 0.0f, stick.y) * (speed * dt)));
    }
    float zoom = input.GetAxis("Mouse ScrollWheel") * WheelZoom;
    if (input.GetButton(ZoomInControl)) zoom += KeyZoomSpeed * dt;
    if (input.GetButton(ZoomOutControl)) zoom -= KeyZoomSpeed * dt;
    // Sizes are negative, so the widest is the lower limit: at -100 one wheel notch adds 50,
    // giving -50, and the clamp holds it at -80.
    if (zoom != 0.0f) camera->SetOrthographicSize(std::clamp(camera->OrthographicSize() + zoom, MaxZoomOut, MinZoomIn));
}

void MoveMap::OnPointerDown(const Engine::PointerEvent&) {
    if (!IsActiveAndEnabled()) return;
    if (const Engine::Camera* camera = bigMapView.Get()) offset = camera->GetTransform().Position();
    curScreenPoint = Engine::Vec3(0.0f);
}

void MoveMap::OnDrag(const Engine::PointerEvent& e) {
    if (!IsActiveAndEnabled() || ZoomOn(GetWorld())) return;
    Engine::Camera* camera = bigMapView.Get();
    if (!camera) return;
    // Ten pixels along x move the camera 25 the other way. The sum itself is not bounded: a finger
    // that overshot the edge must come back as far before the map moves.
    curScreenPoint.x -= DragSpeed * e.delta.x * AxisPerPixel;
    curScreenPoint.z -= DragSpeed * e.delta.y * AxisPerPixel;
    camera->GetTransform().SetPosition(Bounded(offset + curScreenPoint));
}

Engine::Vec3 MoveMap::Bounded(const Engine::Vec3& position) const {
    if (dragReach <= 0.0f) return position;
    const Engine::Vec3& c = currentStartPosition;
    return {std::clamp(position.x, c.x - dragReach, c.x + dragReach), position.y,
            std::clamp(position.z, c.z - dragReach, c.z + dragReach)};
}

// Applies no limits; the caller must keep the size in range, as ZoomMapButton does.
void MoveMap::ZoomMap(float value) {
    if (Engine::Camera* camera = bigMapView.Get()) camera->SetOrthographicSize(camera->OrthographicSize() + value);
}

float MoveMap::Size() const {
    const Engine::Camera* camera = bigMapView.Get();
    return camera ? camera->OrthographicSize() : 0.0f;
}

}  // namespace App::GUI
