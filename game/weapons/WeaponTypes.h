#pragma once
namespace App::Weapons {
// Registers the weapons' components and their designer data.
void RegisterWeaponTypes();
}  // namespace App::Weapons
