// The pause and the big map in the real city, driven by the controls and the fingers a player would use: the
// pause control (Escape) pauses (the wanted level stops wearing off) and the resume control resumes (it wears off
// again); the big map opened from the pause screen slows the game to a thousandth, opens over the player, drags
// and zooms, and its exit goes back to a game still paused; opened while playing, it gives back a game that runs
// at full speed; opened while driving, it gives back the driving panel.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/ai/CrimeManager.h"
#include "game/ai/CrimeType.h"
#include "game/core/Pauser.h"
#include "game/gui/panels/MapPanel.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/vehicles/CarDriver.h"
#include "scenarios/PlayerCityScenario.h"

using App::GUI::PanelType;

namespace {

class PauseCity : public Scenario::PlayerCity {
public:
    PauseCity() { world->Slot<Engine::Input>().SetScreen(1280, 720, 0.0f); }
    App::GUI::PanelsManager& Panels() const { return *world->FindObjectOfType<App::GUI::PanelsManager>(); }
    float Crime() const { return world->FindObjectOfType<App::AI::CrimeManager>()->criminalityValue; }
    float TimeScale() const { return world->GetTime().TimeScale(); }
    bool Shown(const char* path) const { return world->Find(path) != nullptr; }
    // The big map's camera, found while the map shows.
    Engine::Camera* BigMap() const {
        Engine::GameObject* view = world->Find("Big Map View");
        return view ? view->GetComponent<Engine::Camera>() : nullptr;
    }
};

// Screen points (from the bottom left) of the 1280 x 720 layout: the pause panel's map button, the big map's
// middle, its zoom-in and exit buttons in the top right corner.
constexpr const char* OpenMapAndDragThenZoom = R"([
  {"t": 0.0, "tap": {"id": 0, "x": 640, "y": 320}},
  {"t": 0.2, "touch": {"id": 1, "phase": "began", "x": 640, "y": 300}},
  {"t": 0.25, "touch": {"id": 1, "phase": "moved", "x": 680, "y": 300}},
  {"t": 0.3, "touch": {"id": 1, "phase": "ended"}},
  {"t": 0.5, "touch": {"id": 2, "phase": "began", "x": 1132, "y": 660}},
  {"t": 0.9, "touch": {"id": 2, "phase": "ended"}},
  {"t": 1.2, "tap": {"id": 3, "x": 1220, "y": 660}}])";

}  // namespace

TEST(PauseMapScenario, PauseFreezesTheGameAndTheMapGivesBackThePausedOrRunningGameItCameFrom) {
    PauseCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    ASSERT_TRUE(city.Panels().CompareActivePanel(PanelType::Game));
    EXPECT_TRUE(city.Shown("HUD/Mini Map"));
    city.world->FindObjectOfType<App::AI::CrimeManager>()->MarkCrime(App::AI::CrimeType::KillPerson);
    const float crime = city.Crime();

    // The pause control: the pause screen without the mini-map, and a minute later the crime has not worn off.
    city.Play(R"([{"t": 0.0, "press": "PauseButton"}])");
    city.Run(0.1f);
    ASSERT_TRUE(city.Panels().CompareActivePanel(PanelType::Pause));
    EXPECT_FLOAT_EQ(city.TimeScale(), App::Pauser::PausedTimeScale);
    EXPECT_FALSE(city.Shown("HUD/Mini Map"));
    city.Run(60.0f);
    const float paused = city.Crime();
    EXPECT_NEAR(paused, crime, 0.05f);

    // The map from the pause screen: over the player, a thousandth of the speed; a drag of 40 px to the right
    // takes the camera 100 m west; holding the zoom-in button brings it closer; the exit returns to the pause.
    city.Play(OpenMapAndDragThenZoom);
    city.Run(0.1f);
    ASSERT_TRUE(city.Panels().CompareActivePanel(PanelType::Map));
    EXPECT_FLOAT_EQ(city.TimeScale(), App::GUI::Panels::MapPanel::MapTimeScale);
    ASSERT_NE(city.BigMap(), nullptr);
    const Engine::Vec3 player = city.Position();
    const Engine::Vec3 opened = city.BigMap()->GetTransform().Position();
    EXPECT_NEAR(opened.x, player.x, 0.5f);
    EXPECT_NEAR(opened.z, player.z, 0.5f);
    const float size = city.BigMap()->OrthographicSize();
    city.Run(0.35f);
    const Engine::Vec3 dragged = city.BigMap()->GetTransform().Position();
    EXPECT_NEAR(dragged.x, opened.x - 100.0f, 0.5f);
    EXPECT_NEAR(dragged.z, opened.z, 0.5f);
    city.Run(0.6f);
    EXPECT_GT(city.BigMap()->OrthographicSize(), size + 50.0f) << "the zoom-in button was held for 0.4 s";
    EXPECT_LE(city.BigMap()->OrthographicSize(), -80.0f);
    city.Run(0.3f);
    ASSERT_TRUE(city.Panels().CompareActivePanel(PanelType::Pause));
    EXPECT_FLOAT_EQ(city.TimeScale(), App::Pauser::PausedTimeScale);
    EXPECT_EQ(city.BigMap(), nullptr);
    city.Run(30.0f);
    EXPECT_NEAR(city.Crime(), paused, 0.05f);

    // The resume control (Escape again) resumes on foot at full speed: the crime wears off at 2 a second again.
    city.Play(R"([{"t": 0.0, "press": "ResumeButton"}])");
    city.Run(0.1f);
    ASSERT_TRUE(city.Panels().CompareActivePanel(PanelType::Game));
    EXPECT_FLOAT_EQ(city.TimeScale(), 1.0f);
    EXPECT_TRUE(city.Shown("HUD/Mini Map"));
    const float resumed = city.Crime();
    city.Run(1.0f);
    EXPECT_NEAR(city.Crime(), resumed - 2.0f, 0.1f);

    // A touch on the mini-map (its middle, 186 units below the top) opens the map while playing, and the map
    // control (the m key) leaves it again: the game runs at full speed afterwards.
    city.Play(R"([{"t": 0.0, "tap": {"id": 4, "x": 114, "y": 534}}, {"t": 0.3, "press": "MapButton"}])");
    city.Run(0.1f);
    ASSERT_TRUE(city.Panels().CompareActivePanel(PanelType::Map));
    EXPECT_FLOAT_EQ(city.TimeScale(), App::GUI::Panels::MapPanel::MapTimeScale);
    city.Run(0.4f);
    ASSERT_TRUE(city.Panels().CompareActivePanel(PanelType::Game));
    EXPECT_FLOAT_EQ(city.TimeScale(), 1.0f);
}

TEST(PauseMapScenario, TheMapOpenedWhileDrivingGivesBackTheDrivingPanel) {
    PauseCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    auto* driver = city.Player()->GetComponent<App::Vehicles::CarDriver>();
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    for (int i = 0; i < 1200 && !driver->SittingInVehicle(); ++i) city.Run(Scenario::PlayerCity::FrameTime);
    ASSERT_TRUE(driver->SittingInVehicle());
    city.Run(0.2f);
    ASSERT_TRUE(city.Panels().CompareActivePanel(PanelType::Vehicle));

    city.Play(R"([{"t": 0.0, "press": "MapButton"}, {"t": 0.3, "press": "MapButton"}])");
    city.Run(0.1f);
    ASSERT_TRUE(city.Panels().CompareActivePanel(PanelType::Map));
    EXPECT_FALSE(city.Shown("HUD/Mini Map"));
    city.Run(0.4f);
    EXPECT_TRUE(city.Panels().CompareActivePanel(PanelType::Vehicle));
    EXPECT_FLOAT_EQ(city.TimeScale(), 1.0f);
    EXPECT_TRUE(city.Shown("HUD/Mini Map"));
    EXPECT_TRUE(driver->SittingInVehicle());
}
