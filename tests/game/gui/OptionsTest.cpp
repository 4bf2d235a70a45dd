// The options and the menu scene's small behaviours: the first start of the menu writes the defaults and opens
// the options; the sliders and the quality buttons apply and store what they show, and a restart on the same
// store shows and applies it again without opening the options; the back key leaves from the main menu only;
// the character faces the camera and turns to the shop view while the selector is open.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/GameOptions.h"
#include "game/gui/SharedGui.h"
#include "game/gui/panels/PanelsManager.h"
#include "tests/game/SaveTestSupport.h"

using App::GUI::PanelsManager;
using App::GUI::PanelType;

namespace {

constexpr float Frame = 0.02f;

// The menu: the main menu and the options panels, three more screens (the sixth of the shared widgets' list is
// the character selector), the two sliders, the quality buttons with their status line, the music and a character.
constexpr const char* Menu = R"({"objects": [
  {"name": "Music", "tag": "MusicPlayer", "components": [{"type": "AudioSource", "loop": true}]},
  {"name": "Hero", "tag": "Player", "rotation": [0, 20, 0]},
  {"name": "UI", "components": [{"type": "Canvas"},
     {"type": "PanelsManager", "roots": ["Panels"], "defaultPanelType": 9},
     {"type": "SharedGui", "soundSlider": "Panels/Options/Sound", "musicSlider": "Panels/Options/Music",
      "status": "Panels/Options/Status", "MenuPanel": "Panels/Main Menu",
      "Panels": ["Panels/Main Menu", "Panels/Options", "Panels/Clothes", "Panels/Guns", "Panels/Map",
                 "Panels/Selector"]}],
   "children": [{"name": "Panels", "children": [
     {"name": "Main Menu", "components": [{"type": "BasicPanel", "panelType": 9}]},
     {"name": "Options", "components": [{"type": "BasicPanel", "panelType": 12}], "children": [
       {"name": "Sound", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
       {"name": "Music", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
       {"name": "Status", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
       {"name": "low", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Button", "onClick": [{"path": "/UI", "method": "Options"}]}]},
       {"name": "medium", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Button", "onClick": [{"path": "/UI", "method": "Options"}]}]},
       {"name": "high", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Button", "onClick": [{"path": "/UI", "method": "Options"}]}]}]},
     {"name": "Clothes", "components": [{"type": "BasicPanel", "panelType": 3}]},
     {"name": "Guns", "components": [{"type": "BasicPanel", "panelType": 4}]},
     {"name": "Map", "components": [{"type": "BasicPanel", "panelType": 8}]},
     {"name": "Selector", "components": [{"type": "BasicPanel", "panelType": 13}]}]}]}]})";

struct MenuWorld {
    explicit MenuWorld(GameTests::StoreWorld& w, const char* scene = "Menu") : world(*w.world) {
        world.SetSceneName(scene, 1);
        TestSupport::BuildScene(world, Menu);
        world.RunFrames(1, Frame);
    }
    PanelType Active() { return App::ServiceLocator::Get<PanelsManager>()->ActivePanelType(); }
    // The options' widgets, also while their panel is hidden.
    Engine::GameObject& Option(const char* name) {
        return world.Find("UI")->GetTransform().Find(std::string("Panels/Options/") + name)->GetGameObject();
    }
    Engine::Slider& Slider(const char* name) { return *Option(name).GetComponent<Engine::Slider>(); }
    void Click(const char* name) { Option(name).GetComponent<Engine::Button>()->Click(); }
    float Music() { return world.Find("Music")->GetComponent<Engine::AudioSource>()->Volume(); }
    float Yaw() { return world.Find("Hero")->GetTransform().EulerAngles().y; }
    Engine::World& world;
};

}  // namespace

TEST(OptionsTest, TheFirstStartWritesTheDefaultsAndWhatThePlayerChoosesIsBackAfterARestart) {
    GameTests::StoreWorld w;
    {
        MenuWorld menu(w);
        EXPECT_EQ(menu.Active(), PanelType::Options);
        EXPECT_FLOAT_EQ(w.store->GetFloat("soundVolume", -1.0f), 1.0f);
        EXPECT_FLOAT_EQ(w.store->GetFloat("musicVolume", -1.0f), 0.35f);
        EXPECT_EQ(w.store->GetInt("Quality", -1), 1);
        EXPECT_FLOAT_EQ(w.store->GetFloat("Sight", -1.0f), 0.3f);
        EXPECT_FLOAT_EQ(menu.Slider("Sound").Value(), 1.0f);
        EXPECT_FLOAT_EQ(menu.Slider("Music").Value(), 0.35f);
        EXPECT_FLOAT_EQ(Engine::AudioListener::MasterVolume(w.world.operator*()), 1.0f);
        EXPECT_FLOAT_EQ(menu.Music(), 0.35f);
        EXPECT_FLOAT_EQ(w.world->Slot<Engine::RenderSettings>().lodBias, 1.5f);

        // The player moves both sliders and picks the high quality.
        menu.Slider("Sound").SetValueAndNotify(0.6f);
        menu.Slider("Music").SetValueAndNotify(0.2f);
        menu.Click("high");
        w.world->RunFrames(1, Frame);
        EXPECT_FLOAT_EQ(Engine::AudioListener::MasterVolume(*w.world), 0.6f);
        EXPECT_FLOAT_EQ(menu.Music(), 0.2f);  // the master volume never reaches the music
        EXPECT_EQ(w.world->Find("UI/Panels/Options/Status")->GetComponent<Engine::Text>()->GetText(), "Many Cars & Humans (HIGH)");
        EXPECT_FLOAT_EQ(w.world->Slot<Engine::RenderSettings>().lodBias, 2.0f);
        menu.Click("low");
        EXPECT_EQ(w.world->Find("UI/Panels/Options/Status")->GetComponent<Engine::Text>()->GetText(), "Less Cars & Humans (LOW)");
        menu.Click("medium");
    }
    w.store->Commit();
    w.world = TestSupport::MakeWorld();
    App::GameStore::Set(*w.world, w.store.get());
    Engine::KeyValueStore reopened;  // what another run finds in the file
    ASSERT_TRUE(reopened.Open(w.path));
    EXPECT_FLOAT_EQ(reopened.GetFloat("soundVolume"), 0.6f);
    EXPECT_FLOAT_EQ(reopened.GetFloat("musicVolume"), 0.2f);
    EXPECT_EQ(reopened.GetInt("Quality"), 1);

    MenuWorld again(w);
    EXPECT_EQ(again.Active(), PanelType::MainMenu);  // no first start any more
    EXPECT_FLOAT_EQ(again.Slider("Sound").Value(), 0.6f);
    EXPECT_FLOAT_EQ(again.Slider("Music").Value(), 0.2f);
    EXPECT_FLOAT_EQ(Engine::AudioListener::MasterVolume(*w.world), 0.6f);
    EXPECT_FLOAT_EQ(again.Music(), 0.2f);
    EXPECT_FLOAT_EQ(w.world->Slot<Engine::RenderSettings>().lodBias, 1.5f);
}

TEST(OptionsTest, TheBackKeyLeavesFromTheMainMenuAndTheCharacterTurnsForTheSelector) {
    GameTests::StoreWorld w;
    w.store->SetFloat("soundVolume", 1.0f);  // not the first start
    MenuWorld menu(w);
    ASSERT_EQ(menu.Active(), PanelType::MainMenu);
    EXPECT_NEAR(menu.Yaw(), 180.0f, 1e-3f);
    Engine::Input& input = w.world->Slot<Engine::Input>();
    auto back = [&] {
        for (bool held : {true, false}) {
            input.BeginFrame();
            input.SetKey("escape", held);
            input.EndFrame();
            w.world->RunFrames(1, Frame);
        }
    };
    auto* panels = App::ServiceLocator::Get<PanelsManager>();
    // The selector (the sixth of the list) open over the main menu: the back key does not quit.
    panels->ShowPanel(PanelType::CharacterSelector);
    w.world->Find("UI")->GetTransform().Find("Panels/Main Menu")->GetGameObject().SetActive(true);
    w.world->RunFrames(1, Frame);
    EXPECT_NEAR(menu.Yaw(), 153.0f, 1e-3f);
    back();
    EXPECT_FALSE(Engine::Application::QuitRequested(*w.world));
    // From the options screen it does not either.
    panels->ShowPanel(PanelType::Options);
    w.world->RunFrames(1, Frame);
    EXPECT_NEAR(menu.Yaw(), 180.0f, 1e-3f);
    back();
    EXPECT_FALSE(Engine::Application::QuitRequested(*w.world));
    // From the main menu it quits, with the line the log expects.
    panels->ShowPanel(PanelType::MainMenu);
    Engine::LogCapture log;
    back();
    EXPECT_TRUE(Engine::Application::QuitRequested(*w.world));
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info), std::vector<std::string>{"exit"});
}

// A stored quality out of range is read as the city reads it (clamped), so the options show what is played, and
// the options, the spawners and every traffic car together say so once.
TEST(OptionsTest, AnOutOfRangeStoredQualityShowsAsTheQualityTheCityPlays) {
    GameTests::StoreWorld w;
    w.store->SetInt("Quality", 7);
    w.world->MakeCurrent();
    Engine::LogCapture log;
    TestSupport::BuildScene(*w.world, R"({"objects": [{"name": "Player", "tag": "Player"},
      {"name": "Car A", "position": [200, 0, 0], "components": [{"type": "AIVehicle", "vehicleStatus": 2}]},
      {"name": "Car B", "position": [-200, 0, 0], "components": [{"type": "AIVehicle", "vehicleStatus": 2}]}]})");
    w.world->RunFrames(2, Frame);
    EXPECT_EQ(App::GUI::GameOptions::StoredQuality(), 2);
    EXPECT_EQ(log.CountContaining("is not 0, 1 or 2"), 1);
}

TEST(OptionsTest, OutsideTheMenuNothingIsWrittenAndTheBackKeyDoesNothing) {
    GameTests::StoreWorld w;
    MenuWorld city(w, "SmallCity (Simple)");
    EXPECT_FALSE(w.store->HasKey("soundVolume"));
    EXPECT_FALSE(w.store->HasKey("Sight"));
    EXPECT_EQ(city.Active(), PanelType::MainMenu);
    EXPECT_FLOAT_EQ(city.Slider("Sound").Value(), 0.0f);  // nothing stored
    Engine::Input& input = w.world->Slot<Engine::Input>();
    input.BeginFrame();
    input.SetKey("escape", true);
    input.EndFrame();
    ASSERT_TRUE(input.GetKeyDown("escape"));
    w.world->RunFrames(1, Frame);
    EXPECT_FALSE(Engine::Application::QuitRequested(*w.world));
    EXPECT_NEAR(city.Yaw(), 20.0f, 1e-3f);
}
