#pragma once
// Registers the player character's component and data types.
namespace App::Player {
void RegisterPlayerTypes();
}
