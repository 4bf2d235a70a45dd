/*
 * Pairs a panel type with a reference to the panels manager, which Awake fills and Press reads;
 * the type is Unknown until set.
 */
#pragma once
// Shows its designer-set panel type.
#include "engine/core/Ref.h"
#include "game/gui/buttons/PanelButton.h"
#include "game/gui/panels/PanelType.h"

namespace App::GUI {

class PanelsManager;

class ShowPanelButton : public PanelButton {
public:
    PanelType panelType = PanelType::Unknown;
    Engine::Ref<PanelsManager> panelsManager;

    void Press() override;

protected:
    void Awake() override;
};

}  // namespace App::GUI
