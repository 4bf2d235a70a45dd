/*
 * Gives each gun kind its text. The strings must stay as they are, because they form part of the
 * save keys.
 */
#include "game/weapons/GunType.h"

namespace App {

std::string GunTypeName(GunType type) {
    switch (type) {
        case GunType::Unknown: return "Unknown";
        case GunType::Pistol: return "Pistol";
        case GunType::Cq16: return "Cq16";
        case GunType::Rpg: return "Rpg";
        case GunType::Revolver: return "Revolver";
        case GunType::Carbine: return "Carbine";
        case GunType::Qk47: return "Qk47";
        case GunType::Minigun: return "Minigun";
        case GunType::Shotgun: return "Shotgun";
        case GunType::Grenade: return "Grenade";
        case GunType::Molotov: return "Molotov";
        case GunType::Flamethrower: return "Flamethrower";
    }
    // A number cast to the type without a matching member, such as 42, ends here and yields "42".
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace App
