/*
 * Opens the map panel from a pointer press or the map control; OnEnable notes the frame so that
 * Update passes over the press that closed the map in that same frame.
 */
#include "game/gui/map/ShowMapButton.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/panels/PanelsManager.h"

namespace App::GUI {

void ShowMapButton::OnEnable() { enabledFrame = GetWorld().GetTime().FrameCount(); }

void ShowMapButton::Update() {
    if (GetWorld().GetTime().FrameCount() != enabledFrame && GetWorld().Slot<Engine::Input>().GetButtonDown(button)) Open();
}

void ShowMapButton::OnPointerDown(const Engine::PointerEvent&) {
    if (IsActiveAndEnabled()) Open();
}

void ShowMapButton::Open() {
    if (PanelsManager* panels = ServiceLocator::Get<PanelsManager>()) panels->ShowPanel(PanelType::Map);
}

}  // namespace App::GUI
