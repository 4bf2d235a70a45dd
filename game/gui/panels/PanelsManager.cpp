/*
 * Collects the panels under the roots and switches between them, hiding the old before showing the
 * new. ShowPanel makes every switch; ShowPlayPanel only puts conditions in front of it, and the
 * queries read the activePanel it leaves behind. Awake must fill the list before Start shows the
 * default panel.
 */
#include "game/gui/panels/PanelsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "game/core/Pauser.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/SharedGui.h"
#include "game/gui/panels/AbstractPanel.h"

namespace App::GUI {

void PanelsManager::Awake() {
    sharedGui.Reset(ServiceLocator::Get<SharedGui>());
    panels.clear();
    for (auto& root : roots) {
        Engine::GameObject* go = root.Get();
        if (!go) continue;
        for (Panels::AbstractPanel* panel : go->GetComponentsInChildren<Panels::AbstractPanel>(true))
            panels.emplace_back(panel);
    }
}

void PanelsManager::Start() {
    // The callback captures nothing and finds the manager anew at each report, so it holds no
    // pointer to this object.
    Engine::RunReport::AddSection(GetWorld(), ReportSection, [](Engine::World& world) { return Report(world); });
    ShowPanel(defaultPanelType);
}

void PanelsManager::ShowPanel(PanelType type) {
    // Cleared first, so that a type without a panel leaves none active instead of the old one.
    activePanel.Reset();
    // Every other panel goes first, so that the exit actions of the old panel run before the entry actions of the
    // new one.
    for (auto& ref : panels)
        if (Panels::AbstractPanel* panel = ref.Get(); panel && panel->GetPanelType() != type) panel->SetShown(false);
    for (auto& ref : panels) {
        Panels::AbstractPanel* panel = ref.Get();
        if (!panel || panel->GetPanelType() != type) continue;
        activePanel.Reset(panel);
        panel->SetShown(true);
        break;
    }
    // Comes last because it needs the new active panel; it gets null when no panel matched.
    if (SharedGui* shared = sharedGui.Get()) shared->Fix(activePanel.Get());
}

void PanelsManager::ShowPlayPanel(PanelType type) {
    if (CompareActivePanel(PanelType::Dead) || CompareActivePanel(PanelType::Busted)) return;
    // A scene without a pauser counts as not paused.
    if (Pauser* pauser = ServiceLocator::Get<Pauser>(false); pauser && pauser->IsPaused()) {
        pauser->previousPanel = type;
        return;
    }
    if (!CompareActivePanel(type)) ShowPanel(type);
}

bool PanelsManager::HasPanel(PanelType type) const {
    for (auto& ref : panels)
        if (const Panels::AbstractPanel* panel = ref.Get(); panel && panel->GetPanelType() == type) return true;
    return false;
}

bool PanelsManager::CompareActivePanel(PanelType type) const {
    const Panels::AbstractPanel* panel = activePanel.Get();
    // With no active panel this is false even for Unknown, whereas ActivePanelType then answers
    // Unknown.
    return panel && panel->GetPanelType() == type;
}

PanelType PanelsManager::ActivePanelType() const {
    const Panels::AbstractPanel* panel = activePanel.Get();
    return panel ? panel->GetPanelType() : PanelType::Unknown;
}

nlohmann::json PanelsManager::Report(Engine::World& world) {
    const PanelsManager* manager = world.FindObjectOfType<PanelsManager>();
    const Panels::AbstractPanel* active = manager ? manager->ActivePanel() : nullptr;
    // A default-built json value is null, so the "active" key is present even without a manager or
    // an active panel.
    return nlohmann::json{{"active", active ? nlohmann::json(PanelTypeName(active->GetPanelType())) : nlohmann::json()},
                          {"timeScale", world.GetTime().TimeScale()}};
}

}  // namespace App::GUI
