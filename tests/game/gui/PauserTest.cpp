// The pause: game timers stand still behind the pause panel and run on from where they were after resuming, which
// shows the panel the player paused from.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GameModule.h"
#include "game/core/DurationTimer.h"
#include "game/core/Pauser.h"
#include "game/gui/panels/PanelsManager.h"
#include "support/TestWorld.h"

using App::GUI::PanelType;

namespace {

constexpr const char* PauseScene = R"({"objects": [
  {"name": "HUD", "components": [{"type": "SharedGui"}, {"type": "PanelsManager", "roots": ["/HUD/Panels"]},
                                 {"type": "Pauser", "SharedPanel": "/HUD/Bars"}],
   "children": [
     {"name": "Bars"},
     {"name": "Panels", "children": [
       {"name": "Game", "components": [{"type": "BasicPanel", "panelType": 1}]},
       {"name": "Vehicle", "active": false, "components": [{"type": "BasicPanel", "panelType": 2}]},
       {"name": "Pause", "active": false, "components": [{"type": "BasicPanel", "panelType": 5}]}]}]}]})";

struct PauseWorld {
    std::unique_ptr<Engine::World> world;
    App::GUI::PanelsManager* panels = nullptr;
    App::Pauser* pauser = nullptr;

    PauseWorld() {
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        TestSupport::BuildScene(*world, PauseScene);
        panels = world->FindObjectOfType<App::GUI::PanelsManager>();
        pauser = world->FindObjectOfType<App::Pauser>();
        world->RunFrames(1, 0.02f);
    }
    bool BarsShown() const { return world->Find("HUD/Bars") != nullptr; }
};

}  // namespace

TEST(Pauser, PauseFreezesTimersAndResumeLetsThemRunOnFromTheSamePanel) {
    PauseWorld w;
    App::DurationTimer timer;
    timer.Run(1.0f);
    w.world->RunSeconds(0.5f, 0.02f);
    const float progress = timer.GetProgress();
    EXPECT_NEAR(progress, 0.5f, 0.03f);

    w.pauser->Pause();
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Pause));
    EXPECT_FALSE(w.BarsShown());
    EXPECT_FLOAT_EQ(w.world->GetTime().TimeScale(), App::Pauser::PausedTimeScale);
    // A minute behind the pause screen moves the timer by less than a hundredth of its run.
    w.world->RunSeconds(60.0f, 0.02f);
    EXPECT_FALSE(timer.Done());
    EXPECT_NEAR(timer.GetProgress(), progress, 0.01f);

    w.pauser->Resume();
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Game));
    EXPECT_TRUE(w.BarsShown());
    EXPECT_FLOAT_EQ(w.world->GetTime().TimeScale(), 1.0f);
    w.world->RunSeconds(0.4f, 0.02f);
    EXPECT_FALSE(timer.Done());
    w.world->RunSeconds(0.2f, 0.02f);
    EXPECT_TRUE(timer.Done());
}

TEST(Pauser, ASecondPauseKeepsThePanelToReturnToAndTheEndOfTheGameRefusesIt) {
    PauseWorld w;
    w.panels->ShowPanel(PanelType::Vehicle);
    w.pauser->Pause();
    // The pause button stays on screen behind the pause panel: pressing it again must not make the pause panel
    // the one to come back to.
    w.pauser->Pause();
    w.pauser->Resume();
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Vehicle));

    // Resuming with nothing remembered only restores the time scale and the shared panel.
    w.world->GetTime().SetTimeScale(0.5f);
    w.world->Find("HUD/Bars")->SetActive(false);
    w.pauser->Resume();
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Vehicle));
    EXPECT_FLOAT_EQ(w.world->GetTime().TimeScale(), 1.0f);
    EXPECT_TRUE(w.BarsShown());

    w.pauser->endGame = true;
    w.pauser->Pause();
    EXPECT_FALSE(w.pauser->IsPaused());
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Vehicle));
    EXPECT_FLOAT_EQ(w.world->GetTime().TimeScale(), 1.0f);
}
