/*
 * Runs the player's death and arrest through two timers to one respawn. A death event starts the
 * first timer; when that is done, Update shows the death panel, stops time and starts the second,
 * which an arrest starts directly. Respawn then picks the place by the busted flag, moves and
 * resets the character and clears the pending state. deathPending spans the time from the death
 * event to the respawn or revive, and is how Update recognises a revive.
 */
#include "game/spawn/PlayerRespawner.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/physics/Rigidbody.h"
#include "game/ads/IAdvertising.h"
#include "game/ai/CrimeManager.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/PlayerModel.h"
#include "game/spawn/Resetor.h"

namespace App::Spawn {

void PlayerRespawner::Awake() {
    Engine::RunReport::AddSection(GetWorld(), SectionName, &PlayerRespawner::Build);
    if (Engine::GameObject* spot = ServiceLocator::GetTaggedObject(Tags::HospitalSpawnPosition))
        hospitalRespawnPosition.Reset(&spot->GetTransform());
    if (Engine::GameObject* spot = ServiceLocator::GetTaggedObject(Tags::PoliceSpawnPosition))
        policeRespawnPosition.Reset(&spot->GetTransform());
    panelsManager.Reset(ServiceLocator::Get<GUI::PanelsManager>());
    crimeManager.Reset(ServiceLocator::Get<AI::CrimeManager>());
    advertisement.Reset(Ads::IAdvertising::Find(GetWorld()));
    playerModel = ServiceLocator::GetPlayerModel();
    Engine::GameObject* character = playerModel ? playerModel->CharacterObject.Get() : nullptr;
    if (!character) character = ServiceLocator::GetTaggedObject(Tags::Player);
    // Both event handlers capture this component, so their tokens are kept for OnDestroy to
    // unsubscribe; the model is shared and may live longer.
    if (playerModel)
        switchToken = playerModel->OnSwitch.Subscribe(this, [this](Player::PlayerModel*) {
            if (Engine::GameObject* next = playerModel->CharacterObject.Get()) Follow(next);
        });
    Follow(character);
}

void PlayerRespawner::OnDestroy() {
    if (Health* h = health.Get()) h->OnDie.Unsubscribe(dieToken);
    if (playerModel) playerModel->OnSwitch.Unsubscribe(switchToken);
}

void PlayerRespawner::Follow(Engine::GameObject* character) {
    // The same character again keeps its single death subscription and the references already
    // looked up.
    if (character == player.Get()) return;
    // Must come before health is replaced: dieToken belongs to the old character's Health, and its
    // later death would otherwise still start a respawn here.
    if (Health* h = health.Get()) h->OnDie.Unsubscribe(dieToken);
    player.Reset(character);
    health.Reset(character ? GetComponentSafe<Health>(*character) : nullptr);
    animatorHandler.Reset(character ? GetComponentSafe<Player::PlayerAnimatorHandler>(*character) : nullptr);
    playeResetor.Reset(character ? GetComponentSafe<Resetor>(*character) : nullptr);
    if (Health* h = health.Get()) dieToken = h->OnDie.Subscribe(this, [this] { OnDie(); });
}

void PlayerRespawner::OnDie() {
    showDeathScreenTimer.Run(ShowDeathScreenDelay);
    deathPending = true;
}

// Stops both timers, since the revive can come before or after the death screen. Panel and time
// scale are touched only if the death panel is showing; before that, time was not stopped from
// here.
void PlayerRespawner::CancelDeath() {
    deathPending = false;
    showDeathScreenTimer.Stop();
    respawnTimer.Stop();
    GUI::PanelsManager* panels = panelsManager.Get();
    if (!panels || !panels->CompareActivePanel(GUI::PanelType::Dead)) return;
    panels->ShowPanel(GUI::PanelType::Game);
    GetWorld().GetTime().SetTimeScale(1.0f);
}

void PlayerRespawner::Update() {
    AI::CrimeManager* crime = crimeManager.Get();
    // Brought back to life where it fell (a revive) before the respawn: it stays there.
    if (Health* h = health.Get(); deathPending && h && !h->Dead() && !(crime && crime->Busted)) CancelDeath();
    // The Running test keeps the delay from being restarted each frame while the flag stays set.
    if (crime && crime->Busted && !respawnTimer.Running()) respawnTimer.Run(RespawnDelay);
    if (showDeathScreenTimer.Done()) {
        showDeathScreenTimer.Stop();
        respawnTimer.Run(RespawnDelay);
        if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(GUI::PanelType::Dead);
        GetWorld().GetTime().SetTimeScale(0.0f);
    }
    if (respawnTimer.Done()) {
        respawnTimer.Stop();
        Respawn();
    }
}

void PlayerRespawner::Respawn() {
    AI::CrimeManager* crime = crimeManager.Get();
    // Read once, before the flag is cleared below, because it still chooses the place and the
    // counter.
    const bool busted = crime && crime->Busted;
    AdvertisementStep();
    // Left set, the flag would make Update start another respawn timer.
    if (busted) crime->SetBusted(false);
    const Engine::Transform* spot = busted ? policeRespawnPosition.Get() : hospitalRespawnPosition.Get();
    if (spot) MovePlayer(*spot);
    if (Resetor* resetor = playeResetor.Get()) resetor->ResetStates();
    if (crime) crime->ResetStates();
    // A death screen still to come belongs to the life that just ended.
    showDeathScreenTimer.Stop();
    // Health is restored by now in the usual case; a flag still set would make the next Update
    // take this respawn for a revive.
    deathPending = false;
    ++respawns;
    // The conditional yields the counter itself, so exactly one of the two grows and together they
    // add up to respawns.
    ++(busted ? policeRespawns : hospitalRespawns);
    if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(GUI::PanelType::Game);
    // Raised last, so listeners find the player already moved and reset and the game panel
    // requested.
    AfterRespawn.Invoke();
}

void PlayerRespawner::MovePlayer(const Engine::Transform& spot) {
    Engine::GameObject* character = player.Get();
    if (!character) return;
    // The spot's facing too: the designer turns it toward the street.
    character->GetTransform().SetPositionAndRotation(spot.Position(), spot.Rotation());
    // Pose and both velocities are set on the body too, so a fall or tumble from before the
    // respawn does not continue at the new place.
    if (auto* body = character->GetComponent<Engine::Rigidbody>()) {
        body->SetPosition(spot.Position());
        body->SetRotation(spot.Rotation());
        body->SetVelocity(Engine::Vec3(0.0f));
        body->SetAngularVelocity(Engine::Vec3(0.0f));
    }
}

void PlayerRespawner::AdvertisementStep() {
    // The 2nd, 4th, 6th ... respawn shows one; without the layer the count only grows.
    const int before = reklamaCount++;
    Ads::IAdvertising* ads = advertisement.Get();
    if (before != 1 || !ads) return;
    ads->ShowAdvertisement();
    reklamaCount = 0;
}

// Static, so it looks the respawner up when the report is built; with none in the world the
// section says only that it is absent.
nlohmann::json PlayerRespawner::Build(Engine::World& world) {
    auto* respawner = world.FindObjectOfType<PlayerRespawner>();
    if (!respawner) return nlohmann::json{{"present", false}};
    return nlohmann::json{{"present", true},
                          {"respawns", respawner->respawns},
                          {"hospital", respawner->hospitalRespawns},
                          {"police", respawner->policeRespawns},
                          {"deathScreenPending", respawner->showDeathScreenTimer.Running()},
                          {"respawnPending", respawner->respawnTimer.Running()}};
}

}  // namespace App::Spawn
