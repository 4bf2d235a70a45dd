/*
 * Looks up the character's action components once, then answers mode queries from their live flags
 * and can stop whatever is active. No mode is stored here, so a query reflects a change in a
 * controller at once. Fight and climb are read from flags on the animator handler, not from their
 * controllers, so stopping has to clear those flags as well. Components the character lacks are
 * skipped.
 */
#include "game/player/CharacterModesHandler.h"

#include "game/core/ComponentLookupExtensions.h"
#include "game/player/ClimbController.h"
#include "game/player/FightController.h"
#include "game/player/FlyController.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/PlayerController.h"
#include "game/player/RopeController.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/GyroboardDriver.h"
#include "game/vehicles/HelicopterDriver.h"
#include "game/weapons/GrenadeThrowController.h"
#include "game/weapons/ShotController.h"

namespace App::Player {

void CharacterModesHandler::Awake() {
    playerController.Reset(GetComponent<PlayerController>());
    animatorHandler.Reset(GetComponent<PlayerAnimatorHandler>());
    bikeDriver.Reset(GetComponentSafe<Vehicles::BikeDriver>(*this));
    carDriver.Reset(GetComponentSafe<Vehicles::CarDriver>(*this));
    bicycleDriver.Reset(GetComponentSafe<Vehicles::BicycleDriver>(*this));
    gyroboardDriver.Reset(GetComponentSafe<Vehicles::GyroboardDriver>(*this));
    helicopterDriver.Reset(GetComponent<Vehicles::HelicopterDriver>());
    fightController.Reset(GetComponentSafe<FightController>(*this));
    shotController.Reset(GetComponentSafe<Weapons::ShotController>(*this));
    grenadeThrowController.Reset(GetComponent<Weapons::GrenadeThrowController>());
    climbController.Reset(GetComponent<ClimbController>());
    ropeController.Reset(GetComponent<RopeController>());
    flyController.Reset(GetComponent<FlyController>());
}

// The first match wins, so the order of the tests is the priority: a character who drives a car
// while the shot controller runs is reported as Car, not Gun.
CharacterMode CharacterModesHandler::GetRunningMode() const {
    if (bikeDriver && bikeDriver->running) return CharacterMode::Bike;
    if (carDriver && carDriver->running) return CharacterMode::Car;
    if (bicycleDriver && bicycleDriver->running) return CharacterMode::Bicycle;
    if (gyroboardDriver && gyroboardDriver->running) return CharacterMode::Gyroboard;
    if (helicopterDriver && helicopterDriver->running) return CharacterMode::Helicopter;
    const PlayerAnimatorHandler* handler = animatorHandler.Get();
    if (handler && handler->Fight()) return CharacterMode::Fight;
    if (shotController && shotController->Running()) return CharacterMode::Gun;
    if (grenadeThrowController && grenadeThrowController->active) return CharacterMode::Grenade;
    // Climbing needs both the controller and the flag, while the fight test above is content with
    // the flag alone.
    if (climbController && handler && handler->Climb()) return CharacterMode::Climb;
    if (ropeController && ropeController->Running()) return CharacterMode::Rope;
    if (flyController && flyController->Running()) return CharacterMode::Fly;
    const PlayerController* controller = playerController.Get();
    // Without a player controller the result is Default; Uncontrolled is reported only for a
    // character that has one with `controlled` off.
    if (!controller) return CharacterMode::Default;
    return controller->controlled ? CharacterMode::Default : CharacterMode::Uncontrolled;
}

// Unlike the query, this does not end at the first match: each test stands alone, so a driver who
// is also holding a gun has both stopped in one call.
void CharacterModesHandler::TryStopAll() {
    Vehicles::AbstractVehicleDriver* drivers[] = {bikeDriver.Get(), carDriver.Get(), bicycleDriver.Get(),
                                                  gyroboardDriver.Get(), helicopterDriver.Get()};
    for (Vehicles::AbstractVehicleDriver* driver : drivers)
        if (driver && driver->running) driver->Stop();
    PlayerAnimatorHandler* handler = animatorHandler.Get();
    if (handler && handler->Fight()) {
        if (FightController* fight = fightController.Get()) fight->Stop();
        handler->SetFight(false);  // the flag is the fight, whoever set it
    }
    if (Weapons::ShotController* shot = shotController.Get(); shot && shot->Running()) shot->Stop();
    // The throw is ended field by field here: the mesh in the hand is hidden, and the remembered
    // type goes back to Unknown.
    if (Weapons::GrenadeThrowController* grenade = grenadeThrowController.Get(); grenade && grenade->active) {
        grenade->HideActiveGrenadeMesh();
        grenade->active = false;
        grenade->thrownGrenadeType = Weapons::GunType::Unknown;
    }
    if (handler && handler->Climb()) {
        // The controller must stop before the flag is cleared. Its Stop returns at once when the
        // flag is already down, which would leave gravity off and the wall hit kept.
        if (ClimbController* climb = climbController.Get()) climb->Stop();
        handler->SetClimb(false);
    }
    if (RopeController* rope = ropeController.Get(); rope && rope->Running()) rope->Stop();
    if (FlyController* fly = flyController.Get(); fly && fly->Running()) fly->Stop();
}

}  // namespace App::Player
