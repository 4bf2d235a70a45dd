/*
 * Runs the on-foot screen and the buttons that depend on the player's situation. Awake lists the
 * shared widgets the panel may show and gathers the drivers, sensor, grenade controller and zones.
 * OnEnable switches on the fixed widgets and decides the fly and laser buttons once per entry from
 * the character's components. Update then polls the gathered objects every frame for the vehicle,
 * shop, garage and throw buttons; a reference that was not found counts as a no.
 */
#include "game/gui/panels/GamePanel.h"

#include "engine/core/GameObject.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/economy/ClothesShoppingZone.h"
#include "game/economy/garage/GarageControlZone.h"
#include "game/economy/shop/ShoppingZone.h"
#include "game/player/FlyController.h"
#include "game/player/LaserEyesController.h"
#include "game/player/PlayerModel.h"
#include "game/player/VehicleSensor.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/weapons/GrenadeThrowController.h"

namespace App::GUI::Panels {

void GamePanel::Awake() {
    AbstractPanel::Awake();
    sharedGuiTypes = {SharedGuiType::VehicleButton, SharedGuiType::MiniMap,      SharedGuiType::PauseButton,
                      SharedGuiType::WeaponInfo,    SharedGuiType::LeftJoystick, SharedGuiType::Crosshair,
                      SharedGuiType::MissionText,   SharedGuiType::FlyButton,    SharedGuiType::SwitchGrenadeButton,
                      SharedGuiType::GrenadeButton, SharedGuiType::LaserButton};
    if (Engine::GameObject* player = ServiceLocator::GetTaggedObject(Tags::Player)) {
        playerCarDriver.Reset(player->GetComponent<Vehicles::CarDriver>());
        playerBikeDriver.Reset(player->GetComponent<Vehicles::BikeDriver>());
        playerCarSensor.Reset(player->GetComponentInChildren<Player::VehicleSensor>(true));
        playerGrenadeController.Reset(player->GetComponentInChildren<Weapons::GrenadeThrowController>(true));
    }
    // Zones already set are kept; the service locator only fills the empty references.
    if (!garageControlZone) garageControlZone.Reset(ServiceLocator::Get<Garage::GarageControlZone>(false));
    if (!clothesShoppingZone)
        clothesShoppingZone.Reset(ServiceLocator::Get<Player::Clothes::ClothesShoppingZone>(false));
    if (!shoppingZone) shoppingZone.Reset(ServiceLocator::Get<Shop::ShoppingZone>(false));
}

void GamePanel::OnEnable() {
    // The vehicle button is left out because Update sets it every frame, and the fly and laser
    // buttons because they depend on the character.
    for (SharedGuiType type : {SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::WeaponInfo,
                               SharedGuiType::LeftJoystick, SharedGuiType::Crosshair, SharedGuiType::MissionText,
                               SharedGuiType::SwitchGrenadeButton, SharedGuiType::GrenadeButton})
        SetSharedShown(type, true);
    // Back from a vehicle the fly and laser buttons would stay hidden for good: they come back for a character
    // that has the power.
    const auto player = ServiceLocator::GetPlayerModel();
    Engine::GameObject* character = player ? player->CharacterObject.Get() : nullptr;
    // Without a character the fly and laser buttons stay as they were.
    if (!character) return;
    SetSharedShown(SharedGuiType::FlyButton, character->GetComponentInChildren<Player::FlyController>(true) != nullptr);
    SetSharedShown(SharedGuiType::LaserButton,
                   character->GetComponentInChildren<Player::LaserEyesController>(true) != nullptr);
}

void GamePanel::Update() {
    const Player::VehicleSensor* sensor = playerCarSensor.Get();
    const Vehicles::CarDriver* car = playerCarDriver.Get();
    const Vehicles::BikeDriver* bike = playerBikeDriver.Get();
    // Running counts as well as Runnable, so the button stays while a driver is at work even if it
    // could not be started anew.
    const bool nearVehicle = (sensor && sensor->Triggered()) || (car && (car->Runnable(false) || car->Running())) ||
                             (bike && (bike->Runnable(false) || bike->Running()));
    SetSharedShown(SharedGuiType::VehicleButton, nearVehicle);
    if (Engine::GameObject* shop = startShopingButton.Get()) {
        const Player::Clothes::ClothesShoppingZone* clothes = clothesShoppingZone.Get();
        const Shop::ShoppingZone* guns = shoppingZone.Get();
        // One button serves both the clothes zone and the other shopping zone; being in either is
        // enough.
        shop->SetActive((clothes && clothes->IsPlayerIn()) || (guns && guns->IsPlayerIn()));
    }
    if (Engine::GameObject* garage = garageDoorsButton.Get()) {
        const Garage::GarageControlZone* zone = garageControlZone.Get();
        garage->SetActive(zone && zone->IsPlayerIn());
    }
    if (Engine::GameObject* throwButton = grenadeButton.Get()) {
        const Weapons::GrenadeThrowController* grenades = playerGrenadeController.Get();
        // The button hides while the controller's grenade type is Unknown, or when no controller
        // was found.
        throwButton->SetActive(grenades && grenades->grenadeType != GunType::Unknown);
    }
}

}  // namespace App::GUI::Panels
