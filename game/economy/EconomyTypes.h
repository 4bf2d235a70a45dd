#pragma once

namespace App::SaveSystem {
// The garages, the clothes shop and the character selection.
void RegisterEconomyTypes();
}  // namespace App::SaveSystem
