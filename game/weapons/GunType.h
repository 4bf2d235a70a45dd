#pragma once
// The game-wide weapon vocabulary; the member names are part of the save keys.
#include <cstdint>
#include <string>

namespace App {

enum class GunType : int32_t {
    Unknown = 0,
    Pistol = 1,
    Cq16 = 2,
    Rpg = 3,
    Revolver = 4,
    Carbine = 5,
    Qk47 = 6,
    Minigun = 7,
    Shotgun = 8,
    Grenade = 9,
    Molotov = 10,
    Flamethrower = 11,
};

// The member name ("Pistol"); the number itself for a value outside the enumeration.
std::string GunTypeName(GunType type);

}  // namespace App
