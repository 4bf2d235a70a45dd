#pragma once
// Switches between the panels by type: exactly one panel (with its extra objects) is active at a time, or none
// when no panel has the type asked for; then the shared widgets the active panel does not list are hidden. The
// panels are the ones found under `roots` on creation, inactive ones included, in hierarchy order; a type that
// several panels report shows the first of them. Shows `defaultPanelType` before the first frame. Found through
// the service locator; adds the report's "panels" section (the active panel and the time scale).
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gui/panels/PanelType.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace App::GUI {

class SharedGui;

namespace Panels {
class AbstractPanel;
}

class PanelsManager : public Engine::Behaviour {
public:
    static constexpr const char* ReportSection = "panels";

    std::vector<Engine::Ref<Engine::GameObject>> roots;
    PanelType defaultPanelType = PanelType::Game;
    Engine::Ref<SharedGui> sharedGui;
    std::vector<Engine::Ref<Panels::AbstractPanel>> panels;

    void ShowPanel(PanelType type);
    // The panel the player's situation asks for (getting into or out of a vehicle). Never over the death and
    // busted panels, which stop the game until their own control lets it run; behind a pause it becomes the
    // panel the resume brings back; already shown, nothing changes.
    void ShowPlayPanel(PanelType type);
    // For scene calls: the panel type as a number.
    void ShowPanelNumber(int type) { ShowPanel(static_cast<PanelType>(type)); }
    bool HasPanel(PanelType type) const;
    bool CompareActivePanel(PanelType type) const;
    Panels::AbstractPanel* ActivePanel() const { return activePanel.Get(); }
    // The active panel's type; Unknown when none is active.
    PanelType ActivePanelType() const;

    // {"active": the active panel's type name or null, "timeScale": the engine's time scale}.
    static nlohmann::json Report(Engine::World& world);

    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Panels::AbstractPanel> activePanel;
};

}  // namespace App::GUI
