#pragma once
// The panel of bicycles and gyroboards: the mini-map and the pause button; the shared vehicle button (to get off)
// shows exactly while the bicycle or the gyroboard driver runs.
#include "engine/core/Ref.h"
#include "game/gui/panels/AbstractPanel.h"

namespace App::Vehicles {
class BicycleDriver;
class GyroboardDriver;
}  // namespace App::Vehicles

namespace App::GUI::Panels {

class BicyclePanel : public AbstractPanel {
public:
    Engine::Ref<Vehicles::BicycleDriver> bicycleDriver;
    Engine::Ref<Vehicles::GyroboardDriver> gyroboardDriver;

    PanelType GetPanelType() const override { return PanelType::Bicycle; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace App::GUI::Panels
