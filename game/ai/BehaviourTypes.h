#pragma once
// Registers the pedestrians' arbiter and behaviour modules with the engine's type registry.

namespace App::AI {
void RegisterBehaviourTypes();
}
