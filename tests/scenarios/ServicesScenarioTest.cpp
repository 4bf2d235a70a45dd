// The city's services at work in the real city: an ambulance in the traffic finds a body lying on the pavement
// ahead, pulls over with its siren on and lets its paramedic out, who revives the body to half health; the person
// gets up, and the paramedic walks back and drives the ambulance on. A fire truck in the traffic finds a burning
// wreck in the street ahead, drives up with its siren on, stops short of it and puts the fire out with its water
// cannon. The player at the wheel of a fire truck aims its turret with the camera and puts out a burning wreck with
// the water button; out of the truck, the turret turns back to rest. At the wheel of a fire truck the player gets a
// fire mission 4 s later: a car burning at least 200 m away, marked on the map, with a reward and a time growing
// with the distance, paid when the fire is out; the next mission comes 4 s after, and leaving the truck fails it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TrafficCityScenario.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/RunReport.h"
#include "game/ai/AmbulanceAI.h"
#include "game/ai/FiretruckAI.h"
#include "game/ai/RescuerAIModule.h"
#include "game/core/Health.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/gui/map/MiniMap.h"
#include "game/levels/FiretruckDispatching.h"
#include "game/levels/MissionManager.h"
#include "game/spawn/Despawner.h"
#include "game/spawn/VehicleSpawner.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/RagdollHelper.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/firetruck/Cannon.h"
#include "game/vehicles/firetruck/PlayerFiretruckControl.h"
#include "game/vehicles/firetruck/TankTowerControl.h"
#include "game/weapons/FireManager.h"

using Engine::Vec3;

namespace {

// A point `ahead` metres along the street from node 1 of "Street EW 2-1" (the way its traffic drives), `side`
// metres right of the centre line.
Vec3 AlongStreet(Engine::World& world, float ahead, float side) {
    App::Vehicles::Node* from = Scenario::TrafficCity::NodeAt(world, "Street EW 2-1", "1");
    Vec3 dir = from->nextNodeConnector->GetTransform().Position() - from->GetTransform().Position();
    dir.y = 0.0f;
    dir = Engine::Math::Normalized(dir);
    const Vec3 right(dir.z, 0.0f, -dir.x);
    Vec3 at = from->GetTransform().Position() + dir * ahead + right * side;
    at.y = 0.1f;
    return at;
}

float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The player looks on from the pavement (the traffic thinks at full rate near the player).
void PlaceOnlooker(Scenario::TrafficCity& city) {
    const Vec3 onlooker = AlongStreet(*city.world, 20.0f, -9.0f);
    city.Player()->GetTransform().SetPosition(onlooker);
    if (auto* body = city.Player()->GetComponent<Engine::Rigidbody>()) body->SetPosition(onlooker);
}

}  // namespace

TEST(ServicesScenario, AnAmbulanceStopsAtABodyAndItsParamedicRevivesItAndDrivesOn) {
    Scenario::TrafficCity city;
    ASSERT_TRUE(city.loaded);
    city.ClearTraffic();
    PlaceOnlooker(city);
    App::Vehicles::AIVehicle* brain =
        city.AddCar("Ambulance", "Street EW 2-1", "1", true, 3.5f, 0.0f, "car_ambulance", nlohmann::json::array(),
                    "paramedic");
    ASSERT_TRUE(brain);
    Engine::GameObject* person = city.world->GetOrAddSystem<Engine::AssetDatabase>().Instantiate(
        *city.world, "civilian_white", AlongStreet(*city.world, 30.0f, 7.5f), Engine::Math::Euler(0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(person);
    auto* health = person->GetComponent<App::Health>();
    city.Run(0.5f);
    health->Kill(0);
    auto* ambulance = brain->GetComponent<App::AI::AmbulanceAI>();
    auto* vehicle = brain->GetComponent<App::Vehicles::VehicleComponents>();
    ASSERT_TRUE(ambulance && vehicle && vehicle->driver);
    Engine::GameObject* paramedic = &vehicle->driver->GetGameObject();
    auto* rescuer = paramedic->GetComponentInChildren<App::AI::RescuerAIModule>(true);
    auto* driver = paramedic->GetComponent<App::Vehicles::CarDriver>();
    ASSERT_TRUE(rescuer && driver);

    // The body monitor lists it within 5 s, the ambulance looks every 6 s: it heads there with its siren on.
    float t = 0.0f;
    for (; t < 14.0f && !ambulance->DeathTarget.IsValid(); t += 0.25f) city.Run(0.25f);
    ASSERT_EQ(ambulance->DeathTarget.Health(), health);
    EXPECT_TRUE(ambulance->SirenOn());
    EXPECT_EQ(rescuer->myVehicle.Get(), vehicle) << "the paramedic knows its ambulance";

    // It pulls over near the body and, 3 s later, the paramedic gets out.
    for (t = 0.0f; t < 25.0f && driver->SittingInVehicle(); t += 0.25f) city.Run(0.25f);
    ASSERT_FALSE(driver->SittingInVehicle()) << "the paramedic never got out";
    EXPECT_LT(Flat(brain->GetTransform().Position(), person->GetTransform().Position()), 16.0f);

    // It runs to the body and revives it half-way through the treatment.
    auto* animator = paramedic->GetComponent<App::Player::PlayerAnimatorHandler>();
    bool treated = false;
    for (t = 0.0f; t < 25.0f && health->Dead(); t += 0.1f) {
        city.Run(0.1f);
        treated = treated || animator->Rescue();
    }
    ASSERT_FALSE(health->Dead()) << "still dead; the paramedic stands "
                                 << Flat(paramedic->GetTransform().Position(), person->GetTransform().Position())
                                 << " m from it";
    EXPECT_TRUE(treated);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), 0.5f * health->maxHealth);

    // The person gets up; the paramedic walks back and drives off.
    auto* ragdoll = person->GetComponent<App::Player::RagdollHelper>();
    for (t = 0.0f; t < 30.0f && !(driver->SittingInVehicle() && !ragdoll->Ragdolled()); t += 0.25f) city.Run(0.25f);
    EXPECT_FALSE(ragdoll->Ragdolled()) << "the revived person is still down";
    EXPECT_FALSE(health->Dead());
    ASSERT_TRUE(driver->SittingInVehicle()) << "the paramedic is "
                                            << Flat(paramedic->GetTransform().Position(),
                                                    vehicle->handleTrigger->Position())
                                            << " m from the door";
    EXPECT_EQ(driver->Vehicle(), vehicle);
    const Vec3 stood = brain->GetTransform().Position();
    // (It may wait at the lights of the junction ahead first.)
    for (t = 0.0f; t < 30.0f && Flat(brain->GetTransform().Position(), stood) < 5.0f; t += 0.5f) city.Run(0.5f);
    EXPECT_GT(Flat(brain->GetTransform().Position(), stood), 5.0f) << "the ambulance drives on";
    EXPECT_FALSE(ambulance->SirenOn());
    const nlohmann::json services = Engine::RunReport::Build(*city.world)["services"];
    EXPECT_EQ(services["bodiesRevived"], 1);
    EXPECT_EQ(services["paramedicsAtWork"], 0) << "back at the wheel";
}

// A burning wreck, and a car burning in the traffic (before it explodes) that its despawner keeps in the city.
class FireTruckAtAFire : public ::testing::TestWithParam<bool> {};

TEST_P(FireTruckAtAFire, AFireTruckDrivesUpToABurningCarAndPutsItOut) {
    const bool wreckOnFire = GetParam();
    Scenario::TrafficCity city;
    ASSERT_TRUE(city.loaded);
    city.ClearTraffic();
    PlaceOnlooker(city);
    App::Vehicles::AIVehicle* brain = city.AddCar("Fire Truck", "Street EW 2-1", "1", true, 3.5f, 0.0f, "car_firetruck");
    ASSERT_TRUE(brain);
    Engine::GameObject* wreck = city.world->GetOrAddSystem<Engine::AssetDatabase>().Instantiate(
        *city.world, wreckOnFire ? "wreck_sedan" : "car_sedan", AlongStreet(*city.world, 34.0f, 3.5f),
        Engine::Math::Euler(0.0f, 90.0f, 0.0f));
    ASSERT_TRUE(wreck);
    if (!wreckOnFire) {
        wreck->AddComponent<App::Spawn::Despawner>()->vehicle = true;
        auto* health = wreck->GetComponent<App::Health>();
        health->ApplyDamage(health->maxHealth * 0.5f, 0, nullptr);
        city.Run(0.1f);
    }
    auto* fire = wreck->GetComponent<App::Util::FireManager>();
    auto* truck = brain->GetComponent<App::AI::FiretruckAI>();
    ASSERT_TRUE(fire && truck && truck->cannon && truck->towerControl);
    ASSERT_TRUE(fire->IsInFire());

    // The fire monitor lists it within 4 s, the truck looks every 2 s: it heads there with its siren on.
    float t = 0.0f;
    for (; t < 10.0f && !truck->TargetFire(); t += 0.25f) city.Run(0.25f);
    ASSERT_EQ(truck->TargetFire(), fire);
    EXPECT_TRUE(truck->SirenOn());

    // It stops short of the wreck and sprays until the fire is out.
    bool sprayed = false;
    float closest = 1e9f;
    for (t = 0.0f; t < 40.0f && fire->IsInFire(); t += 0.1f) {
        city.Run(0.1f);
        const float d = Engine::Math::Distance(brain->GetTransform().Position(), wreck->GetTransform().Position());
        if (truck->Spraying()) {
            EXPECT_LT(d, App::AI::FiretruckAI::SprayDistance + 0.5f) << "no water before it is within 15 m";
        }
        sprayed = sprayed || truck->Spraying();
        closest = std::min(closest, Flat(brain->GetTransform().Position(), wreck->GetTransform().Position()));
    }
    EXPECT_TRUE(sprayed);
    ASSERT_FALSE(fire->IsInFire()) << "still burning; the truck stands "
                                   << Flat(brain->GetTransform().Position(), wreck->GetTransform().Position())
                                   << " m from it, its jet " << truck->cannon->Distance << " m long";
    EXPECT_LT(closest, App::AI::FiretruckAI::SprayDistance);
    EXPECT_GT(closest, 6.0f) << "it stopped short of the wreck";
    EXPECT_EQ(truck->towerControl->currentState, App::Vehicles::TankTowerState::Target);
    EXPECT_LE(truck->towerControl->Elevation(), truck->towerControl->maxCannonAngle);
    EXPECT_GE(truck->towerControl->Elevation(), truck->towerControl->minCannonAngle);

    // With the fire out, the next look finds nothing: the siren goes dark and the water stops.
    city.Run(App::AI::FiretruckAI::FireCheckInterval + 0.5f);
    EXPECT_FALSE(truck->TargetFire());
    EXPECT_FALSE(truck->SirenOn());
    EXPECT_FALSE(truck->Spraying());
    EXPECT_EQ(Engine::RunReport::Build(*city.world)["services"]["fireTrucksSpraying"], 0);
}
INSTANTIATE_TEST_SUITE_P(ServicesScenario, FireTruckAtAFire, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Wreck" : "BurningCar"; });

TEST(ServicesScenario, ThePlayerAimsTheFireTrucksTurretWithTheCameraAndPutsAFireOutWithTheWaterButton) {
    Scenario::TrafficCity city;
    ASSERT_TRUE(city.loaded);
    city.ClearTraffic();
    auto& assets = city.world->GetOrAddSystem<Engine::AssetDatabase>();
    const Vec3 along = AlongStreet(*city.world, 1.0f, 0.0f) - AlongStreet(*city.world, 0.0f, 0.0f);
    const float yaw = std::atan2(along.x, along.z) * Engine::Math::Rad2Deg;
    Engine::GameObject* truck = assets.Instantiate(*city.world, "car_firetruck", AlongStreet(*city.world, 0.0f, 3.5f),
                                                   Engine::Math::Euler(0.0f, yaw, 0.0f));
    Engine::GameObject* wreck = assets.Instantiate(*city.world, "wreck_sedan", AlongStreet(*city.world, 11.0f, 3.5f),
                                                   Engine::Math::Euler(0.0f, yaw + 90.0f, 0.0f));
    ASSERT_TRUE(truck && wreck);
    auto* hub = truck->GetComponent<App::Vehicles::VehicleComponents>();
    auto* tower = truck->GetComponentInChildren<App::Vehicles::TankTowerControl>();
    auto* cannon = truck->GetComponentInChildren<App::Vehicles::Cannon>();
    auto* fire = wreck->GetComponent<App::Util::FireManager>();
    city.Run(0.5f);
    auto* driver = city.Player()->GetComponent<App::Vehicles::CarDriver>();
    driver->RunDirectlySitting(hub);
    city.Run(0.5f);
    ASSERT_TRUE(driver->SittingInVehicle());
    EXPECT_EQ(hub->playerFiretruckControl.Get(), truck->GetComponent<App::Vehicles::PlayerFiretruckControl>())
        << "the vehicle panel knows it is a fire truck";
    EXPECT_EQ(tower->currentState, App::Vehicles::TankTowerState::PlayerControl);

    // The camera rig looks along the street, 20 degrees down, 15 to the right: the turret follows.
    TestSupport::BuildScene(*city.world, R"({"objects": [{"name": "Camera Rig"}]})");
    Engine::GameObject* rig = city.world->Find("Camera Rig");
    ASSERT_TRUE(rig);
    Engine::Transform& view = rig->GetTransform();
    view.SetLocalRotation(Engine::Math::Euler(20.0f, 15.0f, 0.0f));
    tower->cameraRotator.Reset(&view);
    city.Run(1.5f);
    EXPECT_NEAR(tower->Yaw(), 15.0f, 0.5f);
    EXPECT_NEAR(tower->Elevation(), -20.0f + tower->cannonAngleOffset, 0.5f);
    EXPECT_FALSE(cannon->Spraying()) << "no water until the button is held";
    // At the wreck ahead.
    view.SetLocalRotation(Engine::Math::Euler(12.0f, 0.0f, 0.0f));
    city.Run(0.5f);

    city.Play(R"([{"t": 0, "hold": "WaterShootButton"}])");
    bool sprayed = false;
    for (float t = 0.0f; t < 10.0f && fire->IsInFire(); t += 0.1f) {
        city.Run(0.1f);
        sprayed = sprayed || cannon->Spraying();
    }
    EXPECT_TRUE(sprayed);
    EXPECT_FALSE(fire->IsInFire()) << "the jet reached " << cannon->Distance << " m";
    city.Play(R"([{"t": 0, "release": "WaterShootButton"}])");
    city.Run(0.2f);
    EXPECT_FALSE(cannon->Spraying());
    EXPECT_EQ(cannon->Distance, 0.0f);

    driver->Stop();
    city.Run(3.0f);
    EXPECT_FALSE(driver->SittingInVehicle());
    EXPECT_EQ(tower->currentState, App::Vehicles::TankTowerState::Home);
    city.Run(3.0f);
    EXPECT_NEAR(tower->Yaw(), 0.0f, 0.5f) << "back at rest";
    EXPECT_NEAR(tower->Elevation(), 0.0f, 0.5f);
}

TEST(ServicesScenario, AtTheWheelOfAFireTruckThePlayerGetsAFireMission200MetresAwayThatPaysWhenTheFireIsOut) {
    using App::Missions::FiretruckDispatching;
    Scenario::TrafficCity city;
    ASSERT_TRUE(city.loaded);
    auto* missions = city.world->FindObjectOfType<App::Missions::MissionManager>();
    auto* map = city.world->FindObjectOfType<App::GUI::MiniMap>();
    auto save = city.world->FindObjectOfType<App::SaveSystem::SaveEntities>()->PlayerSave();
    ASSERT_TRUE(missions && map && save);
    const int coins = save->score;
    Engine::GameObject* truck = city.world->GetOrAddSystem<Engine::AssetDatabase>().Instantiate(
        *city.world, "car_firetruck", AlongStreet(*city.world, 0.0f, 3.5f), Engine::Math::Euler(0.0f, 90.0f, 0.0f));
    auto* dispatching = truck->GetComponent<FiretruckDispatching>();
    auto* driver = city.Player()->GetComponent<App::Vehicles::CarDriver>();
    city.Run(0.5f);
    driver->RunDirectlySitting(truck->GetComponent<App::Vehicles::VehicleComponents>());
    city.Run(FiretruckDispatching::OrderDelay - 0.2f);
    EXPECT_FALSE(dispatching->isTargeted) << "not before 4 s";
    city.Run(0.4f);
    ASSERT_TRUE(dispatching->isTargeted);
    App::Util::FireManager* fire = dispatching->targetFireManager.Get();
    ASSERT_TRUE(fire && fire->IsInFire());
    const float d = Engine::Math::Distance(fire->GetTransform().Position(), truck->GetTransform().Position());
    EXPECT_GE(d, FiretruckDispatching::MinimalDistance);
    EXPECT_TRUE(missions->CompareMission(dispatching->missionKey));
    EXPECT_EQ(missions->GetRewards(), FiretruckDispatching::RewardFor(d));
    const nlohmann::json mission = Engine::RunReport::Build(*city.world)["mission"]["current"];
    EXPECT_EQ(mission["job"], "Extinguish the fire.");
    EXPECT_EQ(mission["kind"], "fire");
    EXPECT_NEAR(mission["timeLeft"].get<float>(), FiretruckDispatching::TimeFor(d), 0.6f);
    EXPECT_TRUE(map->HasTarget());
    EXPECT_LT(Flat(map->Target(), fire->GetTransform().Position()), 0.5f) << "the burning car is marked on the map";
    Engine::Ref<App::Spawn::Despawner> despawner(fire->GetComponent<App::Spawn::Despawner>());
    ASSERT_TRUE(despawner);
    EXPECT_FALSE(despawner->IsEnabled()) << "the car stays until the mission is over";

    // Water on it (the fire truck's jet, tested above, gives it two seconds of water): the mission is won.
    fire->CoolDown(App::Util::FireManager::MinimalEstinguishTime + 0.1f);
    city.Run(0.1f);
    EXPECT_FALSE(missions->CompareMission(dispatching->missionKey));
    EXPECT_EQ(save->score, coins + FiretruckDispatching::RewardFor(d));
    // Far from the player, the despawner may already have taken it away.
    EXPECT_TRUE(!despawner || despawner->IsEnabled()) << "the burnt car is left to the despawner";
    EXPECT_FALSE(map->HasTarget());
    EXPECT_EQ(Engine::RunReport::Build(*city.world)["mission"]["succeeded"], 1);

    // The next mission 4 s later; leaving the truck behind fails it and pays nothing.
    city.Run(FiretruckDispatching::OrderDelay + 0.2f);
    ASSERT_TRUE(dispatching->isTargeted);
    const int key = dispatching->missionKey;
    EXPECT_TRUE(missions->CompareMission(key));
    driver->Stop();
    city.Run(2.0f);
    const Vec3 away = AlongStreet(*city.world, 40.0f, -9.0f);
    city.Player()->GetTransform().SetPosition(away);
    if (auto* body = city.Player()->GetComponent<Engine::Rigidbody>()) body->SetPosition(away);
    city.Run(0.5f);
    EXPECT_FALSE(missions->CompareMission(key));
    EXPECT_FALSE(dispatching->isTargeted);
    EXPECT_EQ(save->score, coins + FiretruckDispatching::RewardFor(d));
    EXPECT_EQ(Engine::RunReport::Build(*city.world)["mission"]["failed"], 1);
}

// The car stands in a lane beside its road node: a node just 200 m away would put it nearer than that.
TEST(ServicesScenario, EveryCarSetOnFireForTheFireBrigadeStandsAtLeastTheDistanceAsked) {
    Scenario::TrafficCity city;
    ASSERT_TRUE(city.loaded);
    auto* spawner = city.world->FindObjectOfType<App::Spawn::VehicleSpawner>();
    ASSERT_TRUE(spawner);
    const Vec3 origin = AlongStreet(*city.world, 0.0f, 3.5f);
    int spawned = 0;
    for (int i = 0; i < 60; ++i) {
        Engine::GameObject* car = spawner->SpawnCarInFire(origin, App::Missions::FiretruckDispatching::MinimalDistance);
        if (!car) continue;
        ++spawned;
        EXPECT_GE(Engine::Math::Distance(car->GetTransform().Position(), origin),
                  App::Missions::FiretruckDispatching::MinimalDistance)
            << car->Name();
        city.world->DestroyImmediate(car);
    }
    EXPECT_GT(spawned, 30);
}
