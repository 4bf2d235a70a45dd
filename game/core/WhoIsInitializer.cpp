/*
 * Hands its own world to WhoIs::Initialize when it awakes.
 */
#include "game/core/WhoIsInitializer.h"

#include "game/core/WhoIs.h"

namespace App {

void WhoIsInitializer::Awake() { WhoIs::Initialize(GetWorld()); }

}  // namespace App
