/*
 * Turns trigger contacts, a button and the player's distance into commands for the doors. A player
 * entering raises two flags: isPlayerIn enables the button, and distanceControl starts the watch
 * that closes the doors. Leaving clears only the first, so Update goes on measuring until the
 * player is far enough away. The respawn subscription lasts from Awake to OnDestroy.
 */
#include "game/economy/garage/GarageControlZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/economy/garage/GarageDoors.h"
#include "game/gui/panels/GamePanel.h"
#include "game/spawn/PlayerRespawner.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::Garage {

void GarageControlZone::Awake() {
    gamePanel.Reset(ServiceLocator::Get<GUI::Panels::GamePanel>(false));
    playerRespawner.Reset(ServiceLocator::Get<Spawn::PlayerRespawner>());
    // A respawn clears the flag without waiting for OnTriggerExit. distanceControl stays as it
    // was, so the doors still close when the player reappears far away.
    if (Spawn::PlayerRespawner* respawner = playerRespawner.Get())
        respawnToken = respawner->AfterRespawn.Subscribe(this, [this] { isPlayerIn = false; });
}

void GarageControlZone::OnDestroy() {
    // The handler captures this zone, so it must be removed before the zone is gone.
    if (Spawn::PlayerRespawner* respawner = playerRespawner.Get()) respawner->AfterRespawn.Unsubscribe(respawnToken);
}

void GarageControlZone::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& object = other.GetGameObject();
    if (object.CompareTag(Tags::Player)) {
        if (GUI::Panels::GamePanel* panel = gamePanel.Get()) panel->garageControlZone.Reset(this);
        isPlayerIn = true;
        Player.Reset(&object.GetTransform());
        distanceControl = true;
        return;
    }
    if (!object.CompareTag(Tags::Vehicle)) return;
    const auto* vehicle = object.GetComponent<Vehicles::AIVehicle>();
    // Other vehicles carry the same tag; only one whose status is Player opens the doors.
    if (!vehicle || vehicle->vehicleStatus != Vehicles::VehicleStatus::Player) return;
    if (GarageDoors* d = doors.Get()) d->StartOpening();
}

void GarageControlZone::OnTriggerExit(Engine::Collider& other) {
    if (other.GetGameObject().CompareTag(Tags::Player)) isPlayerIn = false;
}

void GarageControlZone::Update() {
    GarageDoors* d = doors.Get();
    if (!d) return;
    if (isPlayerIn && GetWorld().Slot<Engine::Input>().GetButtonDown("GarageDoorsButton")) {
        switch (d->State()) {
            // A closing door is turned round by its state alone. OnStartOpening belongs to the way
            // out of Closed, which goes through StartOpening below.
            case GarageDoorsState::Closing: d->SetState(GarageDoorsState::Opening); break;
            case GarageDoorsState::Opening:
            case GarageDoorsState::Opened: d->Close(); break;
            case GarageDoorsState::Closed: d->StartOpening(); break;
        }
    }
    if (!distanceControl) return;
    const Engine::Transform* player = Player.Get();
    // With no player left to measure, the watch ends and the doors stay as they are.
    if (!player) {
        distanceControl = false;
        return;
    }
    dist = glm::distance(player->Position(), GetTransform().Position());
    // At exactly 20 the doors stay as they are; beyond it they close. Dropping the flag makes this
    // happen once, until the player enters the zone again.
    if (dist > CloseDoorsDistance) {
        d->Close();
        distanceControl = false;
    }
}

}  // namespace App::Garage
