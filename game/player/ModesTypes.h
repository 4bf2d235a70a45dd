#pragma once
// Registers the character modes and the ragdoll types.
namespace App::Player {
void RegisterModesTypes();
}
