#pragma once
// A panel whose type and visible shared widgets are designer data: shown, it switches on every listed shared
// widget the scene has.
#include <vector>

#include "game/gui/panels/AbstractPanel.h"

namespace App::GUI::Panels {

class BasicPanel : public AbstractPanel {
public:
    PanelType panelType = PanelType::Unknown;
    std::vector<SharedGuiType> visibleSharedGuiTypes;

    PanelType GetPanelType() const override { return panelType; }

    void Awake() override;
    void OnEnable() override;
};

}  // namespace App::GUI::Panels
