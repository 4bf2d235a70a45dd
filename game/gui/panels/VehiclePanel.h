#pragma once
// The driving panel of cars and motorbikes: the vehicle button, the mini-map, the pause button and the mission
// text. Its own attack button (the fire truck's water cannon) shows exactly while the player drives the fire truck.
#include "engine/core/Ref.h"
#include "game/gui/panels/AbstractPanel.h"

namespace App::GUI::Panels {

class VehiclePanel : public AbstractPanel {
public:
    Engine::Ref<Engine::GameObject> attackButton;

    PanelType GetPanelType() const override { return PanelType::Vehicle; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace App::GUI::Panels
