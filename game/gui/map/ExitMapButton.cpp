/*
 * Closes the big map on a pointer press or the map control; both ways end in Leave, which picks
 * the panel to return to from the state of the game.
 */
#include "game/gui/map/ExitMapButton.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/Pauser.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/VehicleCamera.h"
#include "game/gui/panels/PanelsManager.h"

namespace App::GUI {

void ExitMapButton::OnEnable() { enabledFrame = GetWorld().GetTime().FrameCount(); }

void ExitMapButton::Update() {
    if (GetWorld().GetTime().FrameCount() != enabledFrame && GetWorld().Slot<Engine::Input>().GetButtonDown(button)) Leave();
}

void ExitMapButton::OnPointerDown(const Engine::PointerEvent&) {
    if (IsActiveAndEnabled()) Leave();
}

void ExitMapButton::Leave() {
    PanelsManager* panels = ServiceLocator::Get<PanelsManager>();
    if (!panels) return;
    // Pause is tested first: a game paused in a vehicle may still have the vehicle camera on, and
    // must return to the pause screen, not the vehicle panel.
    if (const Pauser* pauser = ServiceLocator::Get<Pauser>(false); pauser && pauser->IsPaused()) {
        panels->ShowPanel(PanelType::Pause);
        return;
    }
    const Camera::VehicleCamera* vehicleCamera = ServiceLocator::Get<Camera::VehicleCamera>(false);
    panels->ShowPanel(vehicleCamera && vehicleCamera->IsActiveAndEnabled() ? PanelType::Vehicle : PanelType::Game);
}

}  // namespace App::GUI
