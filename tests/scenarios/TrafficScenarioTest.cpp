// Traffic cars in the real city: the city's own traffic keeps driving; one car keeps to its lanes and turns at the
// junctions for a minute without leaving the road; two on a street whose light is red stop at the stop line and
// queue, and go on when it turns green; one stops short of the player standing in its lane; a forced brake holds a
// car with its skid marks on; a damaged car loses its driver once.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "TrafficCityScenario.h"
#include "game/core/Health.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/car/AICarControl.h"
#include "game/vehicles/skid/SkidEffectControl.h"
#include "game/vehicles/traffic/TrafficReport.h"

using App::Vehicles::AIVehicle;
using App::Vehicles::Node;
using App::Vehicles::NodeConnector;
using App::Vehicles::WaysControl;
using Engine::Vec3;

namespace {

float Speed(AIVehicle* car) { return car->GetComponent<Engine::Rigidbody>()->Speed(); }
Vec3 At(AIVehicle* car) { return car->GetTransform().Position(); }
float Heading(AIVehicle* car) { return car->GetTransform().EulerAngles().y; }

// The street (parent object) of the node the car last reached.
std::string StreetOf(const NodeConnector* connector) {
    if (!connector || connector->waysControl) return "";
    return connector->GetTransform().Parent()->GetGameObject().Name();
}

TEST(TrafficScenario, ACarKeepsToItsLanesAndTurnsAtJunctionsForAMinuteWithoutLeavingTheRoad) {
    Scenario::TrafficCity city;
    ASSERT_TRUE(city.loaded);
    city.ClearTraffic();
    AIVehicle* car = city.AddCar("Traffic Car", "Street EW 2-1", "1", true, 3.5f);
    ASSERT_TRUE(car);
    std::vector<std::string> junctions, streets;
    int turns = 0, laneSamples = 0;
    float travelled = 0.0f, streetHeading = Heading(car);
    Vec3 last = At(car);
    for (int i = 0; i < 4 * 60; ++i) {
        city.Run(0.25f);
        const Vec3 p = At(car);
        travelled += std::hypot(p.x - last.x, p.z - last.z);
        last = p;
        ASSERT_TRUE(Scenario::TrafficCity::OnRoad(p, 0.9f)) << "left the road at " << p.x << ", " << p.z << " after "
                                                            << (i + 1) * 0.25f << " s";
        ASSERT_GT(car->GetTransform().Up().y, 0.95f);
        NodeConnector* current = car->currentNodeConnector.Get();
        ASSERT_TRUE(current);
        if (WaysControl* junction = current->waysControl.Get()) {
            if (junctions.empty() || junctions.back() != junction->Name()) junctions.push_back(junction->Name());
            continue;
        }
        const std::string street = StreetOf(current);
        if (streets.empty() || streets.back() != street) {
            streets.push_back(street);
            // Out of a junction the car is on a street that leads from it.
            if (!junctions.empty()) {
                const Node* node = current->node.Get();
                const NodeConnector* ends[] = {node->previousNodeConnector.Get(), node->nextNodeConnector.Get()};
                bool fromJunction = false;
                for (const NodeConnector* end : ends)
                    fromJunction = fromJunction || (end && end->waysControl && end->Name() == junctions.back());
                EXPECT_TRUE(fromJunction || current->Name() == "2" || current->Name() == "3")
                    << street << " after " << junctions.back();
            }
        }
        // In the middle of a street: its body right of the centre line on a two-way street, near the line on a
        // one-way street.
        const Node* node = current->node.Get();
        if ((current->Name() == "2" || current->Name() == "3") && Speed(car) > 3.0f) {
            const Vec3 a = node->previousNode->Position(), b = node->nextNode->Position();
            Vec3 along = b - a;
            along.y = 0.0f;
            along = Engine::Math::Normalized(along);
            const Vec3 forward = car->GetTransform().Forward();
            if (std::fabs(glm::dot(forward, along)) < 0.98f) continue;
            const Vec3 ahead = glm::dot(forward, along) > 0.0f ? along : -along;
            const Vec3 right(ahead.z, 0.0f, -ahead.x);
            const float offset = glm::dot(p - node->GetTransform().Position(), right);
            if (node->mode == Node::TwoWay) {
                EXPECT_GT(offset, 0.9f) << street;
                EXPECT_LT(offset, 5.1f) << street;
            } else {
                EXPECT_LT(std::fabs(offset), 2.5f) << street;
            }
            ++laneSamples;
        }
        const float heading = Heading(car);
        if (std::fabs(Engine::Math::DeltaAngle(streetHeading, heading)) > 60.0f) {
            ++turns;
            streetHeading = heading;
        }
    }
    EXPECT_GT(travelled, 200.0f);
    EXPECT_GE(junctions.size(), 3u);
    EXPECT_GE(streets.size(), 4u);
    EXPECT_GE(turns, 1);
    EXPECT_GT(laneSamples, 20);
}

TEST(TrafficScenario, CarsStopAtARedLightQueueAndGoOnGreen) {
    Scenario::TrafficCity city;
    ASSERT_TRUE(city.loaded);
    city.ClearTraffic();
    // North along the two-way street to the crossing at (52, 0), whose lights give east-west 12 s of green first.
    WaysControl* junction = city.Junction(4, 3);
    ASSERT_TRUE(junction);
    AIVehicle* first = city.AddCar("First Car", "Street NS 4-2", "3", true, 3.5f);
    AIVehicle* second = city.AddCar("Second Car", "Street NS 4-2", "1", true, 3.5f);
    ASSERT_TRUE(first && second);
    city.world->RunFrames(1, Scenario::TrafficCity::FrameTime);
    junction->TrafficNumber = 2;
    junction->TrafficTimer = 12.0f;
    junction->ApplyLights();
    const float crossing = -Scenario::TrafficCity::RoadHalfWidth;

    city.Run(8.0f);
    const Vec3 a = At(first), b = At(second);
    EXPECT_LT(Speed(first), 0.3f);
    EXPECT_TRUE(first->trafficStop);
    EXPECT_LT(a.z + Scenario::TrafficCity::HalfLength, crossing);  // before the crossing
    EXPECT_GT(a.z, crossing - 12.0f);                              // at the stop line
    EXPECT_LT(Speed(second), 0.3f);
    EXPECT_LT(b.z, a.z - 2.0f * Scenario::TrafficCity::HalfLength);  // behind it, not into it
    EXPECT_GT(b.z, a.z - 12.0f);
    EXPECT_LT(std::fabs(b.x - a.x), 2.0f);  // in the same lane
    const nlohmann::json report = App::Vehicles::TrafficReport::Build(*city.world);
    EXPECT_EQ(report["vehicles"], 2);
    EXPECT_EQ(report["stoppedAtLights"], 1);
    EXPECT_EQ(report["queued"], 1);
    EXPECT_EQ(report["moving"], 0);

    // Still red until 15 s (12 s and the change-over): neither moves on.
    city.Run(6.5f);
    EXPECT_LT(At(first).z + Scenario::TrafficCity::HalfLength, crossing);
    EXPECT_LT(At(second).z, At(first).z);
    // Green: both go on into the crossing (the second once its wait is over).
    bool firstWentOn = false, secondWentOn = false;
    for (int i = 0; i < 4 * 20 && !(firstWentOn && secondWentOn); ++i) {
        city.Run(0.25f);
        firstWentOn = firstWentOn || At(first).z > crossing;
        secondWentOn = secondWentOn || At(second).z > crossing;
    }
    EXPECT_TRUE(firstWentOn);
    EXPECT_TRUE(secondWentOn);
}

TEST(TrafficScenario, ACarStopsShortOfThePlayerStandingInItsLane) {
    Scenario::TrafficCity city;
    ASSERT_TRUE(city.loaded);
    city.ClearTraffic();
    city.Settle();
    // East along the two-way street at z = -52, the player in its lane 21 m ahead, well before the next crossing.
    AIVehicle* car = city.AddCar("Traffic Car", "Street EW 2-2", "1", true, 3.5f);
    ASSERT_TRUE(car);
    const Vec3 spot = At(car) + Vec3(21.0f, 0.2f, 0.0f);
    Engine::GameObject* player = city.Player();
    player->GetTransform().SetPosition(spot);
    if (auto* body = player->GetComponent<Engine::Rigidbody>()) {
        body->SetPosition(spot);
        body->SetVelocity(Vec3(0.0f));
    }
    city.Run(6.0f);
    const Vec3 stoodAt = city.Position();
    EXPECT_LT(std::hypot(stoodAt.x - spot.x, stoodAt.z - spot.z), 0.2f);  // not pushed
    EXPECT_LT(Speed(car), 0.3f);
    const float bumper = At(car).x + Scenario::TrafficCity::HalfLength;
    EXPECT_GT(stoodAt.x - bumper, 0.4f);  // the player's body is 0.3 m round
    EXPECT_LT(stoodAt.x - bumper, 5.0f);
    EXPECT_NEAR(At(car).z, spot.z, 2.0f);  // in its lane
}

TEST(TrafficScenario, AForcedBrakeHoldsACarWhateverItsBrainSays) {
    Scenario::TrafficCity city;
    ASSERT_TRUE(city.loaded);
    city.ClearTraffic();
    AIVehicle* car = city.AddCar("Traffic Car", "Street EW 2-1", "1", true, 3.5f);
    ASSERT_TRUE(car);
    city.Run(3.0f);
    ASSERT_GT(Speed(car), 4.0f);
    auto* skid = car->GetComponent<App::Vehicles::Skid::SkidEffectControl>();
    ASSERT_TRUE(skid);
    EXPECT_FALSE(skid->EffectEnabled());
    car->GetComponent<App::Vehicles::AICarControl>()->ForceBrake(3.0f);
    city.Run(2.5f);
    EXPECT_LT(Speed(car), 0.3f);
    EXPECT_TRUE(skid->EffectEnabled());  // skid marks while it is held
    const Vec3 held = At(car);
    city.Run(0.4f);
    EXPECT_LT(std::hypot(At(car).x - held.x, At(car).z - held.z), 0.2f);
    city.Run(2.0f);  // released: drives on
    EXPECT_GT(Speed(car), 2.0f);
    EXPECT_FALSE(skid->EffectEnabled());
}

TEST(TrafficScenario, ADamagedCarLosesItsDriverOnce) {
    Scenario::TrafficCity city;
    ASSERT_TRUE(city.loaded);
    city.ClearTraffic();
    AIVehicle* car = city.AddCar("Traffic Car", "Street EW 2-1", "1", true, 3.5f, 0.0f, "car_sedan",
                                 nlohmann::json::array({{{"type", "Health"}, {"maxHealth", 1000}}}));
    ASSERT_TRUE(car);
    city.Run(1.0f);
    auto* vehicle = car->GetComponent<App::Vehicles::VehicleComponents>();
    ASSERT_TRUE(vehicle->driver);
    Engine::GameObject* person = &vehicle->driver->GetGameObject();
    auto* driverHealth = person->GetComponent<App::Health>();
    auto* driver = person->GetComponent<App::Vehicles::CarDriver>();
    ASSERT_TRUE(driverHealth && driver);
    const float full = driverHealth->GetCurrentHealthNumeric();
    auto* health = car->GetComponent<App::Health>();
    health->ApplyDamage(50.0f, 0, nullptr);  // 95 %: the driver stays
    city.Run(0.5f);
    EXPECT_EQ(vehicle->driver.Get(), &person->GetTransform());
    EXPECT_FLOAT_EQ(driverHealth->GetCurrentHealthNumeric(), full);
    health->ApplyDamage(100.0f, 0, nullptr);  // 85 %
    city.Run(0.2f);
    EXPECT_FLOAT_EQ(driverHealth->GetCurrentHealthNumeric(), full - 1.0f);
    health->ApplyDamage(200.0f, 0, nullptr);  // later damage does not make it happen again
    city.Run(6.0f);
    EXPECT_FLOAT_EQ(driverHealth->GetCurrentHealthNumeric(), full - 1.0f);
    EXPECT_FALSE(driver->running);
    EXPECT_FALSE(vehicle->driver);
    EXPECT_EQ(car->vehicleStatus, App::Vehicles::VehicleStatus::EmptyOff);
    EXPECT_GT(std::hypot(person->GetTransform().Position().x - At(car).x, person->GetTransform().Position().z - At(car).z), 0.8f);
}

}  // namespace
