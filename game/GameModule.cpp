#include "game/GameModule.h"

namespace App {
void RegisterGameTypes() {}
}  // namespace App
