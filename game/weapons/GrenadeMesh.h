#pragma once
// Marks a hand-held grenade model below the character: which grenade kind it shows.
#include "engine/core/Component.h"
#include "game/weapons/GunType.h"

namespace App::Weapons {

class GrenadeMesh : public Engine::Behaviour {
public:
    GunType grenadeType = GunType::Unknown;
};

}  // namespace App::Weapons
