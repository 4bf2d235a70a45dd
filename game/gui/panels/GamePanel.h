#pragma once
// The on-foot panel, shown at start, after a respawn and whenever the player is back on foot. It lets every shared
// widget stay and switches on the mini-map, the pause button, the weapon info, the stick, the cross-hair, the
// mission text and both grenade buttons, and the fly and laser buttons when the player's character has those
// powers (else they keep the state they have). Every frame the
// shared vehicle button shows while a car stands near enough (the vehicle sensor) or the car or motorbike driver
// could start or runs, and the panel's own throw button while a grenade kind is in hand. The garage doors button
// shows while the player stands in the zone of the garage it last entered, the shop button while the player stands
// in the clothes shop's zone.
#include "engine/core/Ref.h"
#include "game/gui/panels/AbstractPanel.h"

namespace App::Vehicles {
class CarDriver;
class BikeDriver;
}  // namespace App::Vehicles
namespace App::Player {
class VehicleSensor;
}
namespace App::Weapons {
class GrenadeThrowController;
}
namespace App::Garage {
class GarageControlZone;
}
namespace App::Player::Clothes {
class ClothesShoppingZone;
}
namespace App::Shop {
class ShoppingZone;
}

namespace App::GUI::Panels {

class GamePanel : public AbstractPanel {
public:
    Engine::Ref<Engine::GameObject> startShopingButton;
    Engine::Ref<Engine::GameObject> garageDoorsButton;
    Engine::Ref<Engine::GameObject> grenadeButton;
    Engine::Ref<Vehicles::CarDriver> playerCarDriver;
    Engine::Ref<Vehicles::BikeDriver> playerBikeDriver;
    Engine::Ref<Player::VehicleSensor> playerCarSensor;
    Engine::Ref<Weapons::GrenadeThrowController> playerGrenadeController;
    // The garage zone the player entered last (the city's first one until then).
    Engine::Ref<Garage::GarageControlZone> garageControlZone;
    Engine::Ref<Player::Clothes::ClothesShoppingZone> clothesShoppingZone;
    // The gun shop the player stood in last (the city's first one until then).
    Engine::Ref<Shop::ShoppingZone> shoppingZone;

    PanelType GetPanelType() const override { return PanelType::Game; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace App::GUI::Panels
