// The vehicle hub's questions (who a collider stands for, whether a door may open at this speed) and the list of
// traffic nodes.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/TrafficNodes.h"
#include "game/vehicles/traffic/Node.h"
#include "tests/game/vehicles/VehicleTestSupport.h"

using namespace VehicleTests;

// The steps build on each other: the seat is empty, then taken, then cleared. The kicks come last
// because they end the occupancy that the lookups above rely on.
TEST(VehicleComponents, TheDriverColliderNamesTheDriverAndDoorsOpenBelowFourKilometresAnHour) {
    CarWorld w(R"(, {"template": "driver", "name": "Crew", "position": [10, 0, 10]})");
    w.Run(0.3f);
    auto* driverCollider = w.vehicle->driverCollider.Get();
    ASSERT_NE(driverCollider, nullptr);
    // The collider exists without a driver, so finding it is not enough: the answer is null until
    // somebody is seated, and callers have to allow for that.
    EXPECT_EQ(w.vehicle->GetPersonByCollider(driverCollider), nullptr) << "nobody drives yet";
    Engine::GameObject* crew = w.world->Find("Crew");
    crew->GetComponent<App::Vehicles::CarDriver>()->RunDirectlySitting(w.vehicle);
    EXPECT_EQ(w.vehicle->GetPersonByCollider(driverCollider), crew);
    EXPECT_EQ(w.vehicle->GetPersonByCollider(w.car->GetComponent<Engine::Collider>()), nullptr) << "the body is not the driver";

    auto* body = w.car->GetComponent<Engine::Rigidbody>();
    // The two middle speeds bracket the limit: 3.9 km/h is 1.08 m/s and may open, 4.1 km/h is 1.14
    // m/s and may not. No frame runs between setting and asking, so physics cannot alter the
    // speed.
    for (auto [kmh, openable] : {std::pair{0.0f, true}, {3.9f, true}, {4.1f, false}, {30.0f, false}}) {
        body->SetVelocity(Engine::Vec3(0.0f, 0.0f, kmh / 3.6f));
        EXPECT_EQ(w.vehicle->OpenableVelocity(), openable) << kmh;
    }
    EXPECT_EQ(w.vehicle->KickOffPassenger(true), nullptr) << "no passenger";
    EXPECT_EQ(w.vehicle->KickOffCurrentDriver(false), crew->GetComponent<App::Vehicles::CarDriver>());
    EXPECT_EQ(w.vehicle->driver.Get(), nullptr);
}

TEST(TrafficNodes, ListsTheNodesBelowAndPicksAmongThemOrSaysThereAreNone) {
    auto world = PlayerTests::MakeGameWorld();
    TestSupport::BuildScene(*world, R"({"objects": [
        {"name": "Network", "components": [{"type": "TrafficNodes"}], "children": [
            {"name": "A", "components": [{"type": "Node"}]},
            {"name": "Lane", "children": [{"name": "B", "components": [{"type": "Node"}]},
                                          {"name": "C", "components": [{"type": "Node"}]}]}]}]})");
    auto* nodes = world->Find("Network")->GetComponent<App::Vehicles::TrafficNodes>();
    // Three, not one: B and C sit a level deeper under Lane, which has no node itself.
    ASSERT_EQ(nodes->nodes.size(), 3u);
    std::set<std::string> picked;
    // With even picks, sixty draws miss a given node with a chance of (2/3)^60, about 3 in 10^11.
    for (int i = 0; i < 60; ++i) picked.insert(nodes->GetRandomNode()->Name());
    EXPECT_EQ(picked, (std::set<std::string>{"A", "B", "C"}));

    // Capturing starts only now, so the single expected error belongs to the empty list.
    Engine::LogCapture log;
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Empty", "components": [{"type": "TrafficNodes"}]}]})");
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), (std::vector<std::string>{"No node found!"}));
    EXPECT_EQ(world->Find("Empty")->GetComponent<App::Vehicles::TrafficNodes>()->GetRandomNode(), nullptr);
}
