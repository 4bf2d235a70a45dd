// The fight in the real city, driven by scripted input: a kick held while something else ends the fight stops
// with the fight, so the character neither keeps kicking nor stays silent on its feet.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/CharacterControl.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "scenarios/PlayerCityScenario.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace {

// Counts the impact events of the kick animation.
class KickEventCounter : public Engine::Behaviour {
public:
    int kicks = 0;
    void OnKick() { ++kicks; }
};

struct StopCase {
    const char* name;
    const char* script;  // kick held from 0, something stops the fight at 0.5, kick released at 1.0
};

class KickStoppedByAnotherAction : public testing::TestWithParam<StopCase> {};

TEST_P(KickStoppedByAnotherAction, EndsWithTheFightAndTheFootstepsComeBack) {
    Engine::TypeRegistry::Instance()
        .Register<KickEventCounter>("KickEventCounter")
        .Base<Engine::Behaviour>()
        .Method("OnKick", &KickEventCounter::OnKick);
    Scenario::PlayerCity city;
    ASSERT_TRUE(city.loaded);
    ASSERT_NE(city.Player(), nullptr);
    auto started = std::make_shared<std::vector<const Engine::AudioClip*>>();
    city.world->GetSystem<Engine::AudioSystem>()->SetBackend(std::make_unique<PlayerTests::RecordingAudio>(started));
    auto* counter = city.Player()->AddComponent<KickEventCounter>();
    auto* handler = city.Player()->GetComponent<App::Player::PlayerAnimatorHandler>();
    auto* locomotion = city.Locomotion();
    city.Settle();

    city.Play(GetParam().script);
    city.Run(0.45f);
    ASSERT_TRUE(handler->Kick());  // kicking when the other action comes
    city.Run(4.0f);                // whatever the other action did is over by now

    // No more kicks once released.
    const int kicksAfterRelease = counter->kicks;
    city.Run(2.0f);
    EXPECT_EQ(counter->kicks, kicksAfterRelease);
    EXPECT_FALSE(handler->Kick());

    // Walking on the ground is heard again.
    ASSERT_TRUE(locomotion->Grounded());
    started->clear();
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}])");
    city.Run(2.0f);
    const auto& clips = locomotion->FootstepClips();
    const auto footsteps = std::count_if(started->begin(), started->end(), [&](const Engine::AudioClip* c) {
        return std::any_of(clips.begin(), clips.end(), [c](const auto& clip) { return clip.get() == c; });
    });
    EXPECT_GE(footsteps, 3);
}

INSTANTIATE_TEST_SUITE_P(
    , KickStoppedByAnotherAction,
    testing::Values(StopCase{"firingTheRope", R"([{"t": 0, "hold": "kick"}, {"t": 0.5, "press": "RopeButton"},
                                                {"t": 1.0, "release": "kick"}])"},
                    StopCase{"takingOff", R"([{"t": 0, "hold": "kick"}, {"t": 0.5, "press": "FlyButton"},
                                            {"t": 1.0, "release": "kick"}, {"t": 1.5, "press": "FlyButton"}])"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
