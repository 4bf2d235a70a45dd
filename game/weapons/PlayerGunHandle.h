#pragma once
// On a vehicle's gun mount: while the vehicle's manager is live and the named touch button is held, turns the
// mount to the cross-hair's aim point and fires the rack's current launcher.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Guns {

class WeaponController;

class PlayerGunHandle : public Engine::Behaviour {
public:
    std::string buttonName = "MiniGunButton";
    Engine::Ref<WeaponController> weaponController;
    // The component that is active and enabled while the player flies the vehicle (its manager).
    Engine::Ref<Engine::Behaviour> helicopterManager;
    Engine::Ref<Engine::Transform> virtualTargetTransform;

    void Update() override;

protected:
    void Awake() override;
};

}  // namespace App::Guns
