// The real city: the player picks up the bicycle and the gyroboard that lie on the pavement, rides each down the
// street, turns, stops and gets off; left alone again, each stands for a second and then falls over. A cyclist
// the spawner seats rides the pavement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/StreetVehicleAIModule.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/player/CharacterModesHandler.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/HumanSpawner.h"
#include "game/spawn/Resetor.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/GyroboardDriver.h"
#include "game/vehicles/IFollowingVehicle.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/VehicleReport.h"
#include "game/vehicles/bicycle/BicycleAnimator.h"
#include "game/vehicles/bicycle/Spinner.h"
#include "game/vehicles/bicycle/StreetVehicleModesHelper.h"
#include "tests/scenarios/PlayerCityScenario.h"

using App::Player::CharacterMode;
using App::Vehicles::Bicycle::StreetVehicleMode;
using Engine::Vec3;

namespace {

class StreetCity : public Scenario::PlayerCity {
public:
    Engine::Rigidbody* Body() const { return Player()->GetComponent<Engine::Rigidbody>(); }
    void Teleport(const Vec3& p, const Engine::Quat& q) {
        Player()->GetTransform().SetPosition(p);
        Player()->GetTransform().SetRotation(q);
        Body()->SetPosition(p);
        Body()->SetRotation(q);
        Body()->SetVelocity(Vec3(0.0f));
    }
    template <class F>
    bool RunUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += FrameTime) {
            if (done()) return true;
            Run(FrameTime);
        }
        return done();
    }
};

float Heading(const Engine::GameObject& go) { return Engine::Math::Yaw(go.GetTransform().Rotation()); }
float Upright(const Engine::GameObject& go) { return go.GetTransform().Up().y; }

struct Ride {
    const char* vehicle;
    CharacterMode mode;
    const char* kind;  // in the report
    bool bicycle;
};

}  // namespace

class StreetVehicleScenario : public ::testing::TestWithParam<Ride> {};

TEST_P(StreetVehicleScenario, ThePlayerPicksItUpRidesTurnsStopsAndGetsOffAndLeftAloneItFalls) {
    const Ride ride = GetParam();
    StreetCity city;
    ASSERT_TRUE(city.loaded);
    Engine::GameObject* go = city.world->Find(ride.vehicle);
    ASSERT_TRUE(go);
    auto* vehicle = go->GetComponent<App::Vehicles::VehicleComponents>();
    auto* modes = go->GetComponent<App::Vehicles::Bicycle::StreetVehicleModesHelper>();
    App::Vehicles::AbstractVehicleDriver* driver =
        ride.bicycle ? static_cast<App::Vehicles::AbstractVehicleDriver*>(
                           city.Player()->GetComponent<App::Vehicles::BicycleDriver>())
                     : city.Player()->GetComponent<App::Vehicles::GyroboardDriver>();
    auto* characterModes = city.Player()->GetComponent<App::Player::CharacterModesHandler>();
    ASSERT_TRUE(vehicle && modes && driver && characterModes);

    // Nobody rides what is parked: it stood for its second and fell over.
    city.Run(3.0f);
    EXPECT_EQ(modes->Mode(), StreetVehicleMode::Free);
    EXPECT_LT(Upright(*go), 0.9f) << "it lies on the pavement";

    // At its handle the vehicle button stands it up and the player gets on.
    // Where its handle would be were it standing.
    Engine::Transform* handle = vehicle->handleTrigger.Get();
    const Engine::Quat facing = Engine::Math::Euler(0.0f, Heading(*go), 0.0f);
    const Vec3 side = facing * handle->LocalPosition();
    city.Teleport(go->GetTransform().Position() + Vec3(side.x, 0.2f, side.z), facing);
    city.Run(0.3f);
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    ASSERT_TRUE(city.RunUntil([&] { return driver->SittingInVehicle() && modes->Mode() == StreetVehicleMode::Player; },
                              10.0f));
    EXPECT_EQ(characterModes->GetRunningMode(), ride.mode);
    EXPECT_EQ(vehicle->driver.Get(), &city.Player()->GetTransform());
    EXPECT_GT(Upright(*go), 0.99f);
    auto* panels = App::ServiceLocator::Get<App::GUI::PanelsManager>(false);
    ASSERT_TRUE(panels);
    EXPECT_TRUE(panels->CompareActivePanel(App::GUI::PanelType::Bicycle)) << "the riding panel shows";

    // Forwards along the pavement for two seconds, upright, the rider on it.
    const Vec3 start = go->GetTransform().Position();
    const Vec3 forward = go->GetTransform().Forward();
    const float heading = Heading(*go);
    city.Play(R"([{"t": 0, "hold": "Vertical", "value": 1}])");
    city.Run(2.0f);
    const Vec3 along = go->GetTransform().Position() - start;
    EXPECT_GT(glm::dot(along, forward), 5.0f);
    EXPECT_GT(Upright(*go), 0.99f);
    EXPECT_LT(glm::distance(city.Position(), go->GetTransform().Position()), 1.0f) << "the rider rides with it";
    const nlohmann::json report = App::Vehicles::VehicleReport::Build(*city.world);
    EXPECT_EQ(report["playerVehicle"]["type"], ride.kind);
    EXPECT_GT(report["playerVehicle"]["speedKmh"].get<double>(), 8.0);
    EXPECT_NEAR(report["playerVehicle"]["heightM"].get<double>(), go->GetTransform().Position().y, 0.01);
    EXPECT_LT(report["playerVehicle"]["tiltDeg"].get<double>(), 8.0);
    if (ride.bicycle) {
        auto* animator = go->GetComponent<App::Vehicles::Bicycle::BicycleAnimator>();
        EXPECT_GT(animator->frontWheel->rate, 100.0f) << "the wheels turn";
        EXPECT_NEAR(animator->pedals->rate, animator->backWheel->rate * animator->pedalsRatio, 1e-3f);
    }

    // A touch of right steering turns it right.
    city.Play(R"([{"t": 0, "hold": "Horizontal", "value": 1}, {"t": 0.4, "release": "Horizontal"}])");
    city.Run(0.5f);
    EXPECT_GT(Engine::Math::DeltaAngle(heading, Heading(*go)), 5.0f);
    EXPECT_GT(Upright(*go), 0.99f);

    // Backwards to a stop, then off onto its handle.
    city.Play(R"([{"t": 0, "release": "Vertical"}, {"t": 0, "hold": "Vertical", "value": -1}])");
    ASSERT_TRUE(city.RunUntil(
        [&] { return glm::dot(go->GetComponent<Engine::Rigidbody>()->Velocity(), go->GetTransform().Forward()) < 0.3f; },
        5.0f));
    city.Play(R"([{"t": 0, "release": "Vertical"}, {"t": 0.1, "press": "VehicleButton"}])");
    ASSERT_TRUE(city.RunUntil([&] { return !driver->running; }, 8.0f));
    EXPECT_EQ(characterModes->GetRunningMode(), CharacterMode::Default);
    EXPECT_EQ(city.Player()->GetTransform().Parent(), nullptr);
    EXPECT_EQ(vehicle->driver.Get(), nullptr);
    EXPECT_LT(glm::distance(city.Position(), vehicle->handleTrigger->Position()), 0.5f) << "off onto its handle";
    EXPECT_TRUE(panels->CompareActivePanel(App::GUI::PanelType::Game)) << "the on-foot panel is back";
    EXPECT_TRUE(App::Vehicles::VehicleReport::Build(*city.world)["playerVehicle"].is_null());

    // Left alone it stands upright for a second, then falls over.
    EXPECT_EQ(modes->Mode(), StreetVehicleMode::EmptyStanding);
    city.Run(0.9f);
    EXPECT_EQ(modes->Mode(), StreetVehicleMode::EmptyStanding);
    EXPECT_GT(Upright(*go), 0.999f);
    city.Run(0.2f);
    EXPECT_EQ(modes->Mode(), StreetVehicleMode::Free);
    EXPECT_TRUE(city.RunUntil([&] { return Upright(*go) < 0.5f; }, 4.0f)) << "it falls over";
}

INSTANTIATE_TEST_SUITE_P(Kinds, StreetVehicleScenario,
                         ::testing::Values(Ride{"Parked Bicycle", CharacterMode::Bicycle, "Bicycle", true},
                                           Ride{"Parked Gyroboard", CharacterMode::Gyroboard, "Gyroboard", false}),
                         [](const ::testing::TestParamInfo<Ride>& info) {
                             return std::string(info.param.bicycle ? "Bicycle" : "Gyroboard");
                         });

// A pedestrian the spawner seats on a bicycle rides it along the pavement on the bicycle's agent, upright, its
// wheels turning, without getting off; told to, it heads for the player, and let go, somewhere of its own.
TEST(CyclistScenario, ASpawnedCyclistRidesThePavementOnItsAgent) {
    StreetCity city;
    ASSERT_TRUE(city.loaded);
    auto* spawner = city.world->FindObjectOfType<App::Spawn::HumanSpawner>();
    auto* pools = city.world->FindObjectOfType<App::Spawn::EnemyPooler>();
    ASSERT_TRUE(spawner && pools);
    App::Spawn::Resetor* person = pools->Pop(App::Spawn::EnemyType::Civil);
    ASSERT_TRUE(person);
    const Vec3 at(16.0f, 0.1f, 8.0f);
    spawner->Place(*person, at);
    Engine::GameObject* bike = spawner->SeatRider(*person, at, App::Spawn::HumanSpawner::Ride::Bicycle);
    ASSERT_TRUE(bike);
    auto* hub = bike->GetComponent<App::Vehicles::VehicleComponents>();
    auto* modes = bike->GetComponent<App::Vehicles::Bicycle::StreetVehicleModesHelper>();
    auto* animator = bike->GetComponent<App::Vehicles::Bicycle::BicycleAnimator>();
    EXPECT_EQ(hub->driver.Get(), &person->GetTransform());
    EXPECT_EQ(modes->Mode(), StreetVehicleMode::AI);

    float fastest = 0.0f;
    for (int i = 0; i < 8; ++i) {
        city.Run(0.5f);
        fastest = std::max(fastest, std::fabs(animator->backWheel->rate));
    }
    EXPECT_GT(glm::distance(bike->GetTransform().Position(), at), 5.0f) << "it rides away";
    EXPECT_GT(Upright(*bike), 0.99f);
    EXPECT_EQ(hub->driver.Get(), &person->GetTransform()) << "still riding";
    EXPECT_LT(glm::distance(person->GetTransform().Position(), bike->GetTransform().Position()), 1.0f);
    EXPECT_GT(fastest, 100.0f) << "its wheels turn";
    EXPECT_EQ(App::Vehicles::VehicleReport::Build(*city.world)["riders"], 1);

    // Told to chase the player, it heads for the player; let go, it picks a point of its own again. (The
    // rider's own module, which would call off a civilian's chase, is left out of this.)
    if (auto* riding = person->GetComponentInChildren<App::AI::StreetVehicleAIModule>(true)) riding->SetEnabled(false);
    App::Vehicles::IFollowingVehicle* chase = hub->GetFollowingVehicle();
    ASSERT_TRUE(chase);
    auto* agent = bike->GetComponent<Engine::NavMeshAgent>();
    chase->SetFollowingPlayer(true);
    city.Run(0.5f);
    EXPECT_TRUE(chase->FollowingPlayer());
    EXPECT_LT(glm::distance(agent->Destination(), city.Position()), 1.0f) << "bound for the player";
    chase->SetFollowingPlayer(false);
    city.Run(0.1f);
    EXPECT_FALSE(chase->FollowingPlayer());
    EXPECT_GT(glm::distance(agent->Destination(), city.Position()), 1.0f) << "somewhere else";
}

// Come to the parked bicycle from its right-hand side, the player gets on from the right: the getting-on
// animation is mirrored, and the player ends on the seat all the same.
TEST(CyclistScenario, ThePlayerGetsOnABicycleFromItsRightSideMirrored) {
    StreetCity city;
    ASSERT_TRUE(city.loaded);
    Engine::GameObject* go = city.world->Find("Parked Bicycle");
    ASSERT_TRUE(go);
    auto* vehicle = go->GetComponent<App::Vehicles::VehicleComponents>();
    auto* driver = city.Player()->GetComponent<App::Vehicles::BicycleDriver>();
    auto* handler = city.Player()->GetComponent<App::Player::PlayerAnimatorHandler>();
    Engine::Transform* right = vehicle->rightHandleTrigger.Get();
    ASSERT_TRUE(right && handler);
    city.Run(0.3f);
    city.Teleport(right->Position() + Vec3(0.0f, 0.2f, 0.0f), right->Rotation());
    city.Run(0.3f);
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    ASSERT_TRUE(city.RunUntil([&] { return driver->running; }, 2.0f));
    EXPECT_TRUE(handler->MirrorGetInVehicle()) << "from the right the animation is mirrored";
    ASSERT_TRUE(city.RunUntil(
        [&] { return driver->SittingInVehicle() && vehicle->driver.Get() == &city.Player()->GetTransform(); }, 10.0f));
    EXPECT_LT(glm::distance(city.Position(), vehicle->sitPoint->Position()), 0.05f);
}
