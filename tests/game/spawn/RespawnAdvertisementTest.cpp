// Every second respawn asks the advertising layer for an advertisement; the layer shows it as a toast.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "game/GameModule.h"
#include "game/ads/LocalAdvertising.h"
#include "game/core/Health.h"
#include "game/spawn/PlayerRespawner.h"
#include "support/TestWorld.h"

// Kills the player five times and lets each death run through to its respawn, reading the
// advertisement total and the toast after every round. A round has two halves: the first ends with
// time stopped behind the death panel, and the second starts once the test sets the time scale
// back to 1. All rounds share one world, so both counters run on from round to round.
TEST(RespawnAdvertisement, TheSecondAndFourthRespawnsShowOneAndTheOthersDoNot) {
    App::RegisterGameTypes();
    std::unique_ptr<Engine::World> world = TestSupport::MakeWorld();
    world->MakeCurrent();
    TestSupport::BuildScene(*world, R"({"objects": [{"template": "music_player"},
      {"name": "Hospital", "tag": "HospitalSpawnPosition", "position": [30, 0, 0]},
      {"name": "Player", "tag": "Player", "components": [{"type": "Health"}, {"type": "Resetor"}]},
      {"name": "Levels", "components": [{"type": "PlayerRespawner"}]}]})");
    world->RunFrames(1, 0.02f);
    auto* ads = dynamic_cast<App::Ads::LocalAdvertising*>(App::Ads::IAdvertising::Find(*world));
    ASSERT_NE(ads, nullptr);
    App::Health* health = world->Find("Player")->GetComponent<App::Health>();
    const auto* respawner = world->FindObjectOfType<App::Spawn::PlayerRespawner>();
    // The running total after each respawn, (i + 1) / 2 in whole numbers: the fifth respawn, i =
    // 4, still gives 2.
    const int expected[] = {0, 1, 1, 2, 2};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        health->Kill(0);
        world->RunSeconds(3.2f, 0.02f);
        ASSERT_EQ(world->GetTime().TimeScale(), 0.0f) << "stopped behind the death panel";
        world->GetTime().SetTimeScale(1.0f);
        world->RunSeconds(3.2f, 0.02f);
        ASSERT_EQ(respawner->Respawns(), i + 1);
        ASSERT_FALSE(health->Dead());
        EXPECT_EQ(ads->Advertisements(), expected[i]);
        // The advert on request is a toast, there for a moment only.
        EXPECT_EQ(world->Find("Music Player/Ads/Toast") != nullptr, i == 1 || i == 3);
    }
}
