// Keeping the player and its camera inside the city: the camera rig collides with the street when the player
// looks up, and a player that has fallen out of the world is put back on the streets.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/OrbitCamera.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/CharacterControl.h"
#include "game/player/RopeController.h"
#include "scenarios/PlayerCityScenario.h"

using Engine::Vec3;

namespace {

// On the long east-west road at the south edge of the city, clear of buildings for a hundred metres each way.
const Vec3 OnTheRoad(0.0f, 0.2f, -156.0f);
constexpr float RoadTop = 0.02f;

class StreetCity : public Scenario::PlayerCity {
public:
    Engine::Rigidbody* Body() const { return Player()->GetComponent<Engine::Rigidbody>(); }
    void Teleport(const Vec3& p, float yaw) {
        const Engine::Quat q = Engine::Math::Euler(0.0f, yaw, 0.0f);
        Player()->GetTransform().SetPosition(p);
        Player()->GetTransform().SetRotation(q);
        Body()->SetPosition(p);
        Body()->SetRotation(q);
        Body()->SetVelocity(Vec3(0.0f));
    }
};

}  // namespace

TEST(OutOfTheWorldScenario, LookingUpKeepsTheCameraAboveTheStreetAndTheRopeOutOfIt) {
    StreetCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    city.Teleport(OnTheRoad, 90.0f);
    city.Run(0.5f);
    const float feet = city.Position().y;
    for (float pitch : {-15.0f, -30.0f, -40.0f}) {
        SCOPED_TRACE(pitch);
        city.Rig()->SetYawPitch(90.0f, pitch);
        city.Run(0.1f);
        const Vec3 camera = city.CameraTransform().Position();
        EXPECT_GT(camera.y, RoadTop) << "the camera sank under the street";
        EXPECT_LT(Engine::Math::Distance(camera, city.Rig()->GetTransform().Position()), 4.5f);  // pulled in
        // Whatever the rope strikes from there is above the street, so it never pulls the player into it.
        auto* rope = city.Player()->GetComponent<App::Player::RopeController>();
        Engine::RaycastHit aim;
        if (rope->TryFindTargetPosition(aim)) {
            EXPECT_GE(aim.point.y, RoadTop - 0.01f);
        }
    }
    EXPECT_NEAR(city.Position().y, feet, 0.05f);
}

TEST(OutOfTheWorldScenario, APlayerFallenOutOfTheWorldIsPutBackOnTheStreetsOnce) {
    struct Case {
        const char* where;
        Vec3 fallenAt;
        Vec3 expected;  // where it stands a second later
        float within;
    };
    // Far below a road: back on that road. Far below the open country beyond the city: back at the start.
    for (const Case& c : {Case{"under the road", Vec3(0.0f, -500.0f, -156.0f), Vec3(0.0f, RoadTop, -156.0f), 1.0f},
                          Case{"beyond the city", Vec3(900.0f, -500.0f, 900.0f), Vec3(8.0f, 0.1f, 8.0f), 0.5f}}) {
        SCOPED_TRACE(c.where);
        StreetCity city;
        ASSERT_TRUE(city.loaded);
        city.Settle();
        Engine::LogCapture log;
        city.Teleport(c.fallenAt, 0.0f);
        city.Body()->SetVelocity(Vec3(0.0f, -60.0f, 0.0f));
        city.Run(1.0f);
        const Vec3 p = city.Position();
        EXPECT_NEAR(p.x, c.expected.x, c.within);
        EXPECT_NEAR(p.z, c.expected.z, c.within);
        EXPECT_NEAR(p.y, c.expected.y, 0.1f);
        EXPECT_TRUE(city.Locomotion()->Grounded());
        EXPECT_LT(Engine::Math::Magnitude(city.Body()->Velocity()), 1.0f);
        EXPECT_EQ(log.CountContaining("fell out of the world"), 1);
    }
}
