// The player's automatic walk to a car in the real city: the vehicle button out of reach runs the player round an
// obstacle to the door handle of a car 10 m away, and the stick cancels the run only after its grace period.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerNavigator.h"
#include "game/player/VehicleHandleSensor.h"
#include "scenarios/PlayerCityScenario.h"

using Engine::Vec3;
using Scenario::PlayerCity;

namespace {

std::string V(const Vec3& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// On the street west of the player's start: the player in the lane, a wall across it 4 m ahead, and a parked car
// 10 m away behind the wall with its door handle on the side the player comes from.
struct CarBehindAWall {
    explicit CarBehindAWall(PlayerCity& city) {
        city.Settle();
        const Vec3 init = city.world->FindWithTag("PlayerInitPosition")->GetTransform().Position();
        const Vec3 ground(init.x - 8.0f, 0.05f, init.z + 2.0f);
        start = ground;
        city.Player()->GetTransform().SetPosition(start);
        city.Player()->GetTransform().SetRotation(Engine::Quat(1, 0, 0, 0));
        if (auto* body = city.Player()->GetComponent<Engine::Rigidbody>()) body->SetVelocity(Vec3(0.0f));
        const Vec3 wall = ground + Vec3(0.0f, 1.0f, 4.0f);
        const Vec3 car = ground + Vec3(0.0f, 0.75f, 11.5f);
        TestSupport::BuildScene(*city.world, R"({"objects": [
          {"name": "Wall", "position": )" + V(wall) + R"(, "components": [
             {"type": "BoxCollider", "size": [6, 2, 0.5]},
             {"type": "NavMeshObstacle", "shape": 1, "size": [6, 2, 0.5], "carving": true}]},
          {"name": "Parked Car", "tag": "Vehicle", "layer": 14, "position": )" + V(car) + R"(, "components": [
             {"type": "BoxCollider", "size": [2, 1.4, 4]}, {"type": "Rigidbody", "isKinematic": true},
             {"type": "NavMeshObstacle", "shape": 1, "size": [2, 1.4, 4], "carving": true},
             {"type": "VehicleComponents", "vehicleType": 0, "handleTrigger": "Door Handle"}],
           "children": [{"name": "Door Handle", "tag": "HandleTrigger", "layer": 15, "position": [-1.15, 0.25, -1.0],
                         "components": [{"type": "BoxCollider", "size": [0.3, 0.6, 0.5], "isTrigger": true}]}]}]})");
        handle = &city.world->Find("Parked Car/Door Handle")->GetTransform();
        navigator = city.Controller()->playerNavigator.Get();
        navigator->OnReachTargetHandle.Subscribe(navigator, [this, &city] { reachedAt = city.Position(); });
        city.Run(0.2f);
    }

    Vec3 start{0.0f};
    Engine::Transform* handle = nullptr;
    App::Player::PlayerNavigator* navigator = nullptr;
    std::optional<Vec3> reachedAt;
};

}  // namespace

TEST(PlayerNavigationScenario, RunsRoundAWallToTheDoorHandleOfACar10mAway) {
    PlayerCity city;
    ASSERT_NE(city.Controller(), nullptr);
    CarBehindAWall scene(city);
    ASSERT_NEAR(Flat(scene.start, scene.handle->Position()), 10.0f, 0.6f);
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    float widest = 0.0f;
    for (int i = 0; i < 600 && !scene.reachedAt; ++i) {
        city.Run(PlayerCity::FrameTime);
        widest = std::max(widest, std::abs(city.Position().x - scene.start.x));
    }
    ASSERT_TRUE(scene.reachedAt.has_value()) << "the walk never reached the handle";
    EXPECT_LT(Flat(*scene.reachedAt, scene.handle->Position()), 1.0f);
    EXPECT_GT(widest, 3.0f) << "the walk did not go round the wall";
    EXPECT_FALSE(scene.navigator->Navigating());
}

// The stick moved within the first 0.5 s of the run leaves it going; moved after that, it takes the player back.
TEST(PlayerNavigationScenario, TheStickCancelsTheRunOnlyAfterItsGracePeriod) {
    struct Case {
        const char* name;
        const char* stick;  // timeline entries after the press
        bool reaches;
    };
    const Case cases[] = {
        {"stick within the grace", R"(, {"t": 0.1, "hold": "HorizontalJoystick", "value": 1},
                                      {"t": 0.4, "release": "HorizontalJoystick"})", true},
        {"stick after the grace", R"(, {"t": 0.7, "hold": "HorizontalJoystick", "value": 1},
                                     {"t": 1.2, "release": "HorizontalJoystick"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCity city;
        ASSERT_NE(city.Controller(), nullptr);
        CarBehindAWall scene(city);
        city.Play(std::string(R"([{"t": 0, "press": "VehicleButton"})") + c.stick + "]");
        city.Run(0.6f);
        EXPECT_TRUE(scene.navigator->Navigating()) << "cancelled within the grace";
        for (int i = 0; i < 540 && !scene.reachedAt; ++i) city.Run(PlayerCity::FrameTime);
        EXPECT_EQ(scene.reachedAt.has_value(), c.reaches);
        EXPECT_FALSE(scene.navigator->Navigating());
        if (c.reaches) {
            ASSERT_TRUE(scene.reachedAt.has_value());
            EXPECT_LT(Flat(*scene.reachedAt, scene.handle->Position()), 1.0f);
        } else {
            EXPECT_GT(Flat(city.Position(), scene.handle->Position()), 5.0f) << "the player walked on to the car";
        }
    }
}
