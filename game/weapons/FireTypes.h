#pragma once
namespace App::Weapons {
// Registers what burns and what is thrown: the flamethrower, fire on people and wrecks, skeletons, grenades and
// molotovs, with the effect helpers they use.
void RegisterFireTypes();
}  // namespace App::Weapons
