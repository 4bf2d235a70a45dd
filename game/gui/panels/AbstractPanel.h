#pragma once
// One screen of the game. The panels manager shows exactly one panel at a time: it activates the panel's object
// and its extra objects and deactivates every other panel's, so a panel's enable and disable hooks are its entry
// and exit actions. `sharedGuiTypes` lists the shared widgets that may stay visible while the panel is shown
// (the rest are hidden by the switch).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gui/panels/PanelType.h"
#include "game/gui/panels/SharedGuiType.h"

namespace Engine {
class GameObject;
}

namespace App::GUI {
class SharedGui;
}

namespace App::GUI::Panels {

class AbstractPanel : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> extraPanels;
    std::vector<SharedGuiType> sharedGuiTypes;
    Engine::Ref<SharedGui> sharedGui;

    virtual PanelType GetPanelType() const = 0;
    bool ListsSharedGui(SharedGuiType type) const;
    // The panel's object and its extra objects on or off.
    void SetShown(bool shown);

    void Awake() override;

protected:
    // Shows or hides the shared widget of that kind, when the scene has one.
    void SetSharedShown(SharedGuiType type, bool shown) const;
};

}  // namespace App::GUI::Panels
