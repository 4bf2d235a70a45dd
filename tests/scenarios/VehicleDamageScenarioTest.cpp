// Vehicle damage in the real city: the player shoots a crewed car until it smokes, burns and explodes, killing its
// driver and leaving a burning wreck; a car driven hard into a lamp post knocks it down while a slow one only
// touches it; the hero's kick pushes a car and knocks a lamp post over.
#include <gtest/gtest.h>

#include <cmath>

#include "FireCityScenario.h"
#include "engine/data/RunReport.h"
#include "engine/physics/Collider.h"
#include "game/ai/FiresMonitor.h"
#include "game/core/Health.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/car/CarStopper.h"
#include "game/vehicles/damage/BreakableItem.h"
#include "game/vehicles/damage/VehicleExplosion.h"
#include "game/vehicles/damage/WreckDestroyer.h"
#include "game/weapons/FireManager.h"

using Engine::Vec3;

namespace {

// The lamp on the corner of the pavement north-east of the crossing at the centre, and a pavement run of 30 m
// north of it along which a car can be set rolling at it.
constexpr const char* LampName = "Lamp 42";
const Vec3 LampAt(7.0f, 0.1f, 7.0f);

Engine::GameObject* RollingCarTowardsTheLamp(Scenario::FireCity& city, float speed) {
    Engine::GameObject* car = city.Spawn("car_sedan", Vec3(LampAt.x, 0.12f, LampAt.z + 6.8f), 180.0f);
    // Nobody drives it: let it roll free instead of braking itself to a stop.
    car->GetComponent<App::Vehicles::CarStopper>()->SetEnabled(false);
    city.Run(0.3f);
    car->GetComponent<Engine::Rigidbody>()->SetVelocity(Vec3(0.0f, 0.0f, -speed));
    return car;
}

float Tilt(const Engine::GameObject& go) { return glm::degrees(std::acos(glm::clamp(go.GetTransform().Up().y, -1.0f, 1.0f))); }

}  // namespace

TEST(VehicleDamageScenario, ACrewedCarShotUntilItExplodesSmokesBurnsKillsItsDriverAndLeavesAWreck) {
    Scenario::FireCity city;
    ASSERT_TRUE(city.loaded);
    city.PlaceOnRoad();
    // Across the road 10 m ahead, its driver's door to the player, a driver at the wheel.
    Engine::GameObject* car = city.Spawn("car_sedan", city.Ahead(10.0f), 0.0f);
    Engine::GameObject* crew = city.Spawn("driver", city.Ahead(10.0f, -4.0f));
    ASSERT_TRUE(car && crew);
    auto* vehicle = car->GetComponent<App::Vehicles::VehicleComponents>();
    crew->GetComponent<App::Vehicles::CarDriver>()->RunDirectlySitting(vehicle);
    city.Run(0.3f);
    ASSERT_EQ(vehicle->driver.Get(), &crew->GetTransform());
    auto* health = car->GetComponent<App::Health>();
    auto* explosion = car->GetComponent<App::Vehicles::VehicleExplosion>();
    Engine::Ref<Engine::GameObject> smoke(explosion->engineFire1.Get()), flames(explosion->engineFire2.Get());
    int crewDeaths = 0;
    crew->GetComponent<App::Health>()->OnDie.Subscribe([&] { ++crewDeaths; });
    const Vec3 where = car->GetTransform().Position();

    city.HoldGun(App::GunType::Qk47, 30, 90);
    // The cross-hair rests on the car's body, not on the road behind it.
    bool onTheCar = false;
    auto* crossHair = city.world->FindObjectOfType<App::Weapons::VirtualTarget>();
    for (float pitch = 0.0f; pitch <= 20.0f && !onTheCar; pitch += 1.0f) {
        city.Rig()->SetYawPitch(90.0f, pitch);
        city.Run(Scenario::PlayerCity::FrameTime * 3);
        const Engine::Collider* struck = crossHair->Hitting() ? crossHair->Hit().GetCollider() : nullptr;
        onTheCar = struck && struck->GetTransform().IsChildOf(car->GetTransform());
    }
    EXPECT_TRUE(onTheCar);
    city.AimAt(city.Ahead(10.0f, 0.0f, 0.5f));
    city.Play(R"([{"t": 0, "hold": "AttackButton"}])");
    float smokeAt = -1.0f, flamesAt = -1.0f;
    Engine::Ref<Engine::GameObject> alive(car);
    for (int frame = 0; frame < 240; ++frame) {
        city.Run(Scenario::PlayerCity::FrameTime);
        if (!alive || alive->IsDestroying()) break;
        const float left = health->GetCurrentHealth();
        if (smokeAt < 0.0f && smoke->ActiveSelf()) smokeAt = left;
        if (flamesAt < 0.0f && flames->ActiveSelf()) flamesAt = left;
    }
    city.Play(R"([{"t": 0, "release": "AttackButton"}])");
    city.Run(0.1f);

    EXPECT_GT(smokeAt, 0.3f) << "smoke first, while above 30 %";
    EXPECT_LE(smokeAt, 0.8f);
    EXPECT_GT(flamesAt, 0.0f) << "then fire";
    EXPECT_LE(flamesAt, 0.3f);
    EXPECT_FALSE(alive) << "the car's body is gone";
    Engine::GameObject* wreck = city.world->Find("Sedan Wreck");
    ASSERT_TRUE(wreck) << "a burned wreck in its place";
    EXPECT_LT(glm::distance(wreck->GetTransform().Position(), where), 2.0f);
    EXPECT_TRUE(wreck->GetComponent<App::Util::FireManager>()->IsInFire());
    EXPECT_EQ(crewDeaths, 1) << "its driver died, once";
    EXPECT_EQ(crew->GetTransform().Parent(), nullptr) << "thrown out beside the car";
    const auto* destroyer = wreck->GetComponent<App::Vehicles::WreckDestroyer>();
    EXPECT_NEAR(destroyer->timer.DoneAt() - city.world->GetTime().FrameTime(), 45.0f, 0.5f) << "it goes in 45 s";

    const nlohmann::json report = Engine::RunReport::Build(*city.world);
    EXPECT_EQ(report["damage"]["exploded"], 1);
    EXPECT_EQ(report["damage"]["wrecks"], 1);
    EXPECT_EQ(report["traffic"]["wrecks"], 1);
    EXPECT_EQ(report["quests"]["tasks"]["vehicles"]["count"], 1) << "the quests count it destroyed";

    // The fire brigade's list has it at its next look.
    auto* fires = city.world->FindObjectOfType<App::AI::FiresMonitor>();
    ASSERT_TRUE(fires);
    city.Run(App::AI::FiresMonitor::CheckInterval + 0.1f);
    EXPECT_EQ(fires->FindFireWithinDistance(where, 10.0f), wreck->GetComponent<App::Util::FireManager>());
}

struct HitCase {
    const char* name;
    float speed;  // m/s, at the lamp post
    bool breaks;
};

class LampPostHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(LampPostHit, OnlyAHardHitKnocksTheLampPostDown) {
    const HitCase& c = GetParam();
    Scenario::FireCity city;
    ASSERT_TRUE(city.loaded);
    city.Place(Vec3(0.0f, 0.1f, -20.0f), 0.0f);  // the player well out of the way, looking north at it
    Engine::GameObject* lamp = city.world->Find(LampName);
    ASSERT_TRUE(lamp);
    ASSERT_LT(glm::distance(lamp->GetTransform().Position(), LampAt), 0.01f);
    Engine::Ref<Engine::GameObject> lampRef(lamp);
    auto* item = lamp->GetComponent<App::Vehicles::BreakableItem>();
    Engine::GameObject* bulb = &lamp->GetTransform().Find("Bulb")->GetGameObject();
    Engine::GameObject* car = RollingCarTowardsTheLamp(city, c.speed);
    auto* body = car->GetComponent<Engine::Rigidbody>();

    float before = 0.0f, after = 0.0f;
    for (int frame = 0; frame < 240 && !item->broken; ++frame) {
        before = -body->Velocity().z;
        city.Run(Scenario::PlayerCity::FrameTime);
        after = -body->Velocity().z;
    }
    city.Run(2.0f);
    if (c.breaks) {
        ASSERT_TRUE(item->broken);
        const float momentum = before * body->Mass();
        EXPECT_NEAR(after / before, 1.0f - App::Vehicles::BreakableItem::BreakMomentum / momentum, 0.08f)
            << "the car goes on with what the post did not take";
        EXPECT_GT(Tilt(*lamp), 45.0f) << "it fell over";
        EXPECT_FALSE(bulb->ActiveSelf()) << "and went dark";
        EXPECT_EQ(Engine::RunReport::Build(*city.world)["damage"]["itemsBroken"], 1);
        city.Run(6.5f);
        EXPECT_FALSE(lampRef) << "taken away 8 s after";
    } else {
        EXPECT_FALSE(item->broken);
        EXPECT_LT(Tilt(*lamp), 1.0f) << "still standing";
        EXPECT_TRUE(bulb->ActiveSelf());
        EXPECT_LT(glm::distance(lamp->GetTransform().Position(), LampAt), 0.01f);
        EXPECT_LT(car->GetTransform().Position().z, LampAt.z + 4.0f) << "the car did reach it";
    }
}

INSTANTIATE_TEST_SUITE_P(, LampPostHit,
                         ::testing::Values(HitCase{"twiceTheBreakingMomentum", 2.0f * 12000.0f / 1300.0f, true},
                                           HitCase{"atFiftyKmh", 14.0f, true}, HitCase{"aSlowTouch", 1.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VehicleDamageScenario, ThePlayerDrivingDownThePavementIntoALampPostKnocksItDownAndDrivesOn) {
    Scenario::FireCity city;
    ASSERT_TRUE(city.loaded);
    city.Place(Vec3(4.0f, 0.1f, 41.0f), 180.0f);
    // A sedan on the pavement 30 m north of the lamp post, heading south at it, the player at the wheel.
    Engine::GameObject* car = city.Spawn("car_sedan", Vec3(LampAt.x, 0.1f, LampAt.z + 31.0f), 180.0f);
    auto* vehicle = car->GetComponent<App::Vehicles::VehicleComponents>();
    city.Player()->GetComponent<App::Vehicles::CarDriver>()->RunDirectlySitting(vehicle);
    city.Run(0.3f);
    auto* item = city.world->Find(LampName)->GetComponent<App::Vehicles::BreakableItem>();
    city.Play(R"([{"t": 0, "hold": "Vertical", "value": 1}])");
    float atTheHit = 0.0f;
    for (int frame = 0; frame < 600 && !item->broken; ++frame) {
        atTheHit = vehicle->SpeedKmh();
        city.Run(Scenario::PlayerCity::FrameTime);
    }
    ASSERT_TRUE(item->broken);
    EXPECT_GT(atTheHit, 35.0f) << "it took speed to break it";
    city.Run(1.0f);
    EXPECT_GT(vehicle->SpeedKmh(), 10.0f) << "and the car drives on";
    EXPECT_LT(car->GetTransform().Position().z, LampAt.z) << "past where the post stood";
}

TEST(VehicleDamageScenario, TheKickPushesACarAlongTheViewAndKnocksALampPostOver) {
    Scenario::FireCity city;
    ASSERT_TRUE(city.loaded);
    city.PlaceOnRoad();
    // A parked car sideways across the road right in front of the player.
    Engine::GameObject* car = city.Spawn("car_sedan", city.Ahead(1.6f), 0.0f);
    city.Run(0.5f);
    auto* carHealth = car->GetComponent<App::Health>();
    const Vec3 start = car->GetTransform().Position();
    city.Play(R"([{"t": 0, "hold": "kick"}, {"t": 0.6, "release": "kick"}])");
    float fastest = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        city.Run(Scenario::PlayerCity::FrameTime);
        fastest = std::max(fastest, car->GetComponent<Engine::Rigidbody>()->Velocity().x);
    }
    EXPECT_NEAR(carHealth->GetCurrentHealthNumeric(), carHealth->maxHealth - 150.0f, 1.0f) << "150 for a car";
    EXPECT_GT(fastest, 3.0f) << "pushed along the player's view";
    EXPECT_GT(car->GetTransform().Position().x, start.x + 0.2f);

    // On the pavement before the lamp post, facing it.
    city.Place(LampAt + Vec3(-1.0f, 0.0f, 0.0f), 90.0f);
    Engine::GameObject* lamp = city.world->Find(LampName);
    auto* item = lamp->GetComponent<App::Vehicles::BreakableItem>();
    city.Play(R"([{"t": 0, "hold": "kick"}, {"t": 0.6, "release": "kick"}])");
    city.Run(2.5f);
    EXPECT_TRUE(item->broken);
    EXPECT_GT(Tilt(*lamp), 45.0f) << "kicked over";
}
