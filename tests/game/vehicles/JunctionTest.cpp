// A junction on a small piece of road whose player character is made after it: its lights and lamp heads find
// the character when they first need it, whatever the order in which the scene was made.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GameModule.h"
#include "game/vehicles/traffic/Node.h"
#include "game/vehicles/traffic/TrafficLight.h"
#include "game/vehicles/traffic/WaysControl.h"
#include "support/TestWorld.h"

using App::Vehicles::Node;
using App::Vehicles::TrafficMode;
using App::Vehicles::WaysControl;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Two stop lines of one junction, each a node linked to the junction both ways, with a lamp head; the lights give
// way 1 and way 2 two seconds of green each.
const char* JunctionScene = R"({"objects": [
  {"name": "Junction", "components": [
     {"type": "NodeConnector"},
     {"type": "WaysControl", "ways": 2, "nodeConnector1": "/North/1", "nodeConnector2": "/East/1",
      "TCActive": true, "TrafficWays": 2, "trafficNumbers": [1, 2], "trafficMode": ["North", "East"],
      "TrafficTime": 2, "TrafficNumber": 1}]},
  {"name": "North", "children": [{"name": "1", "position": [0, 0, 9], "components": [
     {"type": "Node", "previousNode": "/Junction", "nextNode": "/Junction", "previousNodeConnector": "/Junction",
      "nextNodeConnector": "/Junction", "parentPath": "North"},
     {"type": "NodeConnector"},
     {"type": "TrafficLight", "currentNode": ".", "redLight": "Red", "yellowLight": "Yellow", "greenLight": "Green"}],
     "children": [{"name": "Red"}, {"name": "Yellow"}, {"name": "Green"}]}]},
  {"name": "East", "children": [{"name": "1", "position": [9, 0, 0], "components": [
     {"type": "Node", "previousNode": "/Junction", "nextNode": "/Junction", "previousNodeConnector": "/Junction",
      "nextNodeConnector": "/Junction", "parentPath": "East"},
     {"type": "NodeConnector"}]}]}]})";

TEST(Junction, FindsAPlayerMadeAfterItAndRunsItsLightsAndLampHeads) {
    auto world = TestSupport::MakeWorld();
    App::RegisterGameTypes();
    world->MakeCurrent();
    TestSupport::BuildScene(*world, JunctionScene);
    world->RunFrames(5, Frame);
    Node* north = world->Find("North/1")->GetComponent<Node>();
    Node* east = world->Find("East/1")->GetComponent<Node>();
    auto* head = world->Find("North/1")->GetComponent<App::Vehicles::TrafficLight>();
    WaysControl* junction = world->Find("Junction")->GetComponent<WaysControl>();
    ASSERT_TRUE(north && east && head && junction);
    // Without a player in the world, the lights stand.
    world->RunFrames(60 * 3, Frame);
    EXPECT_EQ(north->trafficMode, TrafficMode::Go);
    EXPECT_EQ(east->trafficMode, TrafficMode::Stop);

    // The character arrives once the road exists, as a character made at the start point does.
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Player", "tag": "Player", "position": [3, 0, 3]}]})");
    world->RunFrames(60 * 3, Frame);  // 2 s of green left over, then the change-over
    EXPECT_EQ(north->trafficMode, TrafficMode::Wait);
    EXPECT_EQ(east->trafficMode, TrafficMode::Wait);
    EXPECT_TRUE(head->yellowLight->ActiveSelf());
    EXPECT_FALSE(head->greenLight->ActiveSelf());
    EXPECT_FALSE(head->redLight->ActiveSelf());
    world->RunFrames(60 * 2 + 30, Frame);  // the rest of the change-over and half a second of the next green
    EXPECT_EQ(north->trafficMode, TrafficMode::Stop);
    EXPECT_EQ(east->trafficMode, TrafficMode::Go);
    EXPECT_TRUE(head->redLight->ActiveSelf());
    EXPECT_FALSE(head->yellowLight->ActiveSelf());
    EXPECT_EQ(junction->TrafficNumber, 2);
}

}  // namespace
