#include "game/GameModule.h"

#include "game/core/CoreTypes.h"

namespace App {
void RegisterGameTypes() {
    RegisterCoreGameTypes();
}
}  // namespace App
