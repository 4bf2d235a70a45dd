// The traffic brain away from the city: how often it thinks by its distance from the player at each quality, and
// how it picks a way at a junction.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/SaveTestSupport.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "game/vehicles/traffic/NodeConnector.h"
#include "game/vehicles/traffic/WaysControl.h"

using App::Vehicles::AIVehicle;
using App::Vehicles::NodeConnector;
using App::Vehicles::WayMove;

namespace {

constexpr float Frame = 1.0f / 60.0f;
// A whole number of 30-, 15- and 7-frame intervals.
constexpr int Window = 210;

struct BrainWorld : GameTests::StoreWorld {
    explicit BrainWorld(int quality, const std::string& extra = "") {
        store->SetInt("Quality", quality);
        world->MakeCurrent();
        TestSupport::BuildScene(*world, R"({"objects": [
          {"name": "Player", "tag": "Player"},
          {"name": "Car", "position": [200, 0, 0], "components": [{"type": "AIVehicle", "vehicleStatus": 2}]})" +
                                            extra + "]}");
        car = world->Find("Car")->GetComponent<AIVehicle>();
    }
    // Brain passes in the next `frames` frames.
    int Runs(int frames) {
        const int before = car->brainRuns;
        world->RunFrames(frames, Frame);
        return car->brainRuns - before;
    }
    void MoveTo(float x) { car->GetTransform().SetPosition(Engine::Vec3(x, 0.0f, 0.0f)); }
    AIVehicle* car = nullptr;
};

struct ThinningCase {
    int quality;
    int farAtFirst, near, farAgain;  // brain passes in 210 frames
};

class Thinning : public ::testing::TestWithParam<ThinningCase> {};

// Far brains think every 15th frame at quality 1 and every 7th at quality 2. At quality 0 a far brain thinks every
// 30th frame until the car first comes within 70 m of the player, and every frame from then on, however far it
// goes again.
TEST_P(Thinning, FarBrainsThinkRarelyByQuality) {
    const ThinningCase c = GetParam();
    BrainWorld w(c.quality);
    ASSERT_TRUE(w.car);
    w.Runs(90);  // past the first pass, which the 30-frame start waits for
    EXPECT_EQ(w.Runs(Window), c.farAtFirst);
    w.MoveTo(69.0f);
    w.Runs(30);
    EXPECT_EQ(w.Runs(Window), c.near);
    EXPECT_EQ(w.car->omezeni, 1);
    w.MoveTo(200.0f);
    w.Runs(30);
    EXPECT_EQ(w.Runs(Window), c.farAgain);
}

INSTANTIATE_TEST_SUITE_P(AIVehicle, Thinning,
                         ::testing::Values(ThinningCase{0, 7, Window, Window}, ThinningCase{1, 14, Window, 14},
                                           ThinningCase{2, 30, Window, 30}));

// A junction of three ways; the second is a one-way street whose end node, named "2", is where a car turns in.
std::string Street(const std::string& street, const std::string& node, float x, float z) {
    return R"(, {"name": ")" + street + R"(", "children": [{"name": ")" + node + R"(", "position": [)" +
           std::to_string(x) + ", 0, " + std::to_string(z) + R"(], "components": [
             {"type": "Node", "previousNode": "/Junction", "nextNode": "/Junction", "previousNodeConnector": "/Junction",
              "nextNodeConnector": "/Junction", "widthDistance": 4},
             {"type": "NodeConnector"}]}]})";
}
std::string ThreeWays(const std::string& connectors) {
    return R"(, {"name": "Junction", "components": [{"type": "NodeConnector"}, {"type": "WaysControl", "ways": 3,
               "way2Mode": 0, )" + connectors + "}]}" + Street("A", "1", 0, 9) + Street("B", "2", 9, 0) +
           Street("C", "1", 0, -9);
}

TEST(AIVehicleWays, AtAJunctionACarTakesAnyWayButTheOneItCameFrom) {
    BrainWorld w(1, ThreeWays(R"("nodeConnector1": "/A/1", "nodeConnector2": "/B/2", "nodeConnector3": "/C/1")"));
    w.world->RunFrames(1, Frame);
    NodeConnector* junction = w.world->Find("Junction")->GetComponent<NodeConnector>();
    NodeConnector* cameFrom = w.world->Find("A/1")->GetComponent<NodeConnector>();
    w.car->lastNodeConnector.Reset(cameFrom);
    std::set<std::string> taken;
    for (int i = 0; i < 40; ++i) {
        NodeConnector* way = w.car->RandomWay(junction, 3);
        ASSERT_TRUE(way);
        ASSERT_NE(way, cameFrom);
        const std::string street = way->GetTransform().Parent()->GetGameObject().Name();
        taken.insert(street);
        // Into B by its node "2": along the previous links, on a one-way street; into C by "1": along the next.
        EXPECT_EQ(w.car->wayMove, street == "B" ? WayMove::Left : WayMove::Right);
        EXPECT_EQ(w.car->oneWay, street == "B");
        EXPECT_EQ(w.car->myStatus, "NextPoint");
        if (street == "C") {
            // A two-way street: 3 m or more to the right.
            EXPECT_GE(w.car->widthDistance, 3.0f);
            EXPECT_LE(w.car->widthDistance, 4.0f);
        }
    }
    EXPECT_EQ(taken, (std::set<std::string>{"B", "C"}));
}

TEST(AIVehicleWays, ADeadEndTurnsTheCarBackWithOneLogLine) {
    // Every way of the junction is the one the car came from.
    BrainWorld w(1, ThreeWays(R"("nodeConnector1": "/A/1", "nodeConnector2": "/A/1", "nodeConnector3": "/A/1")"));
    w.world->RunFrames(1, Frame);
    Engine::LogCapture log;
    NodeConnector* junction = w.world->Find("Junction")->GetComponent<NodeConnector>();
    NodeConnector* cameFrom = w.world->Find("A/1")->GetComponent<NodeConnector>();
    w.car->lastNodeConnector.Reset(cameFrom);
    EXPECT_EQ(w.car->RandomWay(junction, 3), cameFrom);
    EXPECT_EQ(w.car->RandomWay(junction, 3), cameFrom);
    EXPECT_EQ(log.Count("WaysControl on 'Junction': no way leads on from where a car came; it turns back."), 1);
}

}  // namespace
