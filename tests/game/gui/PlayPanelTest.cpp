// What the game asks for as the player's situation changes (into or out of a vehicle) never covers the panels
// that stop the game, and behind a pause it waits for the resume; the pause button leaves a stopped game alone and
// asks the advertising layer for the pause's native advert, which the resume button puts away.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/GameModule.h"
#include "game/ads/LocalAdvertising.h"
#include "game/core/Pauser.h"
#include "game/gui/panels/PanelsManager.h"
#include "support/TestWorld.h"

using App::GUI::PanelType;

namespace {

struct PlayWorld {
    std::unique_ptr<Engine::World> world;
    App::GUI::PanelsManager* panels = nullptr;
    App::Pauser* pauser = nullptr;

    PlayWorld() {
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        TestSupport::BuildScene(*world, R"({"objects": [
          {"name": "HUD", "components": [{"type": "Canvas"}, {"type": "SharedGui", "pauseButton": "/HUD/Pause Button"},
                                         {"type": "PanelsManager", "roots": ["/HUD/Panels"]}, {"type": "Pauser"}],
           "children": [
             {"name": "Pause Button", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "PauseButton"}]},
             {"name": "Panels", "children": [
               {"name": "Game", "components": [{"type": "BasicPanel", "panelType": 1}]},
               {"name": "Vehicle", "components": [{"type": "BasicPanel", "panelType": 2}]},
               {"name": "Pause", "components": [{"type": "BasicPanel", "panelType": 5}]},
               {"name": "Dead", "components": [{"type": "BasicPanel", "panelType": 6}]}]}]}]})");
        panels = world->FindObjectOfType<App::GUI::PanelsManager>();
        pauser = world->FindObjectOfType<App::Pauser>();
        world->RunFrames(1, 0.02f);
    }
};

}  // namespace

TEST(PlayPanel, BehindAPauseTheSituationsPanelWaitsForTheResumeAndTheDeathPanelStays) {
    PlayWorld w;
    w.panels->ShowPlayPanel(PanelType::Vehicle);
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Vehicle));

    // Out of the car while paused: the pause panel stays, and the resume brings the on-foot panel.
    w.pauser->Pause();
    w.panels->ShowPlayPanel(PanelType::Game);
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Pause));
    w.pauser->Resume();
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Game));

    // Thrown out of a car that burns the player to death: the death panel is what the player sees.
    w.panels->ShowPanel(PanelType::Dead);
    w.panels->ShowPlayPanel(PanelType::Game);
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Dead));
}

TEST(PlayPanel, ThePauseButtonLeavesAGameStoppedBehindTheDeathPanelAlone) {
    PlayWorld w;
    w.panels->ShowPanel(PanelType::Dead);
    w.world->GetTime().SetTimeScale(0.0f);
    w.world->Find("HUD/Pause Button")->GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Dead));
    EXPECT_FALSE(w.pauser->IsPaused());
    EXPECT_EQ(w.world->GetTime().TimeScale(), 0.0f);

    // Running, it pauses.
    w.world->GetTime().SetTimeScale(1.0f);
    w.panels->ShowPanel(PanelType::Game);
    w.world->Find("HUD/Pause Button")->GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Pause));
    EXPECT_TRUE(w.pauser->IsPaused());
}

TEST(PlayPanel, ThePauseButtonAsksForThePausesNativeAdvertAndTheResumeButtonPutsItAway) {
    App::RegisterGameTypes();
    std::unique_ptr<Engine::World> world = TestSupport::MakeWorld();
    world->MakeCurrent();
    TestSupport::BuildScene(*world, R"({"objects": [{"template": "music_player"},
      {"name": "HUD", "components": [{"type": "Canvas"}, {"type": "SharedGui"},
                                     {"type": "PanelsManager", "roots": ["/HUD/Panels"]}, {"type": "Pauser"}],
       "children": [
         {"name": "Pause Button", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "PauseButton"}]},
         {"name": "Panels", "children": [
           {"name": "Game", "components": [{"type": "BasicPanel", "panelType": 1}]},
           {"name": "Pause", "components": [{"type": "BasicPanel", "panelType": 5}], "children": [
             {"name": "Resume", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "ResumeButton"}]}]}]}]}]})");
    world->RunFrames(1, 0.02f);
    const auto* ads = dynamic_cast<const App::Ads::LocalAdvertising*>(App::Ads::IAdvertising::Find(*world));
    ASSERT_NE(ads, nullptr);
    world->Find("HUD/Pause Button")->GetComponent<Engine::Button>()->Click();
    world->RunFrames(1, 0.02f);
    EXPECT_EQ(ads->NativeRequests(App::Ads::NativeAdKind::Pause), 1);
    EXPECT_NE(world->Find("Music Player/Ads/Native Pause"), nullptr) << "its empty slot shows over the pause panel";
    world->Find("HUD/Panels/Pause/Resume")->GetComponent<Engine::Button>()->Click();
    world->RunFrames(1, 0.02f);
    EXPECT_EQ(world->Find("Music Player/Ads/Native Pause"), nullptr);
    EXPECT_EQ(world->GetTime().TimeScale(), 1.0f);
}
