/*
 * Keeps the weapon objects' ammunition in step with the save, takes pick-ups, cycles the selection
 * and decides each frame whether the gun module may run. During play a gun's counters live in its
 * weapon object and are copied to the save at intervals and after a pick-up; an entry's save event
 * copies them back. Grenades have no weapon object, so their entry holds the count itself.
 * Switching guns only writes the selection, which ArbitrateModes acts on at the next Update.
 */
#include "game/weapons/WeaponInventory.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/physics/Collider.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/economy/GunSaveEntity.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/player/CharacterMode.h"
#include "game/player/CharacterModesHandler.h"
#include "game/player/FightController.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/weapons/CollectableGunLoad.h"
#include "game/weapons/GrenadeThrowController.h"
#include "game/weapons/IWeapon.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/ShotTally.h"

namespace App::Weapons {

namespace {

nlohmann::json BuildReport(Engine::World& world) {
    // Asked at exit, maybe after a scene change: look the inventory up afresh.
    auto* inventory = world.FindObjectOfType<WeaponInventory>();
    auto save = inventory ? inventory->PlayerSave() : nullptr;
    // Without an inventory or a save the section holds nothing but this flag, so readers must
    // check it before the other keys.
    if (!save) return nlohmann::json{{"present", false}};
    nlohmann::json out{{"present", true}};
    const auto* shot = inventory->GetComponent<ShotController>();
    const GunType selected = shot ? shot->gunType : GunType::Unknown;
    out["selectedGun"] = GunTypeName(selected);
    // The two counters are left out when no weapon object matches the selection, as with bare
    // hands.
    if (const IWeapon* weapon = shot ? shot->GetWeapon(selected) : nullptr) {
        out["magazine"] = weapon->GetAmmo();
        out["reserve"] = weapon->GetAmmoReserve();
    }
    const auto* thrower = inventory->GetComponent<GrenadeThrowController>();
    out["selectedGrenade"] = GunTypeName(thrower ? thrower->grenadeType : GunType::Unknown);
    if (thrower)
        out["grenadesThrown"] = {{"Grenade", thrower->Thrown(GunType::Grenade)}, {"Molotov", thrower->Thrown(GunType::Molotov)}};
    nlohmann::json owned = nlohmann::json::array();
    nlohmann::json grenades = nlohmann::json::object();
    // A grenade kind is listed with its count even at zero; a gun is listed only once it is owned.
    for (const auto& [type, entry] : save->Guns()) {
        if (entry->IsGrenade()) grenades[GunTypeName(type)] = entry->ammo;
        else if (entry->buyed) owned.push_back(GunTypeName(type));
    }
    out["ownedGuns"] = owned;
    out["grenades"] = grenades;
    const ShotTally& tally = ShotTally::Of(world);
    out["shotsFired"] = tally.shotsFired;
    out["hitsLanded"] = tally.hitsLanded;
    return out;
}

}  // namespace

void WeaponInventory::Awake() {
    shotController.Reset(GetComponentSafe<ShotController>(*this));
    fightController.Reset(GetComponentSafe<Player::FightController>(*this));
    grenadeThrowController.Reset(GetComponentSafe<GrenadeThrowController>(*this));
    animatorHandler.Reset(GetComponentSafe<Player::PlayerAnimatorHandler>(*this));
    characterModesHandler.Reset(GetComponentSafe<Player::CharacterModesHandler>(*this));
    // The save may be absent; playerSave then stays null, which is why the methods below test it.
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>(true)) playerSave = saves->PlayerSave();
    if (playerSave) {
        for (const auto& [type, entry] : playerSave->Guns()) {
            const int token = entry->OnSave.Subscribe(this, [this](SaveSystem::AbstractSaveEntity& e) { OnGunSave(e); });
            // The entry is kept beside its token so that OnDestroy can unsubscribe from exactly
            // the entries subscribed to here, without walking the save again.
            gunSaveSubscriptions.emplace_back(entry, token);
        }
    }
    // The callback captures nothing and works from the world it is given, so it does not depend on
    // this object still being alive.
    Engine::RunReport::AddSection(GetWorld(), SectionName, [](Engine::World& world) { return BuildReport(world); });
}

void WeaponInventory::OnDestroy() {
    for (auto& [entry, token] : gunSaveSubscriptions) entry->OnSave.Unsubscribe(token);
    gunSaveSubscriptions.clear();
}

void WeaponInventory::Start() {
    // The weapons start with the stored counters.
    if (playerSave)
        for (const auto& [type, entry] : playerSave->Guns())
            if (!entry->IsGrenade()) RefreshWeaponFromSave(*entry);
    saveSynchronizeTimer.Run(SaveSynchronizeInterval);
}

IWeapon* WeaponInventory::WeaponOf(GunType gunType) const {
    const ShotController* shot = shotController.Get();
    return shot ? shot->GetWeapon(gunType) : nullptr;
}

// Refuses in the same cases as AddLoad: no save, no entry of that kind, or a gun without a weapon
// object. OnTriggerStay can therefore ask before it consumes a pick-up, and a refused one stays in
// the world.
bool WeaponInventory::CanTake(const GunLoad& gunLoad) const {
    if (!playerSave) return false;
    const auto& guns = playerSave->Guns();
    for (const auto& [type, entry] : guns)
        if (type == gunLoad.gunType) return entry->IsGrenade() || WeaponOf(type) != nullptr;
    return false;
}

bool WeaponInventory::AddLoad(const GunLoad& gunLoad) {
    if (!playerSave) return false;
    std::shared_ptr<SaveSystem::GunSaveEntity> entry = playerSave->GetGunSave(gunLoad.gunType);
    if (!entry) return false;
    if (entry->IsGrenade()) {
        // No weapon object: the count is the entry's and is written at once, as a throw writes it.
        entry->ammo += gunLoad.GetTotalAmmo();
        entry->Save(true);
        OnCollectAmmo.Invoke(gunLoad, nullptr);
        return true;
    }
    IWeapon* weapon = WeaponOf(gunLoad.gunType);
    if (!weapon) return false;
    // Read before the flag is set below. It decides whether the load replaces the weapon's
    // counters or adds to them, and whether the save is written even if the counters match.
    const bool newlyOwned = !entry->buyed;
    if (newlyOwned) {
        // Ownership is set before the handlers run and before the synchronization, which skips
        // guns that are not owned. The weapon's old counters are overwritten: a load of 30 and 90
        // sets the magazine to 30 and the reserve to 90.
        entry->buyed = true;
        weapon->SetAmmoReserve(gunLoad.reserveAmmo);
        weapon->SetAmmo(gunLoad.ammo);
        OnCollectWeapon.Invoke(gunLoad, weapon);
    } else {
        // The whole load goes to the reserve and the magazine is left as it is: with 40 in
        // reserve, a load totalling 120 sets the reserve to 160.
        weapon->SetAmmoReserve(weapon->GetAmmoReserve() + gunLoad.GetTotalAmmo());
        OnCollectAmmo.Invoke(gunLoad, weapon);
    }
    // The handlers may have changed things; take the weapon afresh.
    SynchronizeGunSave(*entry, WeaponOf(gunLoad.gunType), newlyOwned);
    return true;
}

void WeaponInventory::SynchronizeGunSave(SaveSystem::GunSaveEntity& gunSave) {
    // A grenade entry is itself the count, so there is no weapon to copy from.
    if (gunSave.IsGrenade()) return;
    SynchronizeGunSave(gunSave, WeaponOf(gunSave.GunType()), false);
}

void WeaponInventory::SynchronizeGunSave(SaveSystem::GunSaveEntity& gunSave, IWeapon* weapon, bool ownershipChanged) {
    if (!weapon || !gunSave.buyed) return;
    const int magazine = weapon->GetAmmo();
    const int reserve = weapon->GetAmmoReserve();
    // A gun just won with the counters it had stored still has its ownership to write.
    if (!ownershipChanged && gunSave.ammo == magazine && gunSave.ammoReserve == reserve) return;
    // Both counters are filled in before Save, because the entry's save event leads to OnGunSave,
    // which writes them back into the weapon. Saving half-way would hand the weapon a stale
    // reserve.
    gunSave.ammo = magazine;
    gunSave.ammoReserve = reserve;
    gunSave.Save(true);
}

void WeaponInventory::RefreshWeaponFromSave(const SaveSystem::GunSaveEntity& gunSave) {
    IWeapon* weapon = WeaponOf(gunSave.GunType());
    if (!weapon) return;
    weapon->SetAmmo(gunSave.ammo);
    weapon->SetAmmoReserve(gunSave.ammoReserve);
}

void WeaponInventory::OnGunSave(SaveSystem::AbstractSaveEntity& entity) {
    auto* gunSave = dynamic_cast<SaveSystem::GunSaveEntity*>(&entity);
    if (gunSave && !gunSave->IsGrenade()) RefreshWeaponFromSave(*gunSave);
}

void WeaponInventory::SwitchGun() {
    ShotController* shot = shotController.Get();
    if (!shot || !playerSave) return;
    const GunType current = shot->gunType;
    GunType choice = GunType::Unknown;
    // Bare hands are one step of the cycle: with guns A and B owned, the order is bare hands, A,
    // B, bare hands. From bare hands the first owned gun is taken at once; otherwise the loop must
    // first pass the current one. If that is the last, or is not owned, the choice stays Unknown.
    bool takeNext = current == GunType::Unknown;
    for (const auto& [type, entry] : playerSave->Guns()) {
        if (!entry->buyed || entry->IsGrenade()) continue;
        if (takeNext) {
            choice = type;
            break;
        }
        if (type == current) takeNext = true;
    }
    shot->gunType = choice;
}

void WeaponInventory::SwitchGunBack() {
    ShotController* shot = shotController.Get();
    if (!shot || !playerSave) return;
    const GunType current = shot->gunType;
    GunType previous = GunType::Unknown;  // the owned gun before the current one in save order
    GunType last = GunType::Unknown;
    bool found = false;
    for (const auto& [type, entry] : playerSave->Guns()) {
        if (!entry->buyed || entry->IsGrenade()) continue;
        if (type == current) {
            found = true;
            // Taken before last moves on; the other way round, previous would be the current gun
            // itself.
            previous = last;
        }
        last = type;
    }
    // With A, B and C owned, C goes back to B, A goes back to bare hands, and bare hands go to C.
    // A current gun that is not owned also leads to C.
    shot->gunType = current == GunType::Unknown || !found ? last : previous;
}

void WeaponInventory::SwitchGrenade() {
    GrenadeThrowController* thrower = grenadeThrowController.Get();
    if (!thrower || !playerSave) return;
    const GunType current = thrower->grenadeType;
    GunType fallback = GunType::Unknown;
    GunType choice = GunType::Unknown;
    // Unlike the guns, grenades have no empty step: past the end the cycle returns to the
    // fallback, the first kind with a count. With only one kind left the selection stays on it,
    // and with none it becomes Unknown. A current kind that has run out is skipped by the loop, so
    // takeNext stays false and the fallback is chosen.
    bool takeNext = current == GunType::Unknown;
    for (const auto& [type, entry] : playerSave->Guns()) {
        // A negative count from a damaged save is no grenade either.
        if (!entry->IsGrenade() || entry->ammo <= 0) continue;
        if (fallback == GunType::Unknown) fallback = type;
        if (takeNext) {
            choice = type;
            break;
        }
        if (type == current) takeNext = true;
    }
    thrower->grenadeType = choice != GunType::Unknown ? choice : fallback;
}

// The checks stand in order of priority: laser eyes, then a throw under way, then the selected
// gun. The first that applies settles the frame. The selection itself is not changed here, so a
// gun put away for the laser eyes comes back once they are done.
void WeaponInventory::ArbitrateModes() {
    ShotController* shot = shotController.Get();
    if (!shot) return;
    Player::PlayerAnimatorHandler* animator = animatorHandler.Get();
    Player::FightController* fight = fightController.Get();
    const bool fighting = animator && animator->Fight();
    // The weight stays above zero while the layer fades, so the gun waits until it has faded out
    // completely.
    if (animator && animator->LaserHandLayerWeight() > 0.0f) {
        // The laser eyes are in use.
        if (shot->Running()) shot->Stop();
        if (fighting && fight) fight->Stop();
        return;
    }
    const GrenadeThrowController* thrower = grenadeThrowController.Get();
    if (thrower && thrower->active) return;  // a throw under way is left alone
    if (shot->gunType != GunType::Unknown) {
        if (fighting && fight) fight->Stop();
        const Player::CharacterModesHandler* modes = characterModesHandler.Get();
        const Player::CharacterMode mode = modes ? modes->GetRunningMode() : Player::CharacterMode::Default;
        // Run is called on every such frame, not just when the selection changes, so it must
        // tolerate repeated calls. In any other mode the module is neither started nor stopped
        // here.
        if (mode == Player::CharacterMode::Default) shot->Run();
    } else if (shot->Running()) {
        shot->Stop();
    }
}

void WeaponInventory::Update() {
    ArbitrateModes();
    // Rounds fired and reloads reach the save through this poll. Guns whose counters have not
    // changed are not written.
    if (saveSynchronizeTimer.Done()) {
        saveSynchronizeTimer.Run(SaveSynchronizeInterval);
        if (playerSave)
            for (const auto& [type, entry] : playerSave->Guns())
                if (!entry->IsGrenade()) SynchronizeGunSave(*entry, WeaponOf(type), false);
    }
    if (GrenadeThrowController* thrower = grenadeThrowController.Get(); thrower && playerSave) {
        // With none selected, the first grenades collected are taken up: otherwise nothing could be thrown (and the
        // grenade bar, which hides its switch without a selection, could not select them) until the next start.
        std::shared_ptr<SaveSystem::GunSaveEntity> entry =
            thrower->grenadeType == GunType::Unknown ? nullptr : playerSave->GetGunSave(thrower->grenadeType);
        // This also covers the last grenade of a kind being thrown: the selection moves to another
        // kind with a count, or to Unknown.
        if (!entry || entry->ammo <= 0) SwitchGrenade();
    }
}

// Compares world-aligned boxes, not the exact shapes, so a pick-up beside a rounded or turned
// collider can count as touched slightly before contact. Boxes must meet on all three axes, and
// sharing a face is enough: 0 to 1 meets 1 to 2.
bool WeaponInventory::TouchesBody(const Engine::Collider& other) const {
    const Engine::Bounds theirs = other.GetBounds();
    for (const Engine::Collider* own : GetGameObject().GetComponents<Engine::Collider>()) {
        // The sensors are triggers, and counting them would defeat the test; a disabled collider
        // is no part of the body either.
        if (own->IsTrigger() || !own->IsEnabled()) continue;
        const Engine::Bounds mine = own->GetBounds();
        if (mine.min.x <= theirs.max.x && theirs.min.x <= mine.max.x && mine.min.y <= theirs.max.y &&
            theirs.min.y <= mine.max.y && mine.min.z <= theirs.max.z && theirs.min.z <= mine.max.z)
            return true;
    }
    return false;
}

void WeaponInventory::OnTriggerStay(Engine::Collider& other) {
    Engine::GameObject& pickUp = other.GetGameObject();
    if (!pickUp.CompareTag(Tags::GunLoad)) return;
    // The character's sensors (the wide vehicle sensor) are triggers of the same body and report what they
    // touch here too: only a pick-up that the body itself reaches is taken.
    if (!TouchesBody(other)) return;
    auto* load = pickUp.GetComponent<CollectableGunLoad>();
    if (!load) {
        // Said once per object: it stays in the trigger step after step.
        if (reportedPickUps.insert(pickUp.GetInstanceID()).second) GetComponentSafe<CollectableGunLoad>(pickUp);
        return;
    }
    // Several of the character's colliders may touch the pick-up in one step, and it is only destroyed at the
    // end of the frame: whoever comes first takes it.
    if (load->Consumed() || !CanTake(load->gunLoad) || !load->TryConsume()) return;
    // Reached only once this call has consumed the pick-up. CanTake had to be asked before that,
    // since consuming a load that is then refused would lose it.
    AddLoad(load->gunLoad);
    GetWorld().Destroy(&pickUp);
    if (Engine::AudioSource* source = audioSource.Get()) source->Play();
}

}  // namespace App::Weapons
