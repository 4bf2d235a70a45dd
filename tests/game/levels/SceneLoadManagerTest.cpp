// The scene loader's loading screen and progress: the slider's own object stands in for an unset loading screen,
// the progress is first shown on the frame after the request, and a scene that cannot load leaves the menu usable.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/GameModule.h"
#include "game/levels/SceneLoadManager.h"
#include "support/TestWorld.h"

namespace {

// Asks for the load from inside a frame, as a button pressed in the input phase does.
class Requester : public Engine::Behaviour {
public:
    bool ask = false;
    void Update() override {
        if (!ask) return;
        ask = false;
        GetComponent<App::Levels::SceneLoadManager>()->PlayLoading(1);
    }
};

class SceneLoadManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        TestSupport::BuildScene(*world, R"({"objects": [
          {"name": "Loader", "components": [{"type": "SceneLoadManager", "loadingUI": "/Canvas/Bar"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Bar", "active": false, "components": [{"type": "Slider", "interactable": false, "value": 0.25}]}]}]})");
        world->RunFrames(1, 0.02f);
    }
    App::Levels::SceneLoadManager& Loader() const { return *world->FindObjectOfType<App::Levels::SceneLoadManager>(); }
    Engine::GameObject* Bar() const { return world->Find("Canvas/Bar"); }

    std::unique_ptr<Engine::World> world;
};

TEST_F(SceneLoadManagerTest, TheBarShowsAndFollowsTheLoadFromTheNextFrame) {
    ASSERT_EQ(Bar(), nullptr);
    auto* requester = world->Find("Loader")->AddComponent<Requester>();
    requester->ask = true;
    world->RunFrames(1, 0.02f);
    ASSERT_NE(Bar(), nullptr) << "the slider's own object is the loading screen";
    EXPECT_EQ(Bar()->GetComponent<Engine::Slider>()->Value(), 0.25f) << "nothing written in the frame of the request";
    EXPECT_EQ(world->SceneName(), "");
    // The next frame shows the progress, and the menu replaces the scene at its end.
    world->RunFrames(1, 0.02f);
    EXPECT_EQ(world->SceneName(), "Menu");
}

TEST_F(SceneLoadManagerTest, ASceneThatCannotLoadHidesTheBarAgain) {
    Loader().PlayLoading(42);
    EXPECT_EQ(Bar(), nullptr);
    Loader().PlayLoading(std::string("No Such Scene"));
    world->RunFrames(3, 0.02f);
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_NE(world->Find("Loader"), nullptr) << "the scene stays";
}

}  // namespace
