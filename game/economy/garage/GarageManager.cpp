/*
 * Update drives the doors each frame from who is inside and how far away the player is, while the
 * door events move a vehicle between the scene and the save record. Awake resolves the doors
 * before it subscribes to them. OnClosed fills the record and destroys the vehicle; OnStartOpening
 * makes the copy and then empties the record. Both handlers share `garageSave`, which stays null
 * for a bad garage number or when there is no player save. Build reports the garages in the scene
 * beside the records in the save.
 */
#include "game/economy/garage/GarageManager.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/RunReport.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/core/TemplatesContainer.h"
#include "game/economy/GarageSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/economy/VehicleCatalogue.h"
#include "game/economy/VehicleTemplateId.h"
#include "game/economy/garage/GarageDoors.h"
#include "game/economy/garage/GarageInterior.h"
#include "game/player/PlayerModel.h"

namespace App::Garage {

void GarageManager::Awake() {
    // Each garage registers the same static function under the same name, because Build gathers
    // the garages of the whole world itself.
    Engine::RunReport::AddSection(GetWorld(), SectionName, &GarageManager::Build);
    doors.Reset(GetComponentInChildrenSafe<GarageDoors>(*this, true));
    interior.Reset(GetComponentInChildrenSafe<GarageInterior>(*this, true));
    // The number indexes the save's garages directly, so it is checked first: 0 to 3 pass, while
    // -1 or 4 logs the error and leaves `garageSave` null. The message spells the range out and
    // has to change along with GarageCount.
    if (garageNum < 0 || garageNum >= GarageCount) {
        Engine::Log::Error("Garage '" + Name() + "' has the number " + std::to_string(garageNum) +
                           ", which is not one of 0 to 3; it stores nothing.");
    } else if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>()) {
        if (auto player = saves->PlayerSave()) garageSave = player->Garages()[garageNum];
    }
    if (auto* templates = ServiceLocator::Get<TemplatesContainer>()) vehicleCatalogue = templates->vehicleCatalogue.Get();
    playerModel = ServiceLocator::GetPlayerModel();
    if (GarageDoors* d = doors.Get()) {
        openingToken = d->OnStartOpening.Subscribe(this, [this] { OnStartOpening(); });
        closedToken = d->OnClosed.Subscribe(this, [this] { OnClosed(); });
    }
}

void GarageManager::OnDestroy() {
    // The handlers capture `this`, so they must not outlive the manager; the tokens are handed
    // back if the doors can still be reached.
    if (GarageDoors* d = doors.Get()) {
        d->OnStartOpening.Unsubscribe(openingToken);
        d->OnClosed.Unsubscribe(closedToken);
    }
}

// The model's character comes first; the tagged object is the fallback when there is no model or
// its character is not set.
Engine::Transform* GarageManager::PlayerTransform() const {
    Engine::GameObject* character = playerModel ? playerModel->CharacterObject.Get() : nullptr;
    if (!character) character = ServiceLocator::GetTaggedObject("Player", false);
    return character ? &character->GetTransform() : nullptr;
}

bool GarageManager::PlayerAboard(const VehicleTemplateId& vehicle) const {
    const Engine::Transform* player = PlayerTransform();
    // The walk goes from the player up through the parents, so the player counts as aboard at any
    // depth below the vehicle. Without a player the loop does not run and the answer is false.
    for (const Engine::Transform* t = player; t; t = t->Parent())
        if (t == &vehicle.GetTransform()) return true;
    return false;
}

void GarageManager::Update() {
    GarageDoors* d = doors.Get();
    GarageInterior* inside = interior.Get();
    if (!d || !inside) return;
    VehicleTemplateId* vehicle = inside->GetVehicleTemplateId();
    const bool aboard = vehicle && PlayerAboard(*vehicle);
    // Destroying the vehicle here leaves the record untouched; its template id is written only in
    // OnClosed.
    if (d->State() == GarageDoorsState::Closed && vehicle) {
        if (aboard) d->StartOpening();
        else GetWorld().Destroy(&vehicle->GetGameObject());
    }
    // `aboard` is tested beside the player's own mark, so a driver whose character yields no
    // contact of its own still reopens the doors.
    if ((inside->IsPlayerIn() || aboard) && d->State() == GarageDoorsState::Closing) d->SetState(GarageDoorsState::Opening);
    // The comparison is strict: at exactly 20 m the doors stay open, at 20.5 m they close. Without
    // a player they stay open.
    if (d->State() == GarageDoorsState::Opened) {
        const Engine::Transform* player = PlayerTransform();
        if (player && glm::distance(player->Position(), GetTransform().Position()) > CloseDoorsDistance) d->Close();
    }
}

void GarageManager::OnStartOpening() {
    SaveSystem::GarageSaveEntity* record = garageSave.get();
    if (!record || !record->vehicleInside) return;
    Engine::TemplateRef found = vehicleCatalogue ? vehicleCatalogue->Find(record->vehicleTid) : Engine::TemplateRef{};
    if (!found) {
        Engine::Log::Error("Garage '" + Name() + "' holds the vehicle '" + record->vehicleTid +
                           "', which the vehicle catalogue does not know; it stays stored.");
        return;
    }
    // Without a spawn position the copy is made at the garage's own place and rotation.
    const Engine::Transform* spot = vehicleSpawnPosition ? vehicleSpawnPosition.Get() : &GetTransform();
    if (!GetWorld().GetOrAddSystem<Engine::AssetDatabase>().Instantiate(GetWorld(), found, spot->Position(),
                                                                        spot->Rotation()))
        return;
    // The record is emptied only once the copy exists. After a failed lookup or Instantiate the
    // vehicle is still stored, and the next opening tries again.
    record->vehicleInside = false;
    record->vehicleTid.clear();
    record->Save(true);
    ++rebuilt;
}

// A vehicle with the player aboard is left alone here, and Update opens the doors for it. The id
// is copied into the record before the vehicle is destroyed. A record holds one vehicle, so a new
// id replaces the earlier one; without a record the vehicle is removed and not counted as stored.
void GarageManager::OnClosed() {
    GarageInterior* inside = interior.Get();
    VehicleTemplateId* vehicle = inside ? inside->GetVehicleTemplateId() : nullptr;
    if (!vehicle || PlayerAboard(*vehicle)) return;
    if (SaveSystem::GarageSaveEntity* record = garageSave.get()) {
        record->vehicleInside = true;
        record->vehicleTid = vehicle->tid;
        record->Save(true);
        ++stored;
    }
    GetWorld().Destroy(&vehicle->GetGameObject());
}

nlohmann::json GarageManager::Build(Engine::World& world) {
    std::vector<GarageManager*> found = world.FindObjectsOfType<GarageManager>();
    // The stable sort keeps garages that share a number in the order the world returned them.
    std::stable_sort(found.begin(), found.end(),
                     [](const GarageManager* a, const GarageManager* b) { return a->garageNum < b->garageNum; });
    nlohmann::json garages = nlohmann::json::array();
    for (GarageManager* garage : found) {
        const GarageDoors* d = garage->doors.Get();
        const GarageInterior* inside = garage->interior.Get();
        const VehicleTemplateId* standing = inside ? inside->GetVehicleTemplateId() : nullptr;
        // A JSON null under `standingInside` tells an empty garage from a vehicle whose id is an
        // empty string.
        garages.push_back({{"name", garage->Name()},
                           {"garageNum", garage->garageNum},
                           {"doors", d ? GarageDoorsStateName(d->State()) : "none"},
                           {"standingInside", standing ? nlohmann::json(standing->tid) : nlohmann::json(nullptr)},
                           {"stored", garage->stored},
                           {"rebuilt", garage->rebuilt}});
    }
    // What the save holds for each of the four garages, the ones without a building in the scene too.
    nlohmann::json records = nlohmann::json::array();
    // The save is looked up in the world passed in, not through the service locator, so the
    // records belong to the same world as the garages. Without a player save the list stays empty.
    auto* saves = world.FindObjectOfType<SaveSystem::SaveEntities>();
    if (auto player = saves ? saves->PlayerSave() : nullptr) {
        for (const auto& record : player->Garages())
            records.push_back({{"vehicleInside", record->vehicleInside}, {"vehicleTid", record->vehicleTid}});
    }
    return nlohmann::json{{"count", garages.size()}, {"garages", garages}, {"records", records}};
}

}  // namespace App::Garage
