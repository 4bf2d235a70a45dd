/*
 * Zooms the big map while held, between the pointer's down and up events; ButtonOn drives this
 * button, while the flag in MoveMap stops the map's other movement.
 */
#include "game/gui/map/ZoomMapButton.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/gui/map/MoveMap.h"

namespace App::GUI {

void ZoomMapButton::Release() {
    ButtonOn = false;
    MoveMap::SetZoomOn(GetWorld(), false);
}

// The flag belongs to the world, so disabling a held button must clear it or the map would stay
// blocked.
void ZoomMapButton::OnEnable() { Release(); }
void ZoomMapButton::OnDisable() { Release(); }
void ZoomMapButton::OnPointerUp(const Engine::PointerEvent&) { Release(); }

void ZoomMapButton::OnPointerDown(const Engine::PointerEvent&) {
    if (!IsActiveAndEnabled()) return;
    ButtonOn = true;
    MoveMap::SetZoomOn(GetWorld(), true);
}

void ZoomMapButton::Update() {
    MoveMap* map = moveMap.Get();
    if (!ButtonOn || !map) return;
    const float size = map->Size();
    const float step = GetWorld().GetTime().DeltaTime() * Step * StepScale;
    if (positive) {
        // At 0.000016 s of scaled time the step is 4; from -82 it is cut to 2, landing on -80.
        if (size < MoveMap::MinZoomIn) map->ZoomMap(std::min(step, MoveMap::MinZoomIn - size));
        else ButtonOn = false;  // the drag stays blocked until the finger is lifted
    } else {
        if (size > MoveMap::MaxZoomOut) map->ZoomMap(-std::min(step, size - MoveMap::MaxZoomOut));
        else Release();
    }
}

}  // namespace App::GUI
