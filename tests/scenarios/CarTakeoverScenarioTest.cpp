// The real city: the player walks to the parked sedan, takes it over from its driver (the quests count it), drives
// it a hundred metres down the street and gets out; the driver it threw out gets up beside the car.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/core/Health.h"
#include "game/gui/RigCamera.h"
#include "game/gui/VehicleCamera.h"
#include "game/player/CharacterModesHandler.h"
#include "game/player/RagdollHelper.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/VehicleReport.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "tests/scenarios/PlayerCityScenario.h"

using App::Player::CharacterMode;
using App::Vehicles::VehicleStatus;

namespace {

// The behaviour the player is seeing through: the chase camera while driving, the on-foot rig otherwise.
bool Chasing(Scenario::PlayerCity& city) {
    auto* chase = city.world->FindObjectOfType<App::Camera::VehicleCamera>();
    auto* rig = city.world->FindObjectOfType<App::Camera::RigCamera>();
    return chase && rig && chase->IsEnabled() && !rig->IsEnabled();
}

template <class F>
bool RunUntil(Scenario::PlayerCity& city, F done, float seconds) {
    for (float t = 0.0f; t < seconds; t += Scenario::PlayerCity::FrameTime) {
        if (done()) return true;
        city.Run(Scenario::PlayerCity::FrameTime);
    }
    return done();
}

}  // namespace

TEST(CarTakeoverScenario, ThePlayerWalksToTheDoorThrowsTheDriverOutDrivesAHundredMetresAndGetsOut) {
    Scenario::PlayerCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    Engine::GameObject* car = city.world->Find("Parked Sedan");
    Engine::GameObject* crew = city.world->Find("Parked Sedan Driver");
    ASSERT_TRUE(car && crew);
    auto* vehicle = car->GetComponent<App::Vehicles::VehicleComponents>();
    auto* driver = city.Player()->GetComponent<App::Vehicles::CarDriver>();
    auto* modes = city.Player()->GetComponent<App::Player::CharacterModesHandler>();
    ASSERT_EQ(vehicle->driver.Get(), &crew->GetTransform());
    ASSERT_EQ(vehicle->aiVehicle->vehicleStatus, VehicleStatus::AI);

    // From where the player starts on the pavement, a few metres from the car: the vehicle button walks the
    // player to the driver's door.
    Engine::Transform* handle = vehicle->handleTrigger.Get();
    ASSERT_GT(glm::distance(city.Position(), handle->Position()), 4.0f);
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    ASSERT_TRUE(RunUntil(city, [&] { return driver->SittingInVehicle() && vehicle->driver.Get() == &city.Player()->GetTransform(); }, 20.0f));
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Car);
    EXPECT_EQ(car->Name(), "stolen");
    EXPECT_TRUE(Chasing(city)) << "the chase camera takes over on getting in";
    // The quests count the car taken, on the label at the screen's edge.
    EXPECT_EQ(city.world->Find("HUD/Quests/Cars")->GetComponent<Engine::Text>()->GetText(), "获得汽车: 1/3");

    // The driver lies beside the car, alive, and gets up there.
    auto* crewRagdoll = crew->GetComponent<App::Player::RagdollHelper>();
    EXPECT_FALSE(crew->GetComponent<App::Health>()->Dead());
    EXPECT_FALSE(crew->GetComponent<App::Vehicles::CarDriver>()->running);
    EXPECT_LT(glm::distance(crew->GetTransform().Position(), handle->Position()), 2.0f);
    EXPECT_TRUE(RunUntil(city, [&] { return !crewRagdoll->Ragdolled(); }, 6.0f)) << "the driver gets up";
    EXPECT_LT(glm::distance(crew->GetTransform().Position(), car->GetTransform().Position()), 4.0f);

    // Down the street: a hundred metres along the road, the player still at the wheel.
    const Engine::Vec3 start = car->GetTransform().Position();
    city.Play(R"([{"t": 0, "hold": "Vertical", "value": 1}])");
    ASSERT_TRUE(RunUntil(city, [&] { return glm::distance(car->GetTransform().Position(), start) > 100.0f; }, 20.0f));
    const nlohmann::json report = App::Vehicles::VehicleReport::Build(*city.world);
    EXPECT_EQ(report["playerVehicle"]["name"], "stolen");
    EXPECT_GT(report["playerVehicle"]["speedKmh"].get<double>(), 50.0);
    const Engine::Vec3 reached = car->GetTransform().Position();
    EXPECT_NEAR(reached.z, start.z, 2.0f) << "straight down its lane";
    EXPECT_NEAR(reached.y, start.y, 0.3f);
    EXPECT_LT(glm::distance(city.Player()->GetTransform().Position(), car->GetTransform().Position()), 2.0f);
    // The camera has kept up with the car: behind it and above the road, within a few car lengths.
    Engine::Transform& view = city.world->FindObjectOfType<App::Camera::VehicleCamera>()->GetTransform();
    EXPECT_LT(glm::distance(view.Position(), reached), 12.0f);
    EXPECT_GT(view.Position().y, reached.y);
    EXPECT_LT(glm::dot(view.Position() - reached, car->GetTransform().Forward()), 0.0f);

    // Brake to a stop and get out onto the road beside the car.
    city.Play(R"([{"t": 0, "release": "Vertical"}, {"t": 0, "hold": "Vertical", "value": -1}])");
    ASSERT_TRUE(RunUntil(city, [&] { return vehicle->SpeedKmh() < 2.0f; }, 10.0f));
    city.Play(R"([{"t": 0, "release": "Vertical"}, {"t": 0.1, "press": "VehicleButton"}])");
    ASSERT_TRUE(RunUntil(city, [&] { return !driver->running; }, 8.0f));
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Default);
    EXPECT_FALSE(Chasing(city)) << "the on-foot camera is back on getting out";
    EXPECT_EQ(vehicle->driver.Get(), nullptr);
    EXPECT_EQ(city.Player()->GetTransform().Parent(), nullptr);
    const Engine::Vec3 out = city.Position();
    EXPECT_LT(glm::distance(out, vehicle->handleTrigger->Position()), 0.3f);
    city.Run(1.0f);
    EXPECT_TRUE(city.Locomotion()->m_IsGrounded) << "standing on the road";
    EXPECT_LT(glm::distance(car->GetTransform().Position(), reached), 40.0f);
    EXPECT_TRUE(App::Vehicles::VehicleReport::Build(*city.world)["playerVehicle"].is_null());
}
