#pragma once
// A bundle of ammunition for one gun kind: rounds for the magazine and rounds for the reserve. A value.
#include <cstdint>

#include "game/weapons/GunType.h"

namespace Engine {
template <class S>
class StructFields;
}

namespace App::Weapons {

using App::GunType;

struct GunLoad {
    GunType gunType = GunType::Unknown;
    int32_t ammo = 0;
    int32_t reserveAmmo = 0;

    GunLoad() = default;
    GunLoad(GunType gunType, int32_t ammo, int32_t reserveAmmo) : gunType(gunType), ammo(ammo), reserveAmmo(reserveAmmo) {}

    int32_t GetTotalAmmo() const { return ammo + reserveAmmo; }
    bool operator==(const GunLoad&) const = default;

    static void Describe(Engine::StructFields<GunLoad>& f);
};

}  // namespace App::Weapons
