// The player character in the generated city, moved by CharacterControl.Move every physics step at a fixed
// frame time, as its owners move it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "game/player/CharacterControl.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace PlayerTests;
using App::Player::CharacterControl;

namespace {

// Sixty steps a second, so frame counts in the loops below convert directly to time: 240 frames
// are 4 s and 90 frames are 1.5 s.
constexpr float Frame = 1.0f / 60.0f;

// A fresh city for each test, so no test sees another's movement. The members initialise in
// declaration order: the world must stay first because the player and driver are looked up in it,
// and control after player because it reads that pointer. A test steers by writing to the driver,
// then steps the world and reads the result back through Position() and control.
struct City {
    std::unique_ptr<Engine::World> world = LoadCity();
    Engine::GameObject* player = Player(*world);
    MoveDriver* driver = Drive(*world);
    CharacterControl* control = player ? player->GetComponent<CharacterControl>() : nullptr;

    // One second of stepping with no input, so that the positions and heights tests take as their
    // baseline are those of a character already at rest.
    void Settle() { world->RunSeconds(1.0f, Frame); }
    // Needs a player; there is no null check here.
    Engine::Vec3 Position() const { return player->GetTransform().Position(); }
};

TEST(CharacterLocomotionScenario, TheCityHasThePlayerStandingAtItsStartPoint) {
    // Capturing starts before the city is built, otherwise errors logged while it loads would be
    // missed by the loop at the end.
    Engine::LogCapture log;
    City city;
    ASSERT_NE(city.player, nullptr);
    ASSERT_NE(city.control, nullptr);
    EXPECT_EQ(city.player->Layer(), 11);
    city.Settle();
    EXPECT_TRUE(city.control->Grounded());
    Engine::GameObject* start = city.world->FindWithTag("PlayerInitPosition");
    ASSERT_NE(start, nullptr);
    Engine::Vec3 offset = city.Position() - start->GetTransform().Position();
    // Only x and z are compared, since the height after settling is checked on its own.
    EXPECT_LT(glm::length(Engine::Vec2(offset.x, offset.z)), 0.05f);
    EXPECT_NEAR(city.Position().y, 0.1f, 0.03f);  // on the sidewalk
    // The character's data loads cleanly and its locomotion has what it needs.
    for (const std::string& line : log.Texts(Engine::LogLevel::Error)) {
        EXPECT_EQ(line.find("player.json"), std::string::npos) << line;
        EXPECT_EQ(line.find("CharacterControl"), std::string::npos) << line;
    }
}

// The bounds are metres covered along the facing within the given seconds. A run of 12 to 17 m in
// 3 s averages 4 to 5.7 m/s.
struct WalkCase {
    const char* name;
    float input;
    float seconds;
    float minDistance, maxDistance;
};

class CityWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(CityWalk, ForwardInputCoversAPlausibleDistanceAlongTheFacing) {
    const WalkCase& c = GetParam();
    City city;
    ASSERT_NE(city.driver, nullptr);
    city.Settle();
    const Engine::Vec3 from = city.Position();
    const Engine::Vec3 facing = city.player->GetTransform().Forward();
    city.driver->move = facing * c.input;
    city.world->RunSeconds(c.seconds, Frame);
    const Engine::Vec3 moved = city.Position() - from;
    const float along = glm::dot(moved, facing);
    EXPECT_GT(along, c.minDistance);
    EXPECT_LT(along, c.maxDistance);
    // The allowance grows with the distance: after 15 m it is 0.2 + 0.75 = 0.95 m. The difference
    // is three-dimensional, so height change counts against it too.
    EXPECT_LT(glm::length(moved - facing * along), 0.2f + 0.05f * along);  // straight, no drift sideways
    EXPECT_TRUE(city.control->Grounded());
}

// Half input must cover less than half of a run, as 5.5 m is below half of 12 m. An input of
// length 2 gets the same bounds as length 1, so extra length must not add speed.
INSTANTIATE_TEST_SUITE_P(, CityWalk,
                         testing::Values(WalkCase{"run", 1.0f, 3.0f, 12.0f, 17.0f},
                                         WalkCase{"halfStick", 0.5f, 3.0f, 3.0f, 5.5f},
                                         WalkCase{"overlongIsARun", 2.0f, 3.0f, 12.0f, 17.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterLocomotionScenario, AJumpLeavesTheGroundAndLands) {
    City city;
    city.Settle();
    const float groundY = city.Position().y;
    city.driver->jump = true;
    float highest = groundY;
    bool leftGround = false;
    bool landed = false;
    for (int frame = 0; frame < 240 && !landed; ++frame) {
        city.world->RunFrames(1, Frame);
        highest = std::max(highest, city.Position().y);
        // Landing counts only once the character has been off the ground, so the grounded frames
        // before take-off do not end the loop early.
        if (!city.control->Grounded()) leftGround = true;
        else if (leftGround) landed = true;
    }
    EXPECT_TRUE(leftGround);
    EXPECT_TRUE(landed);
    EXPECT_GT(highest - groundY, 2.0f);
    EXPECT_LT(highest - groundY, 3.7f);  // no higher than a jump has ever taken the character
    city.world->RunSeconds(0.3f, Frame);
    EXPECT_NEAR(city.Position().y, groundY, 0.05f);
    EXPECT_TRUE(city.control->Grounded());
}

TEST(CharacterLocomotionScenario, AWallStopsTheCharacter) {
    City city;
    city.Settle();
    const Engine::Vec3 from = city.Position();
    // A climbable wall 5 m ahead, across the sidewalk.
    const float wallFace = from.z + 5.0f;
    // The box is 1 m deep and its centre lies 0.5 m beyond wallFace, which puts the near side
    // exactly at wallFace. At 3 m high and centred at 1.5 m, it spans heights 0 to 3 m.
    nlohmann::json wall = {{"name", "Test Wall"},
                           {"layer", 13},
                           {"position", {from.x, 1.5f, wallFace + 0.5f}},
                           {"scale", {8.0f, 3.0f, 1.0f}},
                           {"components", {{{"type", "BoxCollider"}}}}};
    Engine::SceneLoader::BuildScene(*city.world, {{"objects", {wall}}}, "wall.json");
    city.driver->move = Engine::Vec3(0, 0, 1);
    city.world->RunSeconds(4.0f, Frame);
    const float radius = 0.3f;
    // With the wall 5 m away, the two bounds require the character's centre to stop between 4.4
    // and 4.75 m from where it started.
    EXPECT_LT(city.Position().z, wallFace - radius + 0.05f);
    EXPECT_GT(city.Position().z, wallFace - radius - 0.3f);  // it did walk up to the wall
    EXPECT_TRUE(city.control->Grounded());
}

TEST(CharacterLocomotionScenario, TheCharacterStepsDownAndBackUpTheCurb) {
    City city;
    city.Settle();
    const float sidewalkY = city.Position().y;
    // The body is turned to match the direction of the move that follows.
    city.player->GetTransform().SetRotation(Engine::Math::Euler(0, -90, 0));  // towards the road at x < 6
    city.driver->move = Engine::Vec3(-1, 0, 0);
    int airborne = 0;
    for (int frame = 0; frame < 90; ++frame) {
        city.world->RunFrames(1, Frame);
        // Adds one for each frame off the ground, so a single airborne frame on the way down fails
        // the test.
        airborne += !city.control->Grounded();
    }
    EXPECT_LT(city.Position().x, 4.0f);
    EXPECT_LT(city.Position().y, sidewalkY - 0.05f);  // down on the road
    EXPECT_EQ(airborne, 0);  // the probe reaches down the curb
    city.driver->move = Engine::Vec3(1, 0, 0);
    city.world->RunSeconds(3.0f, Frame);
    EXPECT_GT(city.Position().x, 10.0f);
    EXPECT_NEAR(city.Position().y, sidewalkY, 0.02f);  // back up on the sidewalk
    EXPECT_TRUE(city.control->Grounded());
}

}  // namespace
