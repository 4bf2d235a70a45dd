// The big map slows the game while it shows and, when it is left, gives back the time scale it was opened at: a
// map opened from the pause screen returns to a paused game, and a pause asked for over the map stays a pause.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/GameModule.h"
#include "game/core/Pauser.h"
#include "game/gui/panels/MapPanel.h"
#include "game/gui/panels/PanelsManager.h"
#include "support/TestWorld.h"

using App::GUI::PanelType;
using App::GUI::Panels::MapPanel;

namespace {

const char* MapScene = R"({"objects": [
  {"name": "Big Map View", "active": false, "components": [{"type": "Camera", "orthographic": true,
                                                            "orthographicSize": -300}]},
  {"name": "HUD", "components": [{"type": "Canvas"}, {"type": "SharedGui"},
                                 {"type": "PanelsManager", "roots": ["/HUD/Panels"]}, {"type": "Pauser"}],
   "children": [{"name": "Panels", "children": [
     {"name": "Game", "components": [{"type": "BasicPanel", "panelType": 1}]},
     {"name": "Pause", "active": false, "components": [{"type": "BasicPanel", "panelType": 5}]},
     {"name": "Map", "active": false, "components": [{"type": "MapPanel", "bigMapView": "/Big Map View",
                                                       "extraPanels": ["/Big Map View"]}]}]}]}]})";

struct MapWorld {
    std::unique_ptr<Engine::World> world;
    App::GUI::PanelsManager* panels = nullptr;
    App::Pauser* pauser = nullptr;

    MapWorld() {
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        TestSupport::BuildScene(*world, MapScene);
        panels = world->FindObjectOfType<App::GUI::PanelsManager>();
        pauser = world->FindObjectOfType<App::Pauser>();
        world->RunFrames(1, 0.02f);
    }
    void Show(PanelType type) {
        panels->ShowPanel(type);
        world->RunFrames(1, 0.02f);
    }
    float Scale() const { return world->GetTime().TimeScale(); }
    // Game seconds that go by in `seconds` of real time.
    float GameSecondsIn(float seconds) {
        const float before = world->GetTime().FrameTime();
        world->RunSeconds(seconds, 0.02f);
        return world->GetTime().FrameTime() - before;
    }
};

}  // namespace

TEST(MapPanel, LeavingTheMapGivesBackTheRunningOrPausedGameItWasOpenedFrom) {
    MapWorld w;
    // While playing: a thousandth while the map shows, full speed again when it is left.
    w.Show(PanelType::Map);
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Map));
    EXPECT_FLOAT_EQ(w.Scale(), MapPanel::MapTimeScale);
    EXPECT_NE(w.world->Find("Big Map View"), nullptr) << "the big map camera shows with its panel";
    w.Show(PanelType::Game);
    EXPECT_FLOAT_EQ(w.Scale(), 1.0f);
    EXPECT_NEAR(w.GameSecondsIn(1.0f), 1.0f, 0.03f);

    // From the pause screen: back to the pause screen with the game still stopped.
    w.pauser->Pause();
    w.Show(PanelType::Map);
    EXPECT_FLOAT_EQ(w.Scale(), MapPanel::MapTimeScale);
    w.Show(PanelType::Pause);
    EXPECT_FLOAT_EQ(w.Scale(), App::Pauser::PausedTimeScale);
    EXPECT_LT(w.GameSecondsIn(5.0f), 0.001f);
    w.pauser->Resume();
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Game));
    EXPECT_FLOAT_EQ(w.Scale(), 1.0f);
}

TEST(MapPanel, APauseAskedForOverTheMapPausesAndResumingReturnsToTheMap) {
    MapWorld w;
    w.Show(PanelType::Map);
    // The pause button stays on screen over the map.
    w.pauser->Pause();
    w.world->RunFrames(1, 0.02f);
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Pause));
    EXPECT_FLOAT_EQ(w.Scale(), App::Pauser::PausedTimeScale);
    EXPECT_LT(w.GameSecondsIn(5.0f), 0.001f);
    w.pauser->Resume();
    w.world->RunFrames(1, 0.02f);
    EXPECT_TRUE(w.panels->CompareActivePanel(PanelType::Map));
    EXPECT_FLOAT_EQ(w.Scale(), MapPanel::MapTimeScale);
    w.Show(PanelType::Game);
    EXPECT_FLOAT_EQ(w.Scale(), 1.0f);
}

TEST(MapPanel, ZoomChangesTheBigMapCamerasSize) {
    MapWorld w;
    w.Show(PanelType::Map);
    MapPanel* map = w.world->FindObjectOfType<MapPanel>();
    ASSERT_NE(map, nullptr);
    map->ZoomMap(50.0f);
    EXPECT_FLOAT_EQ(w.world->Find("Big Map View")->GetComponent<Engine::Camera>()->OrthographicSize(), -250.0f);
}
