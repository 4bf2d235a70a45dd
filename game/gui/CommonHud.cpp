/*
 * Turns game events into short floating messages. Awake subscribes to the player's save and to
 * character switches, then Follow subscribes to the current character's collector and inventory;
 * every subscription keeps a token so it can be undone. Handlers build the text and pass it to
 * Show, which does nothing without a floating text component.
 */
#include "game/gui/CommonHud.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/NumberFormat.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/player/ItemsCollector.h"
#include "game/player/PlayerModel.h"
#include "game/weapons/GunLoad.h"
#include "game/weapons/IWeapon.h"
#include "game/weapons/WeaponInventory.h"

namespace App::GUI {

void CommonHud::Awake() {
    hudText.Reset(GetComponentSafe<Engine::FloatingText>(*this));
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>()) playerSave = saves->PlayerSave();
    if (playerSave) {
        // The balance is noted before subscribing, so the first save is compared with the starting
        // money and not with zero.
        lastMoney = playerSave->score;
        saveToken = playerSave->OnSave.Subscribe(this, [this](SaveSystem::AbstractSaveEntity& e) { OnPlayerSaved(e); });
    }
    player = ServiceLocator::GetPlayerModel();
    // Without a player model the money messages still work.
    if (!player) return;
    switchToken = player->OnSwitch.Subscribe(this, [this](Player::PlayerModel*) { Follow(player->CharacterObject.Get()); });
    Follow(player->CharacterObject.Get());
}

// The shared pointers keep the save and the model alive until here, so their events can still be
// unsubscribed from.
void CommonHud::OnDestroy() {
    Leave();
    if (playerSave) playerSave->OnSave.Unsubscribe(saveToken);
    if (player) player->OnSwitch.Unsubscribe(switchToken);
}

// The references are cleared after unsubscribing, so a second call finds nothing to undo and stale
// tokens are not used.
void CommonHud::Leave() {
    if (Player::ItemsCollector* c = collector.Get()) {
        c->OnCollectHealBox.Unsubscribe(healBoxToken);
        c->OnCollectArmor.Unsubscribe(armorToken);
    }
    if (Weapons::WeaponInventory* w = inventory.Get()) {
        w->OnCollectWeapon.Unsubscribe(weaponToken);
        w->OnCollectAmmo.Unsubscribe(ammoToken);
    }
    collector.Reset();
    inventory.Reset();
}

// Leaving comes first even for a null character, so no character is subscribed to twice and the
// old one goes quiet.
void CommonHud::Follow(Engine::GameObject* character) {
    Leave();
    if (!character) return;
    if (auto* c = character->GetComponent<Player::ItemsCollector>()) {
        collector.Reset(c);
        healBoxToken = c->OnCollectHealBox.Subscribe(
            this, [this](float amount) { Show("+" + Engine::FormatN0(static_cast<double>(amount)) + " health", Green); });
        armorToken = c->OnCollectArmor.Subscribe(this, [this] { Show("+ armor", Green); });
    }
    if (auto* w = character->GetComponent<Weapons::WeaponInventory>()) {
        inventory.Reset(w);
        weaponToken = w->OnCollectWeapon.Subscribe(this, [this](const Weapons::GunLoad&, Weapons::IWeapon* weapon) {
            if (weapon) Show(weapon->GetGunName(), Green);
        });
        ammoToken = w->OnCollectAmmo.Subscribe(this, [this](const Weapons::GunLoad& load, Weapons::IWeapon* weapon) {
            // Without a weapon the ammo message still appears, just with no gun name, whereas the
            // handler above shows nothing.
            Show("+" + Engine::FormatN0(int64_t{load.GetTotalAmmo()}) + " ammo " + (weapon ? weapon->GetGunName() : std::string()),
                 Green);
        });
    }
}

void CommonHud::OnPlayerSaved(SaveSystem::AbstractSaveEntity&) {
    // A save that leaves the score unchanged is ignored. Going from 500 to 350 gives a difference
    // of -150, shown as "-$150" in white.
    if (!playerSave || playerSave->score == lastMoney) return;
    const int difference = playerSave->score - lastMoney;
    if (difference > 0) Show("+$" + Engine::FormatN0(int64_t{difference}), Green);
    else Show("-$" + Engine::FormatN0(-int64_t{difference}), White);
    // Moved on after the message, so the next save reports only what changed since this one.
    lastMoney = playerSave->score;
}

void CommonHud::Show(const std::string& text, const Engine::Vec4& colour) {
    if (Engine::FloatingText* t = hudText.Get()) t->Add(text, colour, StayTime);
}

}  // namespace App::GUI
