/*
 * Gives panels their common work: switching their objects on and off and reaching shared widgets
 * through the reference that Awake fills, so a derived Awake must call this one.
 */
#include "game/gui/panels/AbstractPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/SharedGui.h"

namespace App::GUI::Panels {

void AbstractPanel::Awake() { sharedGui.Reset(ServiceLocator::Get<SharedGui>()); }

bool AbstractPanel::ListsSharedGui(SharedGuiType type) const {
    return std::find(sharedGuiTypes.begin(), sharedGuiTypes.end(), type) != sharedGuiTypes.end();
}

void AbstractPanel::SetShown(bool shown) {
    GetGameObject().SetActive(shown);
    for (auto& extra : extraPanels)
        if (Engine::GameObject* go = extra.Get()) go->SetActive(shown);
}

// Does not check the panel's own list; a missing shared GUI or widget is passed over.
void AbstractPanel::SetSharedShown(SharedGuiType type, bool shown) const {
    const SharedGui* shared = sharedGui.Get();
    if (Engine::GameObject* widget = shared ? shared->GetGuiObject(type) : nullptr) widget->SetActive(shown);
}

}  // namespace App::GUI::Panels
