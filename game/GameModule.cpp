/*
 * Registers the game's types by calling one registration function per area, in one fixed sequence.
 * There is no logic beyond the list: nothing is checked, returned or passed in, so an area takes
 * part only once its header is included and its call is added here. The place in the list matters,
 * because some areas build on types that earlier calls have registered.
 */
#include "game/GameModule.h"

#include "game/ai/AITypes.h"
#include "game/core/CoreTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/economy/shop/ShopTypes.h"
#include "game/gui/CameraTypes.h"
#include "game/gui/HudTypes.h"
#include "game/gui/PanelTypes.h"
#include "game/levels/LevelTypes.h"
#include "game/player/ControllerTypes.h"
#include "game/player/ModesTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/player/PowerTypes.h"
#include "game/player/cockpit/CockpitTypes.h"
#include "game/spawn/SpawnTypes.h"
#include "game/vehicles/VehicleTypes.h"
#include "game/vehicles/bicycle/StreetVehicleTypes.h"
#include "game/vehicles/damage/VehicleDamageTypes.h"
#include "game/vehicles/enemy/EnemyHelicopterTypes.h"
#include "game/vehicles/motorbike/MotorbikeTypes.h"
#include "game/vehicles/helicopter/HelicopterTypes.h"
#include "game/vehicles/traffic/TrafficTypes.h"
#include "game/weapons/FireTypes.h"
#include "game/weapons/WeaponTypes.h"

namespace App {
// The calls run strictly from top to bottom, the core types first and the shops last. Put a new
// call below those whose types it extends; moving the weapons above the player's types, for
// instance, would break the order they rely on.
void RegisterGameTypes() {
    RegisterCoreGameTypes();
    Player::RegisterPlayerTypes();
    Player::RegisterControllerTypes();
    Camera::RegisterCameraTypes();
    GUI::RegisterPanelTypes();
    Levels::RegisterLevelTypes();
    GUI::RegisterHudTypes();
    Player::RegisterModesTypes();
    Player::RegisterPowerTypes();
    Spawn::RegisterSpawnTypes();
    AI::RegisterAITypes();
    Vehicles::RegisterVehicleTypes();
    Vehicles::RegisterTrafficTypes();
    Vehicles::RegisterVehicleDamageTypes();
    Vehicles::Motorbike::RegisterMotorbikeTypes();
    Vehicles::RegisterHelicopterTypes();
    Vehicles::RegisterEnemyHelicopterTypes();
    Player::RegisterCockpitTypes();
    Vehicles::Bicycle::RegisterStreetVehicleTypes();
    // After the player's: the weapons add their data to components the character already names.
    Weapons::RegisterWeaponTypes();
    Weapons::RegisterFireTypes();
    SaveSystem::RegisterEconomyTypes();
    Shop::RegisterShopTypes();
}
}  // namespace App
