#pragma once
// Registers the spawning components with the engine's type registry.

namespace App::Spawn {
void RegisterSpawnTypes();
}
