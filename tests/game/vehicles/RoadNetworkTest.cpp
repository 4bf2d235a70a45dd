// The city's road network as the generator lays it out: every street a chain of numbered nodes between two
// junctions, every junction leaving a way on to a car from wherever it arrives, the lights of a junction letting
// its ways go in turn, and the lamp heads showing them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/vehicles/TrafficNodes.h"
#include "game/vehicles/traffic/TrafficLight.h"
#include "scenarios/TrafficCityScenario.h"

using App::Vehicles::Node;
using App::Vehicles::NodeConnector;
using App::Vehicles::TrafficMode;
using App::Vehicles::WaysControl;

namespace {

constexpr int Streets = 2 * 7 * 6;  // seven lines of six streets along each axis
constexpr int NodesPerStreet = 4;

float Flat(const Engine::Vec3& a, const Engine::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The connector a car turning into a street at `way` drives to next.
NodeConnector* Onwards(NodeConnector& way) {
    Node* node = way.GetComponent<Node>();
    if (!node) return nullptr;
    return way.Number() >= 2 ? node->previousNodeConnector.Get() : node->nextNodeConnector.Get();
}

class RoadNetwork : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        log = std::make_unique<Engine::LogCapture>();
        city = std::make_unique<Scenario::TrafficCity>();
        loadErrors = log->Texts(Engine::LogLevel::Error);
        log.reset();
    }
    static void TearDownTestSuite() { city.reset(); }

    static Engine::Transform& Network() { return city->world->Find("Anchors/Road Network")->GetTransform(); }
    static std::vector<WaysControl*> Junctions() { return city->world->FindObjectsOfType<WaysControl>(); }

    static inline std::unique_ptr<Engine::LogCapture> log;
    static inline std::unique_ptr<Scenario::TrafficCity> city;
    static inline std::vector<std::string> loadErrors;
};

TEST_F(RoadNetwork, EveryStreetIsAChainOfNumberedNodesFromOneJunctionToTheNext) {
    ASSERT_TRUE(city->loaded);
    for (const std::string& line : loadErrors) EXPECT_EQ(line.find("is missing on"), std::string::npos) << line;
    int streets = 0;
    for (Engine::Transform* street : Network().Children()) {
        if (street->GetGameObject().GetComponent<WaysControl>()) continue;
        ++streets;
        const std::string name = street->GetGameObject().Name();
        ASSERT_EQ(street->ChildCount(), NodesPerStreet) << name;
        for (int k = 1; k <= NodesPerStreet; ++k) {
            Node* node = street->GetChild(k - 1)->GetGameObject().GetComponent<Node>();
            ASSERT_TRUE(node) << name;
            EXPECT_EQ(node->Name(), std::to_string(k));
            EXPECT_EQ(node->parentPath, name);
            NodeConnector* previous = node->previousNodeConnector.Get();
            NodeConnector* next = node->nextNodeConnector.Get();
            ASSERT_TRUE(previous && next) << name << " " << k;
            EXPECT_EQ(&previous->GetTransform(), node->previousNode.Get());
            EXPECT_EQ(&next->GetTransform(), node->nextNode.Get());
            // Inside the street the links are the neighbouring nodes; at its ends, the junctions.
            EXPECT_EQ(previous->waysControl.Get() != nullptr, k == 1) << name << " " << k;
            EXPECT_EQ(next->waysControl.Get() != nullptr, k == NodesPerStreet) << name << " " << k;
            if (k > 1) {
                EXPECT_EQ(previous->node.Get(), street->GetChild(k - 2)->GetGameObject().GetComponent<Node>());
            }
            EXPECT_EQ(node->nodeState, k == NodesPerStreet ? Node::NextPoint : Node::PreviousPoint);
            EXPECT_LT(Flat(node->GetTransform().Position(), next->GetTransform().Position()), 15.0f);
            // The junctions at both ends know the street by its end node.
            if (k == 1 || k == NodesPerStreet) {
                WaysControl* junction = (k == 1 ? previous : next)->waysControl.Get();
                bool listed = false;
                for (int way = 1; way <= WaysControl::MaxWays; ++way)
                    listed = listed || junction->Connector(way) == node->GetComponent<NodeConnector>();
                EXPECT_TRUE(listed) << junction->Name() << " does not list " << name << " " << k;
            }
        }
    }
    EXPECT_EQ(streets, Streets);
    auto* list = city->world->FindObjectOfType<App::Vehicles::TrafficNodes>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->nodes.size(), static_cast<size_t>(Streets * NodesPerStreet));
}

TEST_F(RoadNetwork, EveryJunctionLeavesAWayOnFromWhereverACarArrives) {
    const std::vector<WaysControl*> junctions = Junctions();
    ASSERT_EQ(junctions.size(), 49u);
    int oneWayEnds = 0;
    for (WaysControl* junction : junctions) {
        const Engine::Vec3 centre = junction->GetTransform().Position();
        ASSERT_GE(junction->ways, 2) << junction->Name();
        for (int way = 1; way <= WaysControl::MaxWays; ++way) {
            NodeConnector* arrival = junction->Connector(way);
            if (!arrival) continue;
            EXPECT_LT(Flat(arrival->GetTransform().Position(), centre), 10.0f) << junction->Name();
            int onwards = 0;
            for (int other = 1; other <= junction->ways; ++other)
                if (junction->Connector(other) && junction->Connector(other) != arrival) ++onwards;
            EXPECT_GE(onwards, 1) << junction->Name() << " way " << way;
            Node* node = arrival->GetComponent<Node>();
            EXPECT_EQ(node->mode, junction->WayMode(way) == 1 ? Node::TwoWay : Node::OneWay);
            if (way > junction->ways) {
                // Ways after the choosable ones are ends of one-way streets that lead into the junction only.
                EXPECT_EQ(node->mode, Node::OneWay);
                ++oneWayEnds;
            } else {
                // A car turning in drives away from the junction.
                NodeConnector* ahead = Onwards(*arrival);
                ASSERT_TRUE(ahead) << junction->Name();
                EXPECT_GT(Flat(ahead->GetTransform().Position(), centre), Flat(arrival->GetTransform().Position(), centre))
                    << junction->Name() << " way " << way;
            }
        }
    }
    // Four one-way streets, each leading into six junctions.
    EXPECT_EQ(oneWayEnds, 4 * 6);
}

TEST(RoadNetworkLights, AJunctionLetsItsWaysGoInTurnAndTheLampHeadsShowIt) {
    Scenario::TrafficCity city;
    ASSERT_TRUE(city.loaded);
    // The crossing beside the start: its south and west ways, each with a lamp head, are two phases.
    WaysControl* junction = city.Junction(3, 3);
    ASSERT_TRUE(junction && junction->TCActive);
    Node* south = Scenario::TrafficCity::NodeAt(*city.world, "Street NS 3-2", "4");
    Node* west = Scenario::TrafficCity::NodeAt(*city.world, "Street EW 3-2", "4");
    ASSERT_TRUE(south && west);
    auto* southHead = south->GetComponent<App::Vehicles::TrafficLight>();
    auto* westHead = west->GetComponent<App::Vehicles::TrafficLight>();
    ASSERT_TRUE(southHead && westHead);

    auto lit = [](App::Vehicles::TrafficLight& head) {
        std::string shown;
        if (head.redLight->ActiveSelf()) shown += "red";
        if (head.yellowLight->ActiveSelf()) shown += "yellow";
        if (head.greenLight->ActiveSelf()) shown += "green";
        return shown;
    };
    auto expected = [](TrafficMode mode) {
        return mode == TrafficMode::Go ? "green" : mode == TrafficMode::Wait ? "yellow" : "red";
    };
    // Starts with north-south green.
    city.world->RunFrames(1, Scenario::TrafficCity::FrameTime);
    EXPECT_EQ(south->trafficMode, TrafficMode::Go);
    EXPECT_EQ(west->trafficMode, TrafficMode::Stop);
    EXPECT_TRUE(south->trafficNode && west->trafficNode);
    EXPECT_EQ(lit(*southHead), "green");
    EXPECT_EQ(lit(*westHead), "red");

    // Sampled every quarter second over two cycles and a bit (10 s green, 3 s change-over per phase).
    std::vector<std::pair<TrafficMode, TrafficMode>> seen;
    TrafficMode lastSouth = south->trafficMode;
    float stableFor = 0.0f;
    for (int i = 0; i < 4 * 54; ++i) {
        city.Run(0.25f);
        EXPECT_FALSE(south->trafficMode == TrafficMode::Go && west->trafficMode == TrafficMode::Go) << i;
        if (seen.empty() || seen.back() != std::make_pair(south->trafficMode, west->trafficMode))
            seen.emplace_back(south->trafficMode, west->trafficMode);
        stableFor = south->trafficMode == lastSouth ? stableFor + 0.25f : 0.0f;
        lastSouth = south->trafficMode;
        // The heads look every 20th frame: once a mode has held for half a second they show it.
        if (stableFor >= 0.5f) {
            EXPECT_EQ(lit(*southHead), expected(south->trafficMode)) << i;
            EXPECT_EQ(lit(*westHead), expected(west->trafficMode)) << i;
        }
    }
    using M = TrafficMode;
    const std::vector<std::pair<M, M>> cycle = {{M::Go, M::Stop}, {M::Wait, M::Wait}, {M::Stop, M::Go},
                                                {M::Wait, M::Wait}, {M::Go, M::Stop}, {M::Wait, M::Wait},
                                                {M::Stop, M::Go},  {M::Wait, M::Wait}, {M::Go, M::Stop}};
    EXPECT_EQ(seen, cycle);
}

}  // namespace
