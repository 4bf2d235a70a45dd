/*
 * Fetches the panels manager once at Awake and hands it the button's panel type on each press,
 * doing nothing without a manager.
 */
#include "game/gui/buttons/ShowPanelButton.h"

#include "game/core/ServiceLocator.h"
#include "game/gui/panels/PanelsManager.h"

namespace App::GUI {

void ShowPanelButton::Awake() {
    PanelButton::Awake();
    panelsManager.Reset(ServiceLocator::Get<PanelsManager>());
}

void ShowPanelButton::Press() {
    if (PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(panelType);
}

}  // namespace App::GUI
