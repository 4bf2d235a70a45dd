#pragma once
// On a grenade kind's thrown template: which kind it is and the icon the grenade button shows.
#include <string>

#include "engine/core/Component.h"
#include "game/weapons/GunType.h"

namespace App::Weapons {

using App::GunType;

class WeaponInfo : public Engine::Behaviour {
public:
    GunType gunType = GunType::Unknown;
    std::string icon;  // sprite id
};

}  // namespace App::Weapons
