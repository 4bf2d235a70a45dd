#pragma once
// Registers the population AI components with the engine's type registry.

namespace App::AI {
void RegisterAITypes();
}
