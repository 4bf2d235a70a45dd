// The mode of the player character built from its template, with the drivers and action controllers that later
// features bring added by hand.
#include <gtest/gtest.h>

#include <functional>

#include "engine/data/AssetDatabase.h"
#include "game/player/CharacterModesHandler.h"
#include "game/player/ClimbController.h"
#include "game/player/FightController.h"
#include "game/player/FlyController.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/GyroboardDriver.h"
#include "game/vehicles/HelicopterDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/weapons/GrenadeThrowController.h"
#include "game/weapons/ShotController.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace App::Player;
using App::Vehicles::AbstractVehicleDriver;

namespace {

// Puts competing claims on one character and checks which mode it reports, then checks that a
// single stop call clears them. Building a Character makes the handler's references point at real
// components on the player, so a case can claim a mode just by setting a flag on a component or on
// the animator. GetRunningMode is read straight after that, with no frame in between. The last
// test instead seats the player in an instantiated car, adds further claims, calls TryStopAll and
// lets time pass until the character is on foot.
struct Character {
    // Declaration order matters here: members are initialised in the order they are declared,
    // player is looked up in world, and modes is looked up on player.
    std::unique_ptr<Engine::World> world = PlayerTests::FlatGroundWithPlayer();
    Engine::GameObject* player = PlayerTests::Player(*world);
    CharacterModesHandler* modes = player->GetComponent<CharacterModesHandler>();

    Character() {
        Own(modes->playerController);
        Own(modes->bikeDriver);
        Own(modes->carDriver);
        Own(modes->bicycleDriver);
        Own(modes->gyroboardDriver);
        Own(modes->helicopterDriver);
        Own(modes->fightController);
        Own(modes->shotController);
        Own(modes->grenadeThrowController);
        Own(modes->climbController);
        Own(modes->flyController);
        // The frames run only once all references are set, so whatever the components do in them
        // already sees the complete set.
        world->RunFrames(2, 0.02f);
    }
    // The character's own component of that type, added when its template does not carry one yet.
    template <class T>
    void Own(Engine::Ref<T>& ref) {
        // A second component of the same type would leave the handler and the player's own lookup
        // on different objects, so an existing one is reused. The reference is overwritten in both
        // cases.
        T* found = player->GetComponent<T>();
        ref.Reset(found ? found : player->AddComponent<T>());
    }
    PlayerAnimatorHandler& Animator() { return *modes->animatorHandler; }
};

struct ModeCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits or underscores.
    const char* name;
    // Runs on a Character built for this case alone, so flags set here cannot leak into the next
    // one.
    std::function<void(Character&)> setUp;
    CharacterMode expected;
};

class ModePriority : public testing::TestWithParam<ModeCase> {};

TEST_P(ModePriority, TheHighestClaimWins) {
    Character c;
    ASSERT_NE(c.modes, nullptr);
    ASSERT_TRUE(c.modes->animatorHandler);
    // The baseline: before setUp nothing claims the character, so a mode other than Default seen
    // afterwards comes from the case itself.
    EXPECT_EQ(c.modes->GetRunningMode(), CharacterMode::Default);
    GetParam().setUp(c);
    EXPECT_EQ(c.modes->GetRunningMode(), GetParam().expected) << CharacterModeName(c.modes->GetRunningMode());
}

// The pairs link into a chain: bike over car, car over gun, gun over grenade, grenade over climb.
// A change in the handler's order between two linked modes therefore fails the case that names
// them.
INSTANTIATE_TEST_SUITE_P(
    , ModePriority,
    testing::Values(
        ModeCase{"carBeatsAHeldGun",
                 [](Character& c) {
                     // The gun is claimed twice, by the running shot controller and by the
                     // animator's gun type, and the car still has to win.
                     c.modes->carDriver->running = true;
                     c.modes->shotController->running = true;
                     c.Animator().SetGun(3);
                 },
                 CharacterMode::Car},
        ModeCase{"bikeBeatsCar",
                 [](Character& c) { c.modes->bikeDriver->running = c.modes->carDriver->running = true; },
                 CharacterMode::Bike},
        ModeCase{"gyroboardBeatsHelicopter",
                 [](Character& c) { c.modes->gyroboardDriver->running = c.modes->helicopterDriver->running = true; },
                 CharacterMode::Gyroboard},
        ModeCase{"helicopter", [](Character& c) { c.modes->helicopterDriver->running = true; },
                 CharacterMode::Helicopter},
        ModeCase{"fightFlagBeatsGun",
                 [](Character& c) {
                     // The fight claim comes from the animator's flag alone; fightController is
                     // left untouched.
                     c.Animator().SetFight(true);
                     c.modes->shotController->running = true;
                 },
                 CharacterMode::Fight},
        ModeCase{"gunBeatsGrenade",
                 [](Character& c) { c.modes->shotController->running = c.modes->grenadeThrowController->active = true; },
                 CharacterMode::Gun},
        ModeCase{"grenadeBeatsClimb",
                 [](Character& c) {
                     c.modes->grenadeThrowController->active = true;
                     c.Animator().SetClimb(true);
                 },
                 CharacterMode::Grenade},
        ModeCase{"climbFlag", [](Character& c) { c.Animator().SetClimb(true); }, CharacterMode::Climb},
        ModeCase{"climbFlagWithoutAClimber",
                 [](Character& c) {
                     c.Animator().SetClimb(true);
                     // The flag stays set and only the reference goes, so this shows that the
                     // climb flag does not count without a climb controller.
                     c.modes->climbController.Reset();
                 },
                 CharacterMode::Default},
        ModeCase{"fly", [](Character& c) { c.modes->flyController->running = true; }, CharacterMode::Fly},
        ModeCase{"uncontrolledPlayer", [](Character& c) { c.modes->playerController->controlled = false; },
                 CharacterMode::Uncontrolled},
        ModeCase{"pedestrianIsNeverUncontrolled",
                 [](Character& c) {
                     // With a player controller present this flag alone gives Uncontrolled, as in
                     // the case before. It has to be written before the Reset, which takes away
                     // the reference it is written through.
                     c.modes->playerController->controlled = false;
                     c.modes->playerController.Reset();
                 },
                 CharacterMode::Default},
        ModeCase{"flyingPedestrian",
                 [](Character& c) {
                     c.modes->playerController.Reset();
                     c.modes->flyController->running = true;
                 },
                 CharacterMode::Fly}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterModes, TryStopAllLeavesTheCharacterFreeOnFoot) {
    Character c;
    // Seated in a car: stopping the car driver starts getting out, which the animation then finishes.
    Engine::GameObject* sedan = c.world->GetOrAddSystem<Engine::AssetDatabase>().Instantiate(
        *c.world, "car_sedan", Engine::Vec3(4.0f, 0.0f, 0.0f), Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(sedan, nullptr);
    c.modes->carDriver->RunDirectlySitting(sedan->GetComponent<App::Vehicles::VehicleComponents>());
    c.world->RunFrames(2, 0.02f);
    // Stops the test if the player is not seated, since the checks after TryStopAll would then
    // prove nothing about leaving a car.
    ASSERT_EQ(c.modes->GetRunningMode(), CharacterMode::Car);
    // These claims are added while the car mode holds. Stopping only the reported mode would leave
    // them set and fail the checks below.
    c.Animator().SetFight(true);
    c.modes->shotController->running = true;
    c.modes->grenadeThrowController->active = true;
    // Set to something other than Unknown, so that reading Unknown later shows the stop call
    // cleared it.
    c.modes->grenadeThrowController->thrownGrenadeType = App::GunType::Molotov;
    c.modes->flyController->running = true;

    c.modes->TryStopAll();
    // Read before any frame runs: these flags have to drop inside the call itself, while the car
    // driver gets the three seconds below to finish.
    EXPECT_FALSE(c.Animator().UseCar());
    EXPECT_FALSE(c.Animator().Fight());
    EXPECT_FALSE(c.modes->shotController->running);
    EXPECT_FALSE(c.modes->grenadeThrowController->active);
    EXPECT_EQ(c.modes->grenadeThrowController->thrownGrenadeType, App::GunType::Unknown);
    EXPECT_FALSE(c.modes->flyController->running);
    c.world->RunSeconds(3.0f, 0.02f);
    EXPECT_FALSE(c.modes->bikeDriver->running || c.modes->carDriver->running || c.modes->helicopterDriver->running);
    EXPECT_EQ(c.modes->GetRunningMode(), CharacterMode::Default);
}

}  // namespace
