#pragma once
// The guns the player owns and their ammunition. The character carries one weapon object per gun kind from the
// start; owning a gun only means its save entry is marked bought. While the game runs the weapons' own counters
// are the ammunition; the save entries are a copy, refreshed every 2.4 s (only entries that changed are
// written), at once when a load is collected, and followed back into the weapons whenever an entry is saved by
// anyone (the gun shop). A grenade kind has no weapon object: its count lives in its save entry only.
//
// Every frame it also decides whether the shooting module runs, so that guns, fists, the laser eyes and
// grenades never overlap, and it collects the ammunition pick-ups the character touches.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"
#include "game/weapons/GunLoad.h"

namespace App::SaveSystem {
class PlayerSaveEntity;
class GunSaveEntity;
class AbstractSaveEntity;
}  // namespace App::SaveSystem
namespace App::Player {
class FightController;
class PlayerAnimatorHandler;
class CharacterModesHandler;
}  // namespace App::Player

namespace App::Weapons {

class IWeapon;
class ShotController;
class GrenadeThrowController;

class WeaponInventory : public Engine::Behaviour {
public:
    static constexpr float SaveSynchronizeInterval = 2.4f;
    static constexpr const char* SectionName = "weapons";

    // The weapon is nothing for a grenade kind.
    using GunLoadEvent = Engine::Event<const GunLoad&, IWeapon*>;
    using GunLoadEventHandler = GunLoadEvent::Handler;

    // Plays the pick-up sound (its own clip).
    Engine::Ref<Engine::AudioSource> audioSource;

    // A load was added to a gun already owned / a load made a gun owned.
    GunLoadEvent OnCollectAmmo;
    GunLoadEvent OnCollectWeapon;

    // Adds a bundle of ammunition: to an owned gun's reserve, whole; a gun not owned becomes owned with exactly
    // the load's counters. A grenade kind's count grows by the whole load. The save is written at once. False
    // (and nothing changes) when the character has no weapon of that kind.
    bool AddLoad(const GunLoad& gunLoad);
    // Could this character take the load?
    bool CanTake(const GunLoad& gunLoad) const;
    // Bare hands, first owned gun, next owned gun, ..., last owned gun, bare hands.
    void SwitchGun();
    // The same cycle backwards: bare hands, last owned gun, ..., first owned gun, bare hands.
    void SwitchGunBack();
    // The next grenade kind that has grenades left, wrapping around; Unknown when none has any.
    void SwitchGrenade();
    // Copies a gun's live counters into its entry and saves it when they differ (the shop calls this before
    // adding bought ammunition to the entry).
    void SynchronizeGunSave(SaveSystem::GunSaveEntity& gunSave);

    std::shared_ptr<SaveSystem::PlayerSaveEntity> PlayerSave() const { return playerSave; }

    void Start() override;
    void Update() override;
    void OnTriggerStay(Engine::Collider& other) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ArbitrateModes();
    bool TouchesBody(const Engine::Collider& other) const;
    void SynchronizeGunSave(SaveSystem::GunSaveEntity& gunSave, IWeapon* weapon, bool ownershipChanged);
    void RefreshWeaponFromSave(const SaveSystem::GunSaveEntity& gunSave);
    void OnGunSave(SaveSystem::AbstractSaveEntity& entity);
    IWeapon* WeaponOf(GunType gunType) const;

    Engine::Ref<ShotController> shotController;
    Engine::Ref<Player::FightController> fightController;
    Engine::Ref<GrenadeThrowController> grenadeThrowController;
    Engine::Ref<Player::PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<Player::CharacterModesHandler> characterModesHandler;
    std::shared_ptr<SaveSystem::PlayerSaveEntity> playerSave;
    std::vector<std::pair<std::shared_ptr<SaveSystem::GunSaveEntity>, int>> gunSaveSubscriptions;
    DurationTimer saveSynchronizeTimer;
    std::set<uint64_t> reportedPickUps;  // tagged "GunLoad" without a load, already logged
};

}  // namespace App::Weapons
