// The menu's play button, tapped as a player would, loads the city in the background.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedTimeline.h"
#include "game/GameModule.h"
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
