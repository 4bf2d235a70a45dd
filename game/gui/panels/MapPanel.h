#pragma once
// The big map's panel. Shown, it slows the game to a thousandth and enables the map's dragging; left, it disables
// the dragging and puts back the time scale that was in force when it opened, so a map opened from the pause
// screen leaves the game paused and one opened while playing lets it run at full speed again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gui/panels/AbstractPanel.h"

namespace Engine {
class Camera;
}

namespace App::GUI::Panels {

class MapPanel : public AbstractPanel {
public:
    static constexpr float MapTimeScale = 0.001f;

    // The map's dragging (its own component, enabled only while the map shows); optional.
    Engine::Ref<Engine::Behaviour> moveMap;
    // The big map's top-down camera; optional.
    Engine::Ref<Engine::Camera> bigMapView;

    PanelType GetPanelType() const override { return PanelType::Map; }
    // The big map camera's orthographic size grows by `value`.
    void ZoomMap(float value);
    // The time scale the map will put back when it is left.
    float OpenedTimeScale() const { return openedTimeScale; }

    void OnEnable() override;
    void OnDisable() override;

private:
    float openedTimeScale = 1.0f;
};

}  // namespace App::GUI::Panels
