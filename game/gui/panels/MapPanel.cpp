/*
 * Swaps the world's time scale and the map's dragging on entry and exit, and zooms the map camera.
 */
#include "game/gui/panels/MapPanel.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace App::GUI::Panels {

void MapPanel::OnEnable() {
    Engine::Time& time = GetWorld().GetTime();
    // Read before the slow-down is set; the other way round, leaving would put back 0.001.
    openedTimeScale = time.TimeScale();
    time.SetTimeScale(MapTimeScale);
    if (Engine::Behaviour* drag = moveMap.Get()) drag->SetEnabled(true);
}

void MapPanel::OnDisable() {
    GetWorld().GetTime().SetTimeScale(openedTimeScale);
    if (Engine::Behaviour* drag = moveMap.Get()) drag->SetEnabled(false);
}

void MapPanel::ZoomMap(float value) {
    // A negative value zooms in: size 50 with -10 becomes 40.
    if (Engine::Camera* camera = bigMapView.Get()) camera->SetOrthographicSize(camera->OrthographicSize() + value);
}

}  // namespace App::GUI::Panels
