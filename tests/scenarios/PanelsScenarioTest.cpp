// The city's panels as a player works them: the on-foot panel with its stick and buttons at start; the pause key,
// the pause button and the pause panel's buttons, tapped or pressed, stop and resume the game and lead back to
// the menu; getting into a car brings the driving panel and getting out the on-foot panel again, with the fly and
// laser buttons of a hero who has those powers; flying shows the flying panel with its up and down buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/RunReport.h"
#include "engine/input/Input.h"
#include "game/core/Pauser.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/vehicles/CarDriver.h"
#include "tests/scenarios/PlayerCityScenario.h"

using App::GUI::PanelType;

namespace {

class PanelsCity : public Scenario::PlayerCity {
public:
    PanelsCity() { world->Slot<Engine::Input>().SetScreen(1280, 720, 0.0f); }
    App::GUI::PanelsManager& Panels() const { return *world->FindObjectOfType<App::GUI::PanelsManager>(); }
    bool Shown(const std::string& path) const { return world->Find("HUD/" + path) != nullptr; }
    float Scale() const { return world->GetTime().TimeScale(); }
    // Taps the screen at a point of the 1280 x 720 canvas (y up), in the next frame.
    void Tap(float x, float y) {
        Play(R"([{"t": 0, "tap": {"id": 5, "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}}]");
        Run(0.1f);
    }
    void Press(const char* control) {
        Play(std::string(R"([{"t": 0, "press": ")") + control + R"("}])");
        Run(0.1f);
    }
};

template <class F>
bool RunUntil(Scenario::PlayerCity& city, F done, float seconds) {
    for (float t = 0.0f; t < seconds; t += Scenario::PlayerCity::FrameTime) {
        if (done()) return true;
        city.Run(Scenario::PlayerCity::FrameTime);
    }
    return done();
}

}  // namespace

TEST(PanelsScenario, ThePauseKeyAndTheTappedButtonsStopAndResumeTheGameAndLeadBackToTheMenu) {
    PanelsCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    EXPECT_TRUE(city.Panels().CompareActivePanel(PanelType::Game));
    for (const char* widget : {"Pause Button", "Shared/Left Joystick", "Panels/Game/Jump Button",
                               "Panels/Game/Attack Button", "Camera Pad"})
        EXPECT_TRUE(city.Shown(widget)) << widget;
    EXPECT_FALSE(city.Shown("Panels/Game/Shop Button")) << "no shop here";

    // The pause key (Escape, P, the pad's Start): the pause panel over a game that stands still.
    city.Press("PauseButton");
    EXPECT_TRUE(city.Panels().CompareActivePanel(PanelType::Pause));
    EXPECT_FLOAT_EQ(city.Scale(), App::Pauser::PausedTimeScale);
    EXPECT_FALSE(city.Shown("Shared/Left Joystick"));
    EXPECT_FALSE(city.Shown("Camera Pad"));
    EXPECT_TRUE(city.Shown("Pause Button")) << "the pause button never hides";
    EXPECT_EQ(Engine::RunReport::Build(*city.world)["panels"]["active"], "Pause");
    const float before = city.world->GetTime().FrameTime();
    city.Run(3.0f);
    EXPECT_LT(city.world->GetTime().FrameTime() - before, 0.001f);

    // The resume button tapped just above the middle of the screen: back on foot at full speed.
    city.Tap(640, 420);
    EXPECT_TRUE(city.Panels().CompareActivePanel(PanelType::Game));
    EXPECT_FLOAT_EQ(city.Scale(), 1.0f);
    EXPECT_TRUE(city.Shown("Shared/Left Joystick"));

    // The pause button tapped at the top of the screen, then the resume key.
    city.Tap(640, 680);
    EXPECT_TRUE(city.Panels().CompareActivePanel(PanelType::Pause));
    city.Press("ResumeButton");
    EXPECT_TRUE(city.Panels().CompareActivePanel(PanelType::Game));
    EXPECT_FLOAT_EQ(city.Scale(), 1.0f);

    // Paused again, the menu button (Backspace, the pad's Back) loads the menu at full speed.
    city.Press("PauseButton");
    city.Press("PauseMenuButton");
    EXPECT_FLOAT_EQ(city.Scale(), 1.0f);
    ASSERT_TRUE(RunUntil(city, [&] { return city.world->SceneName() == "Menu"; }, 5.0f));
    EXPECT_NE(city.world->Find("Canvas/Panels/Main Menu"), nullptr);
}

TEST(PanelsScenario, GettingIntoTheCarShowsTheDrivingPanelAndGettingOutTheOnFootPanel) {
    PanelsCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    auto* driver = city.Player()->GetComponent<App::Vehicles::CarDriver>();
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    ASSERT_TRUE(RunUntil(city, [&] { return driver->SittingInVehicle(); }, 20.0f));
    city.Run(0.2f);
    EXPECT_TRUE(city.Panels().CompareActivePanel(PanelType::Vehicle));
    EXPECT_TRUE(city.Shown("Shared/Vehicle Button"));
    EXPECT_TRUE(city.Shown("Camera Pad"));
    for (const char* gone : {"Shared/Left Joystick", "Shared/Fly Button", "Panels/Game/Jump Button",
                             "Panels/Vehicle/Water Button"})
        EXPECT_FALSE(city.Shown(gone)) << gone;

    city.Play(R"([{"t": 0.1, "press": "VehicleButton"}])");
    ASSERT_TRUE(RunUntil(city, [&] { return !driver->running; }, 8.0f));
    city.Run(0.2f);
    EXPECT_TRUE(city.Panels().CompareActivePanel(PanelType::Game));
    EXPECT_TRUE(city.Shown("Shared/Left Joystick"));
    EXPECT_TRUE(city.Shown("Panels/Game/Jump Button"));
    // The hero can fly and burn with its eyes: those buttons come back too.
    EXPECT_TRUE(city.Shown("Shared/Fly Button"));
    EXPECT_TRUE(city.Shown("Shared/Laser Button"));
}

TEST(PanelsScenario, FlyingShowsTheFlyingPanelWithItsUpAndDownButtonsAndLandingTheOnFootPanel) {
    PanelsCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    city.Press("FlyButton");
    city.Run(0.5f);
    ASSERT_TRUE(city.Panels().CompareActivePanel(PanelType::Flying));
    for (const char* shown : {"Panels/Flying/Fly Up Button", "Panels/Flying/Fly Down Button", "Shared/Fly Button",
                              "Shared/Left Joystick", "Camera Pad", "Pause Button"})
        EXPECT_TRUE(city.Shown(shown)) << shown;
    for (const char* gone : {"Panels/Game/Jump Button", "Shared/Vehicle Button", "Shared/Laser Button"})
        EXPECT_FALSE(city.Shown(gone)) << gone;
    // Down to the ground: back on foot.
    city.Play(R"([{"t": 0, "hold": "FlyDownButton"}])");
    ASSERT_TRUE(RunUntil(city, [&] { return city.Panels().CompareActivePanel(PanelType::Game); }, 10.0f));
    city.Play(R"([{"t": 0, "release": "FlyDownButton"}])");
    city.Run(0.2f);
    EXPECT_TRUE(city.Shown("Panels/Game/Jump Button"));
    EXPECT_TRUE(city.Shown("Shared/Laser Button"));
}
