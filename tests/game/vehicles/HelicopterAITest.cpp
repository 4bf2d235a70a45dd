// The police helicopter's guns against a player 20 m ahead of its fixed mount, with a wall that can be put in
// the line of fire: bursts of 3 s with 2-s pauses, a broken-off burst resuming with the time away taken off its
// clock, and no rockets while the wall hides the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "game/core/Health.h"
#include "game/vehicles/enemy/HelicopterAI.h"
#include "game/vehicles/enemy/HelicopterAIConfig.h"
#include "tests/game/player/PlayerTestSupport.h"

using App::Vehicles::HelicopterAI;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A launcher that may fire every frame.
constexpr const char* Gun = R"({"name": "Gun", "components": [{"type": "WeaponLauncher", "FireRate": 0,
    "InfinityAmmo": true, "ShowHUD": false}]})";

// Each test gets its own world, with the mount, the wall and the target in line at a height of 1
// m, at z = 0, 10 and 20. The tests steer the scene through `wall` and `config` and read the
// result from `ai`.
class HelicopterGuns : public ::testing::Test {
protected:
    void SetUp() override {
        world = PlayerTests::MakeGameWorld();
        const std::string gun = Gun;
        TestSupport::BuildScene(*world, R"({"objects": [
            {"name": "Ground", "layer": 20, "position": [0, -0.5, 0], "scale": [200, 1, 200],
             "components": [{"type": "BoxCollider"}]},
            {"name": "Target", "tag": "Player", "layer": 11, "position": [0, 1, 20],
             "components": [{"type": "BoxCollider", "size": [1, 2, 1]}, {"type": "Health", "maxHealth": 500}]},
            {"name": "Wall", "position": [0, 1, 10], "scale": [4, 4, 0.5],
             "components": [{"type": "BoxCollider"}]},
            {"name": "Helicopter", "components": [
               {"type": "HelicopterAIConfig"},
               {"type": "HelicopterAI", "midlleWeaponController": "Nose", "leftWeaponController": "Pod L",
                "rightWeaponController": "Pod R"}],
             "children": [
               {"name": "Mount", "position": [0, 1, 0], "components": [{"type": "EnemyGunRaycast"}]},
               {"name": "Nose", "position": [0, 1, 0.5], "components": [{"type": "WeaponController"}],
                "children": [)" + gun + R"(]},
               {"name": "Pod L", "position": [-1, 1, 0], "components": [{"type": "WeaponController"}],
                "children": [)" + gun + R"(]},
               {"name": "Pod R", "position": [1, 1, 0], "components": [{"type": "WeaponController"}],
                "children": [)" + gun + R"(]}]}]})");
        ai = world->Find("Helicopter")->GetComponent<HelicopterAI>();
        config = world->Find("Helicopter")->GetComponent<App::Vehicles::HelicopterAIConfig>();
        wall = world->Find("Wall");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use these
        // pointers unchecked.
        ASSERT_TRUE(ai && config && wall);
        // Every test starts with a clear line of fire and no rockets. A test that wants either
        // changed does so itself.
        wall->SetActive(false);
        config->rocketsPerMinute = 0.0f;
    }

    // Frame by frame: whether the nose gun fired in each.
    std::vector<bool> Run(float seconds) {
        std::vector<bool> fired;
        // The small margin keeps float rounding from adding a frame, so the number of entries
        // matches the time asked for.
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            world->RunSeconds(Frame, Frame);
            fired.push_back(ai->Firing());
        }
        return fired;
    }

    // The lengths (s) of the runs of firing and of not firing, in turn, starting with a firing run.
    static std::vector<float> Runs(const std::vector<bool>& fired) {
        std::vector<float> runs;
        // Starting from "firing" fixes the meaning of the positions: even entries are bursts, odd
        // ones pauses. If the first frame is silent, a burst of length 0 comes first.
        bool firing = true;
        float length = 0.0f;
        for (bool f : fired) {
            if (f != firing) {
                runs.push_back(length);
                firing = f;
                length = 0.0f;
            }
            length += Frame;
        }
        // The last run is ended by the recording and not by a change, so it may be cut short.
        runs.push_back(length);
        return runs;
    }

    // Owns the scene. The pointers below point into it and are good only as long as it lives.
    std::unique_ptr<Engine::World> world;
    HelicopterAI* ai = nullptr;
    App::Vehicles::HelicopterAIConfig* config = nullptr;
    Engine::GameObject* wall = nullptr;
};

}  // namespace

TEST_F(HelicopterGuns, APlayerInTheLineOfFireIsShotAtForThreeSecondsSparedForTwoAndShotAtAgain) {
    // 3 + 2 + 3 + 2 s is 10 s. The eleventh second lets the next burst begin, so the fourth run is
    // a whole pause and not one cut off by the end.
    const std::vector<float> runs = Runs(Run(11.0f));
    ASSERT_GE(runs.size(), 4u);
    EXPECT_NEAR(runs[0], 3.0f, 2.5f * Frame) << "a burst";
    EXPECT_NEAR(runs[1], 2.0f, 2.5f * Frame) << "the pause";
    EXPECT_NEAR(runs[2], 3.0f, 2.5f * Frame) << "the next burst";
    EXPECT_NEAR(runs[3], 2.0f, 2.5f * Frame);
    // In 11 s the gun fires for about 3 + 3 + 1 = 7 s, some 420 frames, so 300 leaves room to
    // spare.
    EXPECT_GT(ai->RoundsFired(), 300) << "a round a frame while it fires";
}

TEST_F(HelicopterGuns, ABurstBrokenOffForASecondResumesWithASecondLessOnItsClockAndNoRocketsComeWhileHidden) {
    const std::vector<float> before = Runs(Run(2.0f));
    // 2 s is shorter than a burst, so a single run means the gun fired from the first frame to the
    // last and the burst is still unfinished.
    ASSERT_EQ(before.size(), 1u) << "firing all along";
    wall->SetActive(true);
    // A rate this high leaves no waiting time between rockets, so if none come it is the wall that
    // holds them back.
    config->rocketsPerMinute = 1.0e6f;
    const std::vector<bool> hidden = Run(1.0f);
    EXPECT_EQ(std::count(hidden.begin(), hidden.end(), true), 0) << "the wall takes the player out of the line of fire";
    EXPECT_EQ(ai->RocketPairs(), 0) << "no rockets while hidden";
    wall->SetActive(false);
    // Three seconds tell the outcomes apart. A clock that stood still while the player was hidden
    // would leave 1 s of firing, and a fresh burst would fill all 3 s. Draining gives 2 - 1 = 1 s
    // spent, so 2 s remain.
    const std::vector<float> after = Runs(Run(3.0f));
    ASSERT_GE(after.size(), 2u);
    EXPECT_NEAR(after[0], 2.0f, 2.5f * Frame) << "2 s were on the clock, 1 s drained: 2 s more to the pause";
    EXPECT_GT(ai->RocketPairs(), 60) << "rockets at every chance once he is in sight, pauses included";
}
