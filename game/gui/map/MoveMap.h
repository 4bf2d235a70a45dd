#pragma once
// Drags the big map: on the map's widget, a pointer going down remembers where the big map camera stands, and
// dragging moves the camera against the pointer's movement (25 m per unit of the pointer axes, which count 0.1 per
// pixel), so the map slides along under the finger. Ignored while a zoom button is held. Enabled, the big map
// opens centred on the player icon, at the camera's height at creation. With a `dragReach`, the camera's centre
// stays within that distance (along each axis) of where it stood at creation, over the map, however far the
// finger goes.
// Without a finger: while enabled the input context "Map" is on; the "Horizontal" and "Vertical" axes (the arrow
// keys, WASD, the pad's left stick) move the view at half its height a real second, the "MapZoomIn" and
// "MapZoomOut" controls held zoom at the zoom buttons' pace and the mouse wheel zooms a step a notch, all within
// the same bounds and ignored while a zoom button is held.
// The big map camera works with negative orthographic sizes from MaxZoomOut (widest) to MinZoomIn (closest).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvents.h"

namespace Engine {
class Camera;
}

namespace App::GUI {

class MiniMap;

class MoveMap : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IDragHandler {
public:
    static constexpr float DragSpeed = 25.0f;
    // The pointer axes' units per pixel ("Mouse X", "Mouse Y"), which a finger's drag is counted in too.
    static constexpr float AxisPerPixel = 0.1f;
    static constexpr float MinZoomIn = -80.0f;
    static constexpr float MaxZoomOut = -1000.0f;
    static constexpr const char* Context = "Map";
    static constexpr const char* ZoomInControl = "MapZoomIn";
    static constexpr const char* ZoomOutControl = "MapZoomOut";
    // Size units a real second with a zoom control held (as a zoom button at the map's time scale), and per unit
    // of the "Mouse ScrollWheel" axis (0.1 a notch).
    static constexpr float KeyZoomSpeed = 250.0f;
    static constexpr float WheelZoom = 500.0f;

    Engine::Ref<Engine::Camera> bigMapView;
    Engine::Ref<MiniMap> miniMap;
    float dragReach = 0.0f;  // 0: unbounded
    Engine::Vec3 offset{0.0f};
    Engine::Vec3 currentStartPosition{0.0f};
    Engine::Vec3 curScreenPoint{0.0f};

    // The world-wide flag of the zoom buttons: set while one is held (see ZoomMapButton).
    static bool ZoomOn(Engine::World& world);
    static void SetZoomOn(Engine::World& world, bool value);

    // The big map camera's orthographic size += value.
    void ZoomMap(float value);
    float Size() const;

    // Where the camera may stand: `position` held within the reach.
    Engine::Vec3 Bounded(const Engine::Vec3& position) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const Engine::PointerEvent& e) override;
    void OnDrag(const Engine::PointerEvent& e) override;
};

}  // namespace App::GUI
