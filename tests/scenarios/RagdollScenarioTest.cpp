// The player in the real city, hurt through the debug key of the scripted input: the bars follow, the dead
// player falls as a ragdoll and stays down, and stands up again once revived.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedTimeline.h"
#include "engine/ui/Slider.h"
#include "game/core/Health.h"
#include "game/player/CharacterModesHandler.h"
#include "game/player/PlayerController.h"
#include "game/player/RagdollHelper.h"
#include "tests/game/player/PlayerTestSupport.h"

using App::Player::CharacterMode;
using App::Player::RagdollState;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

// The generated city with a scripted timeline feeding the input, as the app runs it with --input.
struct City {
    std::unique_ptr<Engine::World> world = PlayerTests::LoadCity();
    std::shared_ptr<Engine::ScriptedTimeline> timeline = std::make_shared<Engine::ScriptedTimeline>();

    City() {
        auto& input = world->Slot<Engine::Input>();
        input.AddSource(timeline);
        world->SetInputHook([&input](Engine::World& w) { input.Update(w.GetTime().UnscaledTime()); });
    }
    void Play(const std::string& script) {
        timeline->LoadString(script, "scenario");
        timeline->SetTimeOrigin(world->GetTime().UnscaledTime());
    }
    void Run(float seconds) { world->RunSeconds(seconds, FrameTime); }
    Engine::GameObject* Player() const { return PlayerTests::Player(*world); }
    Engine::Vec3 Position() const { return Player()->GetTransform().Position(); }
};

std::string Presses(const char* key, int count) {
    std::string script = "[";
    for (int i = 0; i < count; ++i)
        script += std::string(i ? "," : "") + R"({"t": )" + std::to_string(0.1 + 0.1 * i) + R"(, "key": ")" + key +
                  R"(", "press": true})";
    return script + "]";
}

TEST(RagdollScenario, TheKilledPlayerFallsAsARagdollAndStandsUpWhenRevived) {
    City city;
    Engine::GameObject* player = city.Player();
    ASSERT_NE(player, nullptr);
    auto* health = player->GetComponent<App::Health>();
    auto* ragdoll = player->GetComponent<App::Player::RagdollHelper>();
    auto* modes = player->GetComponent<App::Player::CharacterModesHandler>();
    // The player controller comes with the character's control; without it the mode is that of a pedestrian.
    auto* controller = player ? player->GetComponent<App::Player::PlayerController>() : nullptr;
    Engine::GameObject* healthBar = city.world->Find("HUD/Health Bar");
    Engine::GameObject* energyBar = city.world->Find("HUD/Energy Bar");
    ASSERT_TRUE(health && ragdoll && modes && healthBar && energyBar);
    auto* healthSlider = healthBar->GetComponent<Engine::Slider>();
    city.Run(1.0f);
    const float ground = city.Position().y;
    EXPECT_FLOAT_EQ(healthSlider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(energyBar->GetComponent<Engine::Slider>()->Value(), 1.0f);

    city.Play(Presses("f9", 2));
    city.Run(0.5f);
    EXPECT_NEAR(healthSlider->Value(), 0.6f, 1e-5f);  // two blows of 100 of 500
    EXPECT_FALSE(ragdoll->Ragdolled());

    city.Play(Presses("f9", 3));
    city.Run(0.5f);
    EXPECT_TRUE(health->Dead());
    EXPECT_FLOAT_EQ(healthSlider->Value(), 0.0f);
    EXPECT_EQ(ragdoll->state, RagdollState::ragdolled);
    // Lying dead is no mode of its own: the controller's flag still says controlled, only the control is gone.
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Default);
    if (controller) {
        EXPECT_FALSE(controller->Controlled());
    }
    city.Run(4.0f);
    EXPECT_EQ(ragdoll->state, RagdollState::ragdolled);  // the dead stay down
    const Engine::Vec3 hips = ragdoll->pelvis->Position();
    EXPECT_LT(hips.y - ground, 0.45f);

    int standUps = 0;
    ragdoll->OnStandUpDone.Subscribe([&] { ++standUps; });
    city.Play(Presses("f10", 1));
    city.Run(7.0f);
    EXPECT_FALSE(health->Dead());
    EXPECT_FLOAT_EQ(healthSlider->Value(), 1.0f);
    EXPECT_EQ(standUps, 1);
    EXPECT_FALSE(ragdoll->Ragdolled());
    if (controller) {
        EXPECT_TRUE(controller->Controlled());
    }
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Default);
    // On its feet where it lay.
    EXPECT_GT(player->GetTransform().Up().y, 0.99f);
    EXPECT_NEAR(city.Position().y, ground, 0.1f);
    const Engine::Vec3 offset = city.Position() - hips;
    EXPECT_LT(glm::length(Engine::Vec2(offset.x, offset.z)), 1.2f);
}

}  // namespace
