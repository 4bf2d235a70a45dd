#pragma once
// Aims and fires the character's current gun.
// This version knows the character's weapon objects and the selected gun; aiming, the torso layer, the hands
// and firing come with the shooting feature.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/ICharacterModule.h"
#include "game/weapons/GunType.h"
#include "game/weapons/IWeapon.h"

namespace App::Weapons {

class ShotController : public Engine::Behaviour, public Player::ICharacterModule {
public:
    // A gun is held.
    bool running = false;
    // The selected gun; Unknown is bare hands. Written by the inventory.
    GunType gunType = GunType::Unknown;

    void Run() override { running = true; }
    bool Running() const override { return running; }
    void Stop() override { running = false; }
    virtual void Control(bool /*attackPressed*/, bool /*attackDownPressed*/) {}

    bool HasGuns() const;
    // The weapon object of that kind below the character, or nothing.
    IWeapon* GetWeapon(GunType type) const;
    IWeapon* GetWeapon() const { return GetWeapon(gunType); }
    // In hierarchy order.
    std::vector<IWeapon*> GetAllWeapons() const;

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<IWeapon>> weapons;
};

}  // namespace App::Weapons
