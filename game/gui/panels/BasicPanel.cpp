/*
 * Copies the designer's list into the one the base class reads, then shows the listed widgets
 * whenever the panel is enabled.
 */
#include "game/gui/panels/BasicPanel.h"

#include <algorithm>

#include "game/gui/SharedGui.h"

namespace App::GUI::Panels {

void BasicPanel::Awake() {
    AbstractPanel::Awake();
    sharedGuiTypes = visibleSharedGuiTypes;
}

void BasicPanel::OnEnable() {
    for (SharedGuiType type : SharedGui::AllTypes)
        if (std::find(visibleSharedGuiTypes.begin(), visibleSharedGuiTypes.end(), type) != visibleSharedGuiTypes.end())
            SetSharedShown(type, true);
}

}  // namespace App::GUI::Panels
