#pragma once
// The shooting module of a character (the player and every armed pedestrian): owns the weapon objects below the
// character, shows the selected one, blends the torso's gun-holding layer in and out, puts the hands on the gun
// during the inverse-kinematics pass, turns the character towards the aim point and pulls the trigger.
//
// Which gun is selected is the inventory's business (gunType); whether the module runs is decided by the
// inventory, the player controller and the mode arbiter. Run blends the layer in over layerBlendDuration; Stop
// hides every gun, blends it out and the module switches itself off when the blend is over.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "game/core/DurationTimer.h"
#include "game/player/GunIKMapping.h"
#include "game/player/ICharacterModule.h"
#include "game/weapons/GunType.h"
#include "game/weapons/IWeapon.h"

namespace App::Player {
class GunIKMappingsAsset;
class PlayerAnimatorHandler;
}  // namespace App::Player

namespace App::Weapons {

class ShotController : public Engine::Behaviour, public Player::ICharacterModule {
public:
    // Handed to every launcher as what it locks on to.
    std::vector<std::string> targetTags{"Enemy"};
    float layerBlendDuration = 0.25f;
    // The selected gun; Unknown is bare hands. Written by the inventory.
    GunType gunType = GunType::Unknown;
    // Turn to the cross-hair's aim point and point the muzzle at it when firing.
    bool aimOnVirtualTarget = true;
    Engine::AssetRef<Player::GunIKMappingsAsset> ikMappings;
    // Where the right hand is pulled to; placed per gun from the hand poses.
    Engine::Ref<Engine::Transform> rightHandIkTarget;
    Engine::Ref<Engine::Transform> virtualTarget;
    // The pose last fetched.
    Player::GunIKMapping gunIKMapping;
    bool isPlayer = false;
    // A gun is held.
    bool running = false;
    // Re-fetch the hand pose every frame (while tuning poses).
    bool Debugging = false;

    void Run() override;
    bool Running() const override { return running; }
    void Stop() override;
    // Once per frame: whether the fire button is held and whether it went down this frame.
    virtual void Control(bool attackPressed, bool attackDownPressed);

    bool HasGuns() const;
    // The weapon object of that kind below the character, or nothing.
    IWeapon* GetWeapon(GunType type) const;
    IWeapon* GetWeapon() const { return GetWeapon(gunType); }
    // In hierarchy order.
    std::vector<IWeapon*> GetAllWeapons() const;
    // The kind of each weapon, same order.
    const std::vector<GunType>& GunTypes() const { return gunTypes; }
    float LayerWeight() const;

    void Start() override;
    void Update() override;
    void OnAnimatorIK(int layerIndex) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HideAllWeapons();
    void OnWeaponShot();
    void OnWeaponReload();

    struct WeaponSlot {
        Engine::Ref<IWeapon> weapon;
        int shotToken = 0;
        int reloadToken = 0;
    };
    std::vector<WeaponSlot> weapons;
    std::vector<GunType> gunTypes;
    Engine::Ref<Player::PlayerAnimatorHandler> animatorHandler;
    DurationTimer layerBlendTimer;
};

}  // namespace App::Weapons
