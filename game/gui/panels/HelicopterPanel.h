#pragma once
// The helicopter's cockpit panel: the mini-map, the pause button, the flying stick and the cross-hair; the shared
// vehicle button (to land and get out) shows exactly while the player's helicopter driver can land, so never during
// the take-off climb, a landing under way, or more than the landing reach above the ground.
#include "engine/core/Ref.h"
#include "game/gui/panels/AbstractPanel.h"

namespace App::Vehicles {
class HelicopterDriver;
}

namespace App::GUI::Panels {

class HelicopterPanel : public AbstractPanel {
public:
    Engine::Ref<Vehicles::HelicopterDriver> helicopterDriver;

    PanelType GetPanelType() const override { return PanelType::Helicopter; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace App::GUI::Panels
