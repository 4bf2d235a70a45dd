// The player facade: switching characters, the snapshot it reports, and the questions its monitor answers.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerExplosion.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerMonitor.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/HelicopterDriver.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace PlayerTests;
using App::Player::PlayerModel;

namespace {

// Pins down how a PlayerModel moves from one character to another, which missing parts it
// complains about, and how PlayerMonitor and the explosion read or change the same character. This
// fixture supplies two identically equipped objects in a world it owns, so a model's parts can be
// told apart by owner alone. The raw pointers a and b are good only while the fixture lives, so it
// is created before the models that refer to them. The later tests use the city or a template
// player instead.
struct TwoCharacters {
    std::unique_ptr<Engine::World> world = MakeGameWorld();
    Engine::GameObject* a;
    Engine::GameObject* b;
    TwoCharacters() {
        TestSupport::BuildScene(*world, R"({"objects": [
            {"name": "A", "components": [{"type": "Rigidbody"}, {"type": "Animator", "controller": "humanoid"},
                                         {"type": "HumanoidRig"}, {"type": "PlayerMonitor"}]},
            {"name": "B", "components": [{"type": "Rigidbody"}, {"type": "Animator", "controller": "humanoid"},
                                         {"type": "HumanoidRig"}, {"type": "PlayerMonitor"}]}]})");
        a = world->Find("A");
        b = world->Find("B");
    }
};

TEST(PlayerModel, SwitchingReportsASnapshotOfThePreviousCharacter) {
    TwoCharacters s;
    PlayerModel root(nullptr, true);
    std::vector<PlayerModel*> reported;
    std::vector<Engine::GameObject*> reportedCharacter, rootCharacterDuringCall;
    // The handler copies the character out during the call, because the raw pointer is good only
    // as long as the model behind it. It also notes what the root holds at that moment, which
    // shows that the root is already updated when the event is raised.
    root.OnSwitch.Subscribe([&](PlayerModel* previous) {
        reported.push_back(previous);
        reportedCharacter.push_back(previous ? previous->CharacterObject.Get() : nullptr);
        rootCharacterDuringCall.push_back(root.CharacterObject.Get());
    });

    // The root was built with a null character, so this first switch has nothing to snapshot and
    // reports null. The second one reports a snapshot of A.
    root.SetPlayer(s.a);
    root.SetPlayer(s.b);

    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], nullptr);
    EXPECT_EQ(rootCharacterDuringCall[0], s.a);
    ASSERT_NE(reported[1], nullptr);
    // The handler gets the very object the root owns in previousModel, not a separate copy.
    EXPECT_EQ(reported[1], root.previousModel.get());
    EXPECT_EQ(reportedCharacter[1], s.a);
    EXPECT_EQ(rootCharacterDuringCall[1], s.b);
    // The snapshot holds the first character's parts, the root already the second's.
    const PlayerModel& previous = *root.previousModel;
    EXPECT_EQ(previous.Body.Get(), s.a->GetComponent<Engine::Rigidbody>());
    EXPECT_EQ(previous.PlayerMonitor.Get(), s.a->GetComponent<App::Player::PlayerMonitor>());
    EXPECT_EQ(previous.RootTransform.Get(), &s.a->GetTransform());
    EXPECT_EQ(root.Body.Get(), s.b->GetComponent<Engine::Rigidbody>());
    // The scene text lists no hips. Two null pointers would compare equal here, so the next line
    // rules that case out.
    EXPECT_EQ(root.PelvisTransform.Get(), s.b->GetTransform().Find("Hips"));
    EXPECT_NE(root.PelvisTransform.Get(), nullptr);
    // A snapshot is itself a non-root model without a predecessor, so the history stays one step
    // deep however often the root switches.
    EXPECT_FALSE(previous.isRoot);
    EXPECT_EQ(previous.previousModel, nullptr);
}

TEST(PlayerModel, ANonRootModelNeverRaisesAndKeepsNoSnapshot) {
    TwoCharacters s;
    PlayerModel model(s.a, false);
    int raised = 0;
    model.OnSwitch.Subscribe([&](PlayerModel*) { ++raised; });
    // Without the root flag the switch still takes effect, as the last check shows; only the event
    // and the snapshot are left out.
    model.SetPlayer(s.b);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(model.previousModel, nullptr);
    EXPECT_EQ(model.CharacterObject.Get(), s.b);
}

TEST(PlayerModel, MissingPartsAreLoggedOnceEachExceptTheOptionalOnes) {
    TwoCharacters s;
    // The capture has to exist before the model, since the constructor already looks up the parts
    // of A and logs what it misses.
    Engine::LogCapture log;
    PlayerModel root(s.a, true);
    const std::vector<std::string> required = {"RagdollHelper", "WeaponInventory", "ShotController",
                                               "GrenadeThrowController", "ItemsCollector"};
    for (const std::string& type : required)
        EXPECT_EQ(log.Count("Component '" + type + "' not found on game object with name 'A'."), 1) << type;
    // The first three are absent from A and yet stay silent, which makes them optional. Rigidbody
    // and Animator are present, so there is nothing to report.
    for (std::string type : {"RopeController", "ClothesManager", "PlayerColorManager", "Rigidbody", "Animator"})
        EXPECT_EQ(log.CountContaining("'" + type + "'"), 0) << type;
    EXPECT_FALSE(root.RagdollHelper);
    EXPECT_FALSE(root.RopeController);
    EXPECT_TRUE(root.Body);
}

TEST(PlayerModel, TheLocatorsRootModelPointsAtTheCitysPlayer) {
    auto world = LoadCity();
    auto model = App::ServiceLocator::GetPlayerModel();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->isRoot);
    EXPECT_EQ(model->CharacterObject.Get(), Player(*world));
    EXPECT_NE(model->PlayerMonitor.Get(), nullptr);
    // The monitor can be reached directly or through the model, and both ways must end at one
    // instance.
    EXPECT_EQ(App::ServiceLocator::Get<App::Player::PlayerMonitor>(), model->PlayerMonitor.Get());
}

TEST(PlayerMonitor, AnswersAboutTheVehicleInDriverOrder) {
    auto world = MakeGameWorld();
    TestSupport::BuildScene(*world, R"({"objects": [
        {"template": "driver", "name": "Hero", "position": [3, 0, 4]}, {"name": "Car"}, {"name": "Bike"}]})");
    Engine::GameObject* hero = world->Find("Hero");
    auto* car = hero->GetComponent<App::Vehicles::CarDriver>();
    auto* bike = hero->GetComponent<App::Vehicles::BikeDriver>();
    auto* heli = hero->GetComponent<App::Vehicles::HelicopterDriver>();
    // The monitor is added after the template has put the three drivers on the hero.
    auto* monitor = hero->AddComponent<App::Player::PlayerMonitor>();
    auto* carParts = world->Find("Car")->AddComponent<App::Vehicles::VehicleComponents>();
    auto* bikeParts = world->Find("Bike")->AddComponent<App::Vehicles::VehicleComponents>();

    // The hero stands at (3, 0, 4), so the distance to the origin is sqrt(9 + 16) = 5.
    EXPECT_FLOAT_EQ(monitor->GetDistance(Engine::Vec3(0, 0, 0)), 5.0f);
    heli->running = true;
    // The helicopter driver is both running and bound to a real vehicle, so the null answer below
    // can only mean that it is left out.
    heli->vehicleComponents.Reset(carParts);
    EXPECT_FALSE(monitor->SittingInVehicle());  // the helicopter does not count
    EXPECT_EQ(monitor->GetVehicle(), nullptr);

    bike->vehicleComponents.Reset(bikeParts);
    EXPECT_EQ(monitor->GetVehicle(), bikeParts);
    car->vehicleComponents.Reset(carParts);
    EXPECT_EQ(monitor->GetVehicle(), carParts);  // the car before the bike
    // Bound to the car is not yet sitting in it; the seated state is.
    car->running = true;
    EXPECT_FALSE(monitor->SittingInVehicle());
    // Cleared so that the seated state comes from RunDirectlySitting and the frame after it, not
    // from the flag set by hand above.
    car->running = false;
    car->RunDirectlySitting(carParts);
    world->RunFrames(1, 0.02f);
    EXPECT_TRUE(monitor->SittingInVehicle());

    EXPECT_FALSE(monitor->UsingFiretruck());
    // The answer depends on this reference being set; the car's own component is enough to fill
    // it.
    carParts->playerFiretruckControl.Reset(carParts);
    EXPECT_TRUE(monitor->UsingFiretruck());
}

TEST(PlayerExplosion, ShowsTheBurnedLookAndStaysSoWhenCalledAgain) {
    auto world = FlatGroundWithPlayer();
    Engine::GameObject* player = Player(*world);
    auto* explosion = player->GetComponent<App::IExplosion>();
    ASSERT_NE(explosion, nullptr);
    Engine::GameObject* normal = &player->GetTransform().Find("Look")->GetGameObject();
    Engine::GameObject* burned = &player->GetTransform().Find("Burned")->GetGameObject();
    EXPECT_TRUE(normal->ActiveSelf());
    EXPECT_FALSE(burned->ActiveSelf());
    // Three rounds tell setting the look from toggling it: a toggle would bring the normal look
    // back in the second round.
    for (int i = 0; i < 3; ++i) {
        explosion->Explode();
        world->RunFrames(1, 0.02f);
        EXPECT_FALSE(normal->ActiveSelf());
        EXPECT_TRUE(burned->ActiveSelf());
    }
}

}  // namespace
