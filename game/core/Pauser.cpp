/*
 * Drives pausing through the world's time scale and the panels manager looked up in Awake. The
 * paused flag guards Pause, whereas Resume has no guard and sets the time scale to 1 whenever it
 * is called. Without a manager both still change the time scale and the shared panel.
 */
#include "game/core/Pauser.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/panels/PanelsManager.h"

namespace App {

void Pauser::Awake() { panelsManager.Reset(ServiceLocator::Get<GUI::PanelsManager>()); }

void Pauser::Pause() {
    if (endGame || paused) return;
    paused = true;
    GUI::PanelsManager* panels = panelsManager.Get();
    // Read before ShowPanel, which changes the active panel.
    previousPanel = panels ? panels->ActivePanelType() : GUI::PanelType::Unknown;
    if (panels) panels->ShowPanel(GUI::PanelType::Pause);
    // After the switch: the panel left (the map) puts back its own time scale as it goes.
    GetWorld().GetTime().SetTimeScale(PausedTimeScale);
    if (Engine::GameObject* shared = SharedPanel.Get()) shared->SetActive(false);
}

void Pauser::Resume() {
    paused = false;
    GetWorld().GetTime().SetTimeScale(1.0f);
    if (GUI::PanelsManager* panels = panelsManager.Get(); panels && previousPanel != GUI::PanelType::Unknown)
        panels->ShowPanel(previousPanel);
    // Cleared so that a second Resume does not bring up an old panel.
    previousPanel = GUI::PanelType::Unknown;
    if (Engine::GameObject* shared = SharedPanel.Get()) shared->SetActive(true);
}

}  // namespace App
