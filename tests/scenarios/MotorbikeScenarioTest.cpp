// Motorbikes in the real city: the player gets on the parked motorbike, rides it a hundred metres down the street,
// leans into a turn and is thrown off in a hard crash; a traffic motorbike keeps to its lanes and turns at the
// junctions, and lets its rider off once it is damaged; a kick throws a rider off; the spawners' motorbikes ride
// with civilians on one kind and officers on duty on the other; the player throws a rider off and rides away.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "FireCityScenario.h"
#include "TrafficCityScenario.h"
#include "engine/data/RunReport.h"
#include "engine/ui/Text.h"
#include "game/ai/AITransitions.h"
#include "game/ai/PoliceAIModule.h"
#include "game/ai/PoliceCarAI.h"
#include "game/core/Health.h"
#include "game/economy/VehicleCatalogue.h"
#include "game/player/CharacterModesHandler.h"
#include "game/player/RagdollHelper.h"
#include "game/spawn/Despawner.h"
#include "game/spawn/VehicleSpawner.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/VehicleReport.h"
#include "game/vehicles/motorbike/MotorbikeAnimator.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"

using App::Player::CharacterMode;
using App::Vehicles::AIVehicle;
using App::Vehicles::BikeDriver;
using App::Vehicles::NodeConnector;
using App::Vehicles::VehicleComponents;
using App::Vehicles::VehicleStatus;
using Engine::Vec3;

namespace {

class MotorbikeCity : public Scenario::TrafficCity {
public:
    // The streets to the bikes alone: no traffic and nobody wandering onto the road.
    void ClearStreets() {
        ClearTraffic();
        if (Engine::GameObject* people = world->Find("People")) world->DestroyImmediate(people);
    }
    template <class F>
    bool RunUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += FrameTime) {
            if (done()) return true;
            Run(FrameTime);
        }
        return done();
    }
    void PutPlayerAt(const Vec3& at, float yaw) {
        Engine::GameObject* player = Player();
        player->GetTransform().SetPositionAndRotation(at, Engine::Math::Euler(0.0f, yaw, 0.0f));
        if (auto* body = player->GetComponent<Engine::Rigidbody>()) {
            body->SetPosition(at);
            body->SetVelocity(Vec3(0.0f));
        }
    }
};

float Heading(const Engine::Transform& t) { return t.EulerAngles().y; }
// The model's lean, degrees, positive to the left.
float Lean(const App::Vehicles::Motorbike::MotorbikeAnimator& model) {
    return Engine::Math::DeltaAngle(0.0f, model.tiltObject->LocalEulerAngles().z);
}

TEST(MotorbikeScenario, ThePlayerRidesAHundredMetresLeansIntoATurnAndAHardCrashThrowsTheRiderOff) {
    MotorbikeCity city;
    ASSERT_TRUE(city.loaded);
    city.ClearStreets();
    city.Settle();
    Engine::GameObject* bike = city.world->Find("Parked Motorbike");
    ASSERT_TRUE(bike);
    auto* vehicle = bike->GetComponent<VehicleComponents>();
    auto* model = bike->GetComponent<App::Vehicles::Motorbike::MotorbikeAnimator>();
    Engine::GameObject* player = city.Player();
    auto* driver = player->GetComponent<BikeDriver>();
    auto* modes = player->GetComponent<App::Player::CharacterModesHandler>();
    auto* ragdoll = player->GetComponent<App::Player::RagdollHelper>();
    ASSERT_TRUE(vehicle && model && driver && modes && ragdoll);

    // Standing at the bike's side, the vehicle button gets the player on.
    city.PutPlayerAt(vehicle->handleTrigger->Position() + Vec3(0.0f, 0.1f, 0.0f), 270.0f);
    city.Run(0.5f);
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    ASSERT_TRUE(city.RunUntil([&] { return driver->SittingInVehicle() && vehicle->driver.Get() == &player->GetTransform(); }, 6.0f));
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Bike);
    EXPECT_EQ(vehicle->aiVehicle->vehicleStatus, VehicleStatus::Player);
    EXPECT_EQ(bike->Name(), "stolen");
    EXPECT_EQ(player->GetTransform().Parent(), vehicle->sitPoint.Get());

    // A hundred metres down the street, in its lane, still on the seat.
    const Vec3 start = bike->GetTransform().Position();
    city.Play(R"([{"t": 0, "hold": "Vertical", "value": 1}])");
    ASSERT_TRUE(city.RunUntil([&] { return glm::distance(bike->GetTransform().Position(), start) > 100.0f; }, 15.0f));
    const Vec3 reached = bike->GetTransform().Position();
    EXPECT_NEAR(reached.x, start.x, 1.5f) << "straight down its lane";
    EXPECT_NEAR(reached.y, start.y, 0.3f);
    EXPECT_GT(bike->GetTransform().Up().y, 0.99f);
    EXPECT_LT(glm::distance(player->GetTransform().Position(), vehicle->sitPoint->Position()), 0.01f);
    nlohmann::json report = App::Vehicles::VehicleReport::Build(*city.world);
    EXPECT_EQ(report["playerVehicle"]["type"], "Bike");
    EXPECT_EQ(report["playerVehicle"]["seated"], true);
    EXPECT_GT(report["playerVehicle"]["speedKmh"].get<double>(), 60.0);
    EXPECT_LT(std::fabs(report["playerVehicle"]["tiltDeg"].get<double>()), 3.0);
    EXPECT_NEAR(report["playerVehicle"]["heightM"].get<double>(), reached.y, 0.05);
    EXPECT_EQ(report["motorbikesRidden"], 1);
    // The dashboard shows the bike's speed and a forward gear.
    const nlohmann::json dashboard = Engine::RunReport::Build(*city.world)["hud"]["dashboard"];
    ASSERT_TRUE(dashboard.is_object());
    EXPECT_GT(std::stoi(dashboard["speed"].get<std::string>()), 60);
    EXPECT_NE(dashboard["gear"], "N");
    EXPECT_NE(dashboard["gear"], "R");

    // Steering left the bike and its rider lean into the turn.
    const float heading = Heading(bike->GetTransform());
    city.Play(R"([{"t": 0, "key": "a", "hold": true}])");
    EXPECT_TRUE(city.RunUntil([&] { return Lean(*model) > 25.0f; }, 1.0f));
    city.Run(0.2f);
    EXPECT_LT(glm::dot(player->GetTransform().Up(), bike->GetTransform().Right()), -0.3f) << "the rider leans too";
    EXPECT_GT(report = App::Vehicles::VehicleReport::Build(*city.world), nullptr);
    EXPECT_GT(report["playerVehicle"]["tiltDeg"].get<double>(), 20.0);
    EXPECT_LT(Engine::Math::DeltaAngle(heading, Heading(bike->GetTransform())), -4.0f) << "turning left";

    // Straight on into a car standing across the road: the crash throws the rider off as a ragdoll, which flies on.
    const float speedBeforeCrash = vehicle->SpeedKmh();
    EXPECT_GT(speedBeforeCrash, 60.0f);
    city.Play(R"([{"t": 0, "key": "a", "release": true}])");
    Vec3 going = bike->GetComponent<Engine::Rigidbody>()->Velocity();
    going.y = 0.0f;
    going = Engine::Math::Normalized(going);
    const Vec3 ahead = bike->GetTransform().Position() + going * 15.0f;
    const float across = std::atan2(going.x, going.z) * Engine::Math::Rad2Deg + 90.0f;
    TestSupport::BuildScene(*city.world, nlohmann::json{{"objects", {{{"template", "car_sedan"}, {"name", "Obstacle"},
        {"position", {ahead.x, 0.04f, ahead.z}}, {"rotation", {0.0f, across, 0.0f}}}}}}.dump());
    ASSERT_TRUE(city.RunUntil([&] { return !driver->running; }, 3.0f));
    EXPECT_TRUE(ragdoll->Ragdolled());
    EXPECT_EQ(player->GetTransform().Parent(), nullptr);
    EXPECT_EQ(vehicle->driver.Get(), nullptr);
    EXPECT_EQ(vehicle->aiVehicle->vehicleStatus, VehicleStatus::EmptyOff);
    city.Run(1.0f);
    EXPECT_GT(glm::distance(ragdoll->pelvis->Position(), vehicle->sitPoint->Position()), 1.0f) << "away from the bike";
    EXPECT_LT(vehicle->SpeedKmh(), 5.0f);
    EXPECT_GT(bike->GetTransform().Up().y, 0.99f) << "the empty bike stays on its wheels";
    EXPECT_TRUE(App::Vehicles::VehicleReport::Build(*city.world)["playerVehicle"].is_null());
}

// The street (parent object) of the node the bike last reached.
std::string StreetOf(const NodeConnector* connector) {
    if (!connector || connector->waysControl) return "";
    return connector->GetTransform().Parent()->GetGameObject().Name();
}

TEST(MotorbikeScenario, ATrafficMotorbikeKeepsToItsLanesAndTurnsAtJunctionsAndLetsItsRiderOffWhenDamaged) {
    MotorbikeCity city;
    ASSERT_TRUE(city.loaded);
    city.ClearStreets();
    AIVehicle* bike = city.AddCar("Traffic Motorbike", "Street EW 2-1", "1", true, 3.5f, 0.0f, "moto_street");
    ASSERT_TRUE(bike);
    city.Run(0.5f);
    auto* vehicle = bike->GetComponent<VehicleComponents>();
    ASSERT_TRUE(vehicle->driver);
    Engine::GameObject* rider = &vehicle->driver->GetGameObject();
    auto* riderDriver = rider->GetComponent<BikeDriver>();
    ASSERT_TRUE(riderDriver && riderDriver->SittingInVehicle());

    std::vector<std::string> junctions, streets;
    int laneSamples = 0;
    float travelled = 0.0f;
    Vec3 last = bike->GetTransform().Position();
    for (int i = 0; i < 4 * 40; ++i) {
        city.Run(0.25f);
        const Vec3 p = bike->GetTransform().Position();
        travelled += std::hypot(p.x - last.x, p.z - last.z);
        last = p;
        ASSERT_TRUE(Scenario::TrafficCity::OnRoad(p, 0.5f)) << "left the road at " << p.x << ", " << p.z << " after "
                                                            << (i + 1) * 0.25f << " s";
        ASSERT_GT(bike->GetTransform().Up().y, 0.95f);
        ASSERT_EQ(vehicle->driver.Get(), &rider->GetTransform()) << "the rider stays on";
        NodeConnector* current = bike->currentNodeConnector.Get();
        ASSERT_TRUE(current);
        if (const auto* junction = current->waysControl.Get()) {
            if (junctions.empty() || junctions.back() != junction->Name()) junctions.push_back(junction->Name());
            continue;
        }
        const std::string street = StreetOf(current);
        if (streets.empty() || streets.back() != street) streets.push_back(street);
        // In the middle of a two-way street the bike keeps right of the centre line.
        const auto* node = current->node.Get();
        if ((current->Name() == "2" || current->Name() == "3") && node->mode == App::Vehicles::Node::TwoWay &&
            bike->GetComponent<Engine::Rigidbody>()->Speed() > 3.0f) {
            Vec3 along = node->nextNode->Position() - node->previousNode->Position();
            along.y = 0.0f;
            along = Engine::Math::Normalized(along);
            const Vec3 forward = bike->GetTransform().Forward();
            if (std::fabs(glm::dot(forward, along)) < 0.98f) continue;
            const Vec3 ahead = glm::dot(forward, along) > 0.0f ? along : -along;
            const Vec3 right(ahead.z, 0.0f, -ahead.x);
            const float offset = glm::dot(p - node->GetTransform().Position(), right);
            EXPECT_GT(offset, 0.9f) << street;
            EXPECT_LT(offset, 5.1f) << street;
            ++laneSamples;
        }
    }
    EXPECT_GT(travelled, 150.0f);
    EXPECT_GE(junctions.size(), 2u);
    EXPECT_GE(streets.size(), 3u);
    EXPECT_GT(laneSamples, 10);

    // A tenth of its health gone, the rider gets off, hurt by a point, and the bike stops without it.
    auto* riderHealth = rider->GetComponent<App::Health>();
    const float full = riderHealth->GetCurrentHealthNumeric();
    auto* health = bike->GetComponent<App::Health>();
    health->ApplyDamage(health->maxHealth * 0.15f, 0, nullptr);
    ASSERT_TRUE(city.RunUntil([&] { return !riderDriver->running; }, 6.0f));
    EXPECT_FLOAT_EQ(riderHealth->GetCurrentHealthNumeric(), full - 1.0f);
    EXPECT_EQ(rider->GetTransform().Parent(), nullptr);
    EXPECT_EQ(vehicle->driver.Get(), nullptr);
    EXPECT_EQ(bike->vehicleStatus, VehicleStatus::EmptyOff);
    EXPECT_LT(glm::distance(rider->GetTransform().Position(), vehicle->handleTrigger->Position()), 0.3f);
    city.Run(2.0f);
    EXPECT_LT(vehicle->SpeedKmh(), 1.0f);
}

TEST(MotorbikeScenario, AKickThrowsTheRiderOff) {
    MotorbikeCity city;
    ASSERT_TRUE(city.loaded);
    city.ClearStreets();
    city.Settle();
    // A rider sitting on the police motorbike at the west kerb south of the start.
    Engine::GameObject* bike = city.world->Find("Parked Police Motorbike");
    ASSERT_TRUE(bike);
    auto* vehicle = bike->GetComponent<VehicleComponents>();
    TestSupport::BuildScene(*city.world, R"({"objects": [{"template": "driver", "name": "Kicked Rider"}]})");
    Engine::GameObject* crew = city.world->Find("Kicked Rider");
    ASSERT_TRUE(crew);
    auto* riderDriver = crew->GetComponent<BikeDriver>();
    city.Run(0.1f);
    riderDriver->RunDirectlySitting(vehicle);
    city.Run(0.5f);
    ASSERT_TRUE(riderDriver->SittingInVehicle());
    auto* riderHealth = crew->GetComponent<App::Health>();
    auto* bikeHealth = bike->GetComponent<App::Health>();
    const float riderFull = riderHealth->GetCurrentHealthNumeric();
    const float bikeFull = bikeHealth->GetCurrentHealthNumeric();

    // Beside the bike on its right, on the road, facing it.
    const Vec3 right = bike->GetTransform().Right();
    const Vec3 side = bike->GetTransform().Position() + right * 0.85f;
    city.PutPlayerAt(Vec3(side.x, 0.1f, side.z), std::atan2(-right.x, -right.z) * Engine::Math::Rad2Deg);
    city.Run(0.3f);
    const Vec3 seat = vehicle->sitPoint->Position();
    city.Play(R"([{"t": 0, "hold": "kick"}, {"t": 0.8, "release": "kick"}])");
    ASSERT_TRUE(city.RunUntil([&] { return !riderDriver->running; }, 2.0f));
    auto* ragdoll = crew->GetComponent<App::Player::RagdollHelper>();
    EXPECT_TRUE(ragdoll->Ragdolled());
    EXPECT_EQ(crew->GetTransform().Parent(), nullptr);
    EXPECT_EQ(vehicle->driver.Get(), nullptr);
    EXPECT_LT(riderHealth->GetCurrentHealthNumeric(), riderFull);
    EXPECT_LT(bikeHealth->GetCurrentHealthNumeric(), bikeFull);
    city.Run(0.5f);
    // Thrown away from the kicker, over the bike (which the kick pushes too) towards the pavement.
    EXPECT_GT(glm::dot(ragdoll->pelvis->Position() - seat, -right), 3.0f);
}

TEST(MotorbikeScenario, ThePlayerThrowsTheRiderOffAMotorbikeAndRidesItAway) {
    MotorbikeCity city;
    ASSERT_TRUE(city.loaded);
    city.ClearStreets();
    city.Settle();
    Engine::GameObject* bike = city.world->Find("Parked Police Motorbike");
    ASSERT_TRUE(bike);
    auto* vehicle = bike->GetComponent<VehicleComponents>();
    TestSupport::BuildScene(*city.world, R"({"objects": [{"template": "driver", "name": "Rider"}]})");
    Engine::GameObject* crew = city.world->Find("Rider");
    city.Run(0.1f);
    crew->GetComponent<BikeDriver>()->RunDirectlySitting(vehicle);
    city.Run(0.5f);
    ASSERT_EQ(vehicle->driver.Get(), &crew->GetTransform());
    ASSERT_EQ(vehicle->aiVehicle->vehicleStatus, VehicleStatus::AI);

    Engine::GameObject* player = city.Player();
    auto* driver = player->GetComponent<BikeDriver>();
    city.PutPlayerAt(vehicle->handleTrigger->Position() + Vec3(0.0f, 0.1f, 0.0f), 90.0f);
    city.Run(0.3f);
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    ASSERT_TRUE(city.RunUntil([&] { return driver->SittingInVehicle() && vehicle->driver.Get() == &player->GetTransform(); }, 8.0f));
    EXPECT_EQ(vehicle->aiVehicle->vehicleStatus, VehicleStatus::Player);
    // The rider lies beside the bike, alive, and the quests count the motorbike taken.
    EXPECT_FALSE(crew->GetComponent<BikeDriver>()->running);
    EXPECT_EQ(crew->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(crew->GetComponent<App::Health>()->Dead());
    EXPECT_LT(glm::distance(crew->GetTransform().Position(), vehicle->handleTrigger->Position()), 2.5f);
    EXPECT_EQ(city.world->Find("HUD/Quests/Bikes")->GetComponent<Engine::Text>()->GetText(), "获得自行车: 1/2");

    const Vec3 start = bike->GetTransform().Position();
    city.Play(R"([{"t": 0, "hold": "Vertical", "value": 1}])");
    EXPECT_TRUE(city.RunUntil([&] { return glm::distance(bike->GetTransform().Position(), start) > 30.0f; }, 8.0f));
    EXPECT_TRUE(driver->SittingInVehicle());
}

// The city's spawners with their car lists emptied, so that every vehicle they put down is one of the two
// motorbike kinds, and up to ten of them.
class BikeTrafficCity : public Scenario::FireCity {
public:
    BikeTrafficCity() : FireCity(nullptr, true) {
        spawner = world->FindObjectOfType<App::Spawn::VehicleSpawner>();
        if (!spawner || !spawner->vehicleCatalogue) return;
        App::VehicleCatalogue& c = *spawner->vehicleCatalogue.Get();
        for (auto* list : {&c.templates, &c.superSportTemplates, &c.policeTemplates, &c.taxiTemplates,
                           &c.ambulanceTemplates, &c.firetruckTemplates})
            list->clear();
        spawner->maxVehicleCount = 10;
        spawner->maxBikeCount = 10;
    }
    App::Spawn::VehicleSpawner* spawner = nullptr;
};

TEST(MotorbikeScenario, TheSpawnersMotorbikesRideTheLanesCivilRidersOnOneKindOfficersOnTheOther) {
    BikeTrafficCity city;
    ASSERT_TRUE(city.loaded);
    ASSERT_TRUE(city.spawner);
    // Where and when each bike was put down (a bike taken away again leaves its reference empty).
    std::map<Engine::GameObject*, std::pair<Vec3, float>> born;
    std::map<Engine::GameObject*, Engine::Ref<Engine::Transform>> alive;
    int civil = 0, police = 0;
    float now = 0.0f;
    // The player moves on through the city every 8 s, leaving the bikes behind to be taken away and new ones put
    // down around it, until both kinds have come.
    const Vec3 places[] = {{0.0f, 0.1f, 8.0f}, {-104.0f, 0.1f, 8.0f}, {104.0f, 0.1f, -20.0f}, {-52.0f, 0.1f, 100.0f},
                           {52.0f, 0.1f, -100.0f}, {0.0f, 0.1f, 110.0f}, {-104.0f, 0.1f, -100.0f}};
    for (int frame = 0; frame < 7 * 8 * 60 && (civil == 0 || police == 0); ++frame, now += Scenario::PlayerCity::FrameTime) {
        if (frame % (8 * 60) == 0) city.Place(places[frame / (8 * 60)], 0.0f);
        city.Run(Scenario::PlayerCity::FrameTime);
        for (App::Spawn::Despawner* d : city.world->FindObjectsOfType<App::Spawn::Despawner>()) {
            Engine::GameObject* bike = &d->GetGameObject();
            if (d->IsPedestrian() || born.count(bike)) continue;
            // The pedestrians' bicycles and gyroboards are not traffic.
            if (const auto* street = bike->GetComponent<VehicleComponents>();
                street && (street->type == App::Vehicles::VehicleType::Bicycle ||
                           street->type == App::Vehicles::VehicleType::Gyroboard))
                continue;
            born[bike] = {bike->GetTransform().Position(), now};
            alive[bike].Reset(&bike->GetTransform());
            auto* hub = bike->GetComponent<VehicleComponents>();
            ASSERT_EQ(hub->type, App::Vehicles::VehicleType::Bike) << bike->Name();
            EXPECT_EQ(bike->GetComponent<AIVehicle>()->vehicleStatus, VehicleStatus::AI);
            // Seated through its motorbike driver, from the pool of the bike's kind.
            ASSERT_TRUE(hub->driver) << bike->Name();
            Engine::GameObject& rider = hub->driver->GetGameObject();
            EXPECT_TRUE(rider.GetComponent<BikeDriver>()->running);
            const bool officer = rider.GetComponentInChildren<App::AI::AITransitions>(true)->temperament ==
                                 App::AI::AITemperament::Policeman;
            const auto* duty = bike->GetComponent<App::AI::PoliceCarAI>();
            ASSERT_TRUE(duty);
            EXPECT_EQ(duty->IsEnabled(), officer) << "only an officer's bike keeps its police duty";
            if (officer) {
                EXPECT_EQ(rider.GetComponentInChildren<App::AI::PoliceAIModule>(true)->myVehicle.Get(), hub);
                ++police;
            } else {
                ++civil;
            }
        }
    }
    EXPECT_GT(civil, 0);
    EXPECT_GT(police, 0);
    // Five seconds on, every bike out that long has ridden on along the road with its rider on the seat.
    city.Run(5.0f);
    now += 5.0f;
    int ridden = 0;
    for (const auto& [key, start] : born) {
        Engine::Transform* still = alive[key].Get();
        if (!still || !still->GetGameObject().ActiveInHierarchy() || now - start.second < 5.0f) continue;
        Engine::GameObject* bike = &still->GetGameObject();
        const Vec3 p = bike->GetTransform().Position();
        EXPECT_GT(std::hypot(p.x - start.first.x, p.z - start.first.z), 4.0f) << bike->Name();
        EXPECT_TRUE(Scenario::TrafficCity::OnRoad(p, 0.5f)) << bike->Name() << " at " << p.x << ", " << p.z;
        EXPECT_GT(bike->GetTransform().Up().y, 0.95f);
        EXPECT_TRUE(bike->GetComponent<VehicleComponents>()->driver) << bike->Name();
        ++ridden;
    }
    EXPECT_GT(ridden, 0);
}

}  // namespace
