// The local advertising layer: the shops' coin offer, its reward video and the revive offer, worked as a player
// would, behind a stopped game too. Nothing leaves the machine; the reward lands in the save.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/CoinRewardOffer.h"
#include "game/ads/LocalAdvertising.h"
#include "game/economy/SaveEntities.h"
#include "tests/game/SaveTestSupport.h"

using App::Ads::LocalAdvertising;

namespace {

struct AdsWorld {
    GameTests::StoreWorld saves;
    Engine::World& world;
    LocalAdvertising* ads = nullptr;
    std::shared_ptr<Engine::ScriptedTimeline> timeline = std::make_shared<Engine::ScriptedTimeline>();

    AdsWorld() : world(*saves.world) {
        world.MakeCurrent();
        TestSupport::BuildScene(world, R"({"objects": [
          {"name": "Services", "components": [{"type": "SaveEntities"}]}, {"template": "music_player"}]})");
        ads = dynamic_cast<LocalAdvertising*>(App::Ads::IAdvertising::Find(world));
        auto& input = world.Slot<Engine::Input>();
        input.AddSource(timeline);
        world.SetInputHook([&input](Engine::World& w) { input.Update(w.GetTime().UnscaledTime()); });
        world.RunFrames(1, 0.02f);
    }
    Engine::GameObject* Shown(const std::string& path) { return world.Find("Music Player/Ads/" + path); }
    std::string TextAt(const std::string& path) {
        Engine::GameObject* go = Shown(path);
        return go ? go->GetComponent<Engine::Text>()->GetText() : std::string("(hidden)");
    }
    int Coins() { return world.FindObjectOfType<App::SaveSystem::SaveEntities>()->PlayerSave()->score; }
    // Presses a control the way a key bound to it would, in the next frame.
    void Press(const std::string& control) {
        const float at = world.GetTime().UnscaledTime() + 0.001f;
        ASSERT_TRUE(timeline->LoadString(R"([{"t": )" + std::to_string(at) + R"(, "press": ")" + control + R"("}])",
                                         "keys"));
        world.RunFrames(2, 0.02f);
    }
};

}  // namespace

TEST(Advertising, TheCoinOfferPlaysAVideoBehindAStoppedGameAndPaysAThousandCoinsOnce) {
    AdsWorld w;
    ASSERT_NE(w.ads, nullptr);
    EXPECT_EQ(w.Coins(), 0);
    ASSERT_TRUE(App::Ads::CoinRewardOffer::Open(w.world));
    w.world.RunFrames(1, 0.02f);
    EXPECT_EQ(w.TextAt("Prompt/Window/Title"), "获得金币");
    EXPECT_EQ(w.TextAt("Prompt/Window/Text"), "您的金币不足\n是否需要获得额外奖励");
    EXPECT_NE(w.Shown("Prompt/Window/Video Marker"), nullptr);
    EXPECT_NE(w.Shown("Prompt/Window/Buttons/Confirm"), nullptr);
    EXPECT_TRUE(w.world.Slot<Engine::Input>().ContextActive(LocalAdvertising::PromptContext));
    EXPECT_EQ(Engine::RunReport::Build(w.world)["ads"]["prompt"], "获得金币");

    // The game is stopped (a death panel, say): the video counts down on real time all the same.
    w.world.GetTime().SetTimeScale(0.0f);
    w.Shown("Prompt/Window/Buttons/Confirm")->GetComponent<Engine::Button>()->Click();
    w.world.RunFrames(1, 0.02f);
    EXPECT_EQ(w.Shown("Prompt"), nullptr);
    EXPECT_EQ(w.TextAt("Video/Countdown"), "3");
    w.world.RunSeconds(1.5f, 0.02f);
    EXPECT_EQ(w.TextAt("Video/Countdown"), "2");
    EXPECT_EQ(w.Coins(), 0) << "no reward before the video's end";
    w.world.RunSeconds(1.6f, 0.02f);
    EXPECT_EQ(w.Shown("Video"), nullptr);
    EXPECT_EQ(w.Coins(), App::Ads::CoinRewardOffer::RewardCoins);
    EXPECT_EQ(w.ads->RewardsEarned(), 1);
    EXPECT_FALSE(w.world.Slot<Engine::Input>().ContextActive(LocalAdvertising::PromptContext));
    w.world.RunSeconds(5.0f, 0.02f);
    EXPECT_EQ(w.Coins(), 1000);

    // Saved: a new scene's save tree reads the coins back from the store.
    w.world.FindObjectOfType<App::SaveSystem::SaveEntities>()->GetGameObject().SetActive(false);
    TestSupport::BuildScene(w.world, R"({"objects": [{"name": "Again", "components": [{"type": "SaveEntities"}]}]})");
    EXPECT_EQ(w.world.Find("Again")->GetComponent<App::SaveSystem::SaveEntities>()->PlayerSave()->score, 1000);
}

TEST(Advertising, KeysConfirmAndGiveUpAndTheReviveOfferReportsWhatThePlayerChose) {
    AdsWorld w;
    // Confirmed with a key, then the video given up with the back key: no coins.
    App::Ads::CoinRewardOffer::Open(w.world);
    w.Press(LocalAdvertising::ConfirmControl);
    ASSERT_NE(w.Shown("Video"), nullptr);
    w.Press(LocalAdvertising::CancelControl);
    EXPECT_EQ(w.Shown("Video"), nullptr);
    w.world.RunSeconds(4.0f, 0.02f);
    EXPECT_EQ(w.Coins(), 0);

    std::optional<bool> revived;
    w.ads->OfferRevive([&revived](bool result) { revived = result; });
    w.Press(LocalAdvertising::CancelControl);
    ASSERT_TRUE(revived.has_value());
    EXPECT_FALSE(*revived);

    revived.reset();
    w.ads->OfferRevive([&revived](bool result) { revived = result; });
    w.Press(LocalAdvertising::ConfirmControl);
    EXPECT_FALSE(revived.has_value());
    w.world.RunSeconds(3.2f, 0.02f);
    ASSERT_TRUE(revived.has_value());
    EXPECT_TRUE(*revived);

    // Native adverts and banners are empty slots that come and go; the advert on request is a toast.
    w.ads->ShowNative(App::Ads::NativeAdKind::Pause);
    w.ads->SetBannerShown(true);
    w.ads->ShowAdvertisement();
    w.world.RunFrames(1, 0.02f);
    EXPECT_NE(w.Shown("Native Pause"), nullptr);
    EXPECT_EQ(w.Shown("Native Other"), nullptr);
    EXPECT_NE(w.Shown("Banner"), nullptr);
    EXPECT_EQ(w.TextAt("Toast/Text"), LocalAdvertising::AdvertisementText);
    const nlohmann::json report = Engine::RunReport::Build(w.world)["ads"];
    EXPECT_EQ(report["native"]["pause"], 1);
    EXPECT_EQ(report["advertisements"], 1);
    EXPECT_EQ(report["rewardsEarned"], 1);
    EXPECT_EQ(report["videosGivenUp"], 1);
    w.ads->HideNative();
    w.world.RunSeconds(2.5f, 0.02f);
    EXPECT_EQ(w.Shown("Native Pause"), nullptr);
    EXPECT_EQ(w.Shown("Toast"), nullptr);
}
