// The menu's play button, tapped as a player would, loads the city in the background; the keys work the menu too.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedTimeline.h"
#include "engine/ui/Text.h"
#include "game/GameModule.h"
#include "game/gui/panels/PanelsManager.h"
#include "tests/game/SaveTestSupport.h"
#include "support/TestWorld.h"

TEST(MenuScenario, TappingPlayLoadsTheCity) {
    App::RegisterGameTypes();
    auto world = TestSupport::MakeWorld();
    world->MakeCurrent();
    ASSERT_TRUE(world->GetOrAddSystem<Engine::SceneManager>().LoadSceneNow(*world, "Menu"));
    auto& input = world->Slot<Engine::Input>();
    input.SetScreen(1280, 720, 0.0f);
    auto timeline = std::make_shared<Engine::ScriptedTimeline>();
    ASSERT_TRUE(timeline->LoadString(R"([{"t": 0.1, "tap": {"id": 0, "x": 640, "y": 360}}])", "menu"));
    input.AddSource(timeline);
    world->SetInputHook([&input](Engine::World& w) { input.Update(w.GetTime().UnscaledTime()); });

    EXPECT_EQ(world->Find("Canvas/Loading"), nullptr) << "the loading bar shows before anything was tapped";
    // The loading bar shows while the city is read in the background; then the city replaces the menu.
    bool loadingShown = false;
    for (int i = 0; i < 60 && world->SceneName() == "Menu"; ++i) {
        world->RunFrames(1, 0.02f);
        if (world->SceneName() == "Menu" && world->Find("Canvas/Loading")) loadingShown = true;
    }
    EXPECT_TRUE(loadingShown);
    EXPECT_EQ(world->SceneName(), "SmallCity (Simple)");
    EXPECT_EQ(world->SceneBuildIndex(), 2);
    EXPECT_NE(world->FindWithTag("Player"), nullptr);
}

// The first start opens the options over the main menu; keys (or the pad) pick the quality, move the sliders, go
// back, open the options again and play, as taps do.
TEST(MenuScenario, TheKeysWorkTheOptionsAndTheMainMenuFromTheFirstStart) {
    GameTests::StoreWorld w;
    Engine::World& world = *w.world;
    world.MakeCurrent();
    ASSERT_TRUE(world.GetOrAddSystem<Engine::SceneManager>().LoadSceneNow(world, "Menu"));
    auto& input = world.Slot<Engine::Input>();
    input.SetScreen(1280, 720, 0.0f);
    auto timeline = std::make_shared<Engine::ScriptedTimeline>();
    input.AddSource(timeline);
    world.SetInputHook([&input](Engine::World& wd) { input.Update(wd.GetTime().UnscaledTime()); });
    const auto press = [&](const char* control) {
        ASSERT_TRUE(timeline->LoadString(std::string(R"([{"t": 0, "press": ")") + control + R"("}])", "keys"));
        timeline->SetTimeOrigin(world.GetTime().UnscaledTime());
        world.RunFrames(3, 0.02f);
    };
    const auto active = [&] { return world.FindObjectOfType<App::GUI::PanelsManager>()->ActivePanelType(); };
    world.RunFrames(2, 0.02f);
    EXPECT_EQ(active(), App::GUI::PanelType::Options);
    EXPECT_TRUE(input.ContextActive("Options"));
    EXPECT_FALSE(input.ContextActive("MainMenu"));
    EXPECT_EQ(world.Find("Canvas/Panels/Options/Status")->GetComponent<Engine::Text>()->GetText(),
              "Medium Cars & Humans (MEDIUM)")
        << "the first start's quality";

    press("QualityHigh");
    EXPECT_EQ(world.Find("Canvas/Panels/Options/Status")->GetComponent<Engine::Text>()->GetText(),
              "Many Cars & Humans (HIGH)");
    EXPECT_EQ(w.store->GetInt("Quality", -1), 2);
    // The stick (or the arrow keys) moves the sliders: left lowers the sound, up raises the music.
    ASSERT_TRUE(timeline->LoadString(R"([{"t": 0, "hold": "Horizontal", "value": -1}, {"t": 0.3, "release": "Horizontal"},
                                         {"t": 0, "hold": "Vertical", "value": 1}, {"t": 0.3, "release": "Vertical"}])",
                                     "sliders"));
    timeline->SetTimeOrigin(world.GetTime().UnscaledTime());
    world.RunFrames(25, 0.02f);
    EXPECT_NEAR(w.store->GetFloat("soundVolume", -1.0f), 0.8f, 0.03f);
    EXPECT_NEAR(w.store->GetFloat("musicVolume", -1.0f), 0.55f, 0.03f);
    press("MenuBack");
    EXPECT_EQ(active(), App::GUI::PanelType::MainMenu);
    EXPECT_FALSE(input.ContextActive("Options"));
    press("MenuOptions");
    EXPECT_EQ(active(), App::GUI::PanelType::Options);
    press("MenuBack");
    press("MenuPlay");
    for (int i = 0; i < 60 && world.SceneName() == "Menu"; ++i) world.RunFrames(1, 0.02f);
    EXPECT_EQ(world.SceneName(), "SmallCity (Simple)");
    EXPECT_EQ(world.FindObjectOfType<App::GUI::PanelsManager>()->ActivePanelType(), App::GUI::PanelType::Game);
}
