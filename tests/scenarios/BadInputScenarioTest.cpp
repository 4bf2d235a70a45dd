// Input that is out of range or means two things, in the real city: a stick pushed to 1e30, a view axis of
// 3.4e38, and Space, which rises in flight and jumps on foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/input/InputBindings.h"
#include "engine/input/KeyboardMouseSource.h"
#include "game/player/FlyController.h"
#include "scenarios/PlayerCityScenario.h"
#include "tests/engine/input/SdlEvents.h"

using Engine::Vec3;
using Scenario::PlayerCity;

namespace {

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float FlatDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Ground covered in one second of the forward stick at `value`, from standing.
float WalkedInASecond(PlayerCity& city, const std::string& value) {
    city.Play("[]");
    city.Run(0.8f);
    const Vec3 start = city.Position();
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": )" + value + "}]");
    city.Run(1.0f);
    return FlatDistance(start, city.Position());
}

TEST(BadInputScenario, AStickFarOutsideItsRangeWalksAtNormalSpeed) {
    PlayerCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    const float normal = WalkedInASecond(city, "1");
    const float huge = WalkedInASecond(city, "1e30");
    EXPECT_GT(normal, 2.0f);
    EXPECT_NEAR(huge, normal, 0.1f * normal);
    EXPECT_TRUE(Finite(city.Position()));
}

TEST(BadInputScenario, TheViewAxisOfTimeline01TurnsTheCameraAtFullSpeedAndNothingGoesNonFinite) {
    PlayerCity city;
    ASSERT_TRUE(city.loaded);
    ASSERT_NE(city.Rig(), nullptr);
    city.Settle();
    const float before = city.Rig()->Yaw();
    // The axis at 3.4e38 from 0.2 s on.
    const std::filesystem::path file = std::filesystem::path(GAME_TEST_DATA_DIR) / "bad-data" / "timeline-01.json";
    ASSERT_TRUE(city.timeline->LoadFile(file.string()));
    city.timeline->SetTimeOrigin(city.world->GetTime().UnscaledTime() - 0.2);
    city.Run(0.5f);
    const float yaw = city.Rig()->Yaw();
    ASSERT_TRUE(std::isfinite(yaw));
    EXPECT_TRUE(std::isfinite(city.Rig()->Pitch()));
    EXPECT_TRUE(Finite(city.CameraTransform().Position()));
    // As far as a full push turns it: yaw speed times the default sensitivity.
    const float fullPush = city.Rig()->yawSpeed * 0.38f * 0.5f;
    EXPECT_NEAR(Engine::Math::DeltaAngle(before, yaw), Engine::Math::DeltaAngle(0.0f, fullPush), 10.0f);
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}])");
    city.Run(0.5f);
    EXPECT_TRUE(Finite(city.Position()));
}

// Space through the real keyboard bindings, while the timeline takes off and lands.
TEST(BadInputScenario, SpaceRisesInFlightWithoutLatchingAJumpForTheLanding) {
    PlayerCity city;
    ASSERT_TRUE(city.loaded);
    auto* fly = city.Player()->GetComponent<App::Player::FlyController>();
    ASSERT_NE(fly, nullptr);
    auto keyboard = std::make_shared<Engine::KeyboardMouseSource>(
        Engine::InputBindings::FromFile(Engine::InputBindings::DefaultPath()));
    auto& input = city.world->Slot<Engine::Input>();
    input.AddSource(keyboard);
    city.Settle();
    const float ground = city.Position().y;

    city.Play(R"([{"t": 0, "press": "FlyButton"}])");
    city.Run(0.6f);  // past the take-off lift
    ASSERT_TRUE(fly->Running());
    keyboard->HandleEvent(InputTestEvents::Key(SDLK_SPACE, true));
    city.Run(1.0f / 60.0f);
    EXPECT_TRUE(input.GetButton("FlyUpButton"));
    EXPECT_FALSE(input.GetButton("JumpButton"));
    const float beforeRising = city.Position().y;
    city.Run(0.3f);
    EXPECT_GT(city.Position().y, beforeRising + 0.3f) << "Space did not rise";

    // Land with Space still held: it keeps its flying meaning until it is let go, so nothing jumps.
    city.Play(R"([{"t": 0, "press": "FlyButton"}])");
    city.Run(0.1f);
    ASSERT_FALSE(fly->Running());
    bool jumpDown = false;
    int frames = 0;
    for (; frames < 60 * 20 && city.Position().y > ground + 0.2f; ++frames) {
        city.Run(1.0f / 60.0f);
        jumpDown = jumpDown || input.GetButtonDown("JumpButton");
    }
    ASSERT_LT(frames, 60 * 20) << "the player never landed";
    float highest = -1e9f;
    for (int frame = 0; frame < 90; ++frame) {
        city.Run(1.0f / 60.0f);
        jumpDown = jumpDown || input.GetButtonDown("JumpButton");
        highest = std::max(highest, city.Position().y);
    }
    EXPECT_FALSE(jumpDown);
    EXPECT_LT(highest, ground + 0.3f) << "the player jumped after landing";

    // On foot, a new press of Space jumps.
    keyboard->HandleEvent(InputTestEvents::Key(SDLK_SPACE, false));
    city.Run(0.1f);
    keyboard->HandleEvent(InputTestEvents::Key(SDLK_SPACE, true));
    city.Run(1.0f / 60.0f);
    EXPECT_TRUE(input.GetButtonDown("JumpButton"));
    EXPECT_FALSE(input.GetButton("FlyUpButton"));
    city.Run(0.3f);
    EXPECT_GT(city.Position().y, ground + 0.5f) << "Space did not jump on foot";
}

}  // namespace
