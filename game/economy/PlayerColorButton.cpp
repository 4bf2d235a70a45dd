#include "game/economy/PlayerColorButton.h"

#include "game/core/ServiceLocator.h"
#include "game/economy/PlayerColorManager.h"
#include "game/player/PlayerModel.h"

namespace App::GUI {

void PlayerColorButton::Press() {
    auto model = ServiceLocator::GetPlayerModel();
    if (auto* colors = model ? model->ColorManager.Get() : nullptr) colors->SetColorIndex(colorIndex);
}

}  // namespace App::GUI
