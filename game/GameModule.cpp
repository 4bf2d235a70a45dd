#include "game/GameModule.h"

#include "game/core/CoreTypes.h"
#include "game/player/ControllerTypes.h"
#include "game/player/PlayerTypes.h"

namespace App {
void RegisterGameTypes() {
    RegisterCoreGameTypes();
    Player::RegisterPlayerTypes();
    Player::RegisterControllerTypes();
}
}  // namespace App
