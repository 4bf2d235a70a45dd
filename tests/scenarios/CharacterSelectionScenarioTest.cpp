// The menu's character selector, worked with the keys as a player would, over a saved choice of the heavy
// character in its second colour; and the city making the saved character, in its colour, with the bars following
// it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedTimeline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/GameModule.h"
#include "game/core/Health.h"
#include "game/economy/PlayerColorManager.h"
#include "game/economy/PlayerCreator.h"
#include "game/economy/PlayerSwitch.h"
#include "game/economy/SelectedAndSwitchBtn.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/player/PlayerModel.h"
#include "game/core/ServiceLocator.h"
#include "tests/game/SaveTestSupport.h"
#include "tests/scenarios/PlayerCityScenario.h"
#include "support/TestWorld.h"

using App::GUI::PanelType;
using App::Player::CharacterSelector::PlayerSwitch;

namespace {

constexpr const char* CharacterKey = "SaveRoot>playerSave|Param:characterIndex";
constexpr const char* ColorKey = "SaveRoot>playerSave|Param:colorIndex";

struct Menu {
    explicit Menu(int character, int color) {
        w.store->SetInt(CharacterKey, character);
        w.store->SetInt(ColorKey, color);
        // Not a first start: the options do not open over the menu.
        w.store->SetFloat("soundVolume", 1.0f);
        w.store->SetFloat("musicVolume", 1.0f);
        world().MakeCurrent();
        loaded = world().GetOrAddSystem<Engine::SceneManager>().LoadSceneNow(world(), "Menu");
        auto& input = world().Slot<Engine::Input>();
        input.SetScreen(1280, 720, 0.0f);
        input.AddSource(timeline);
        world().SetInputHook([&input](Engine::World& wd) { input.Update(wd.GetTime().UnscaledTime()); });
        world().RunFrames(2, 0.02f);
    }
    Engine::World& world() { return *w.world; }
    void Press(const char* control) {
        ASSERT_TRUE(timeline->LoadString(std::string(R"([{"t": 0, "press": ")") + control + R"("}])", "keys"));
        timeline->SetTimeOrigin(world().GetTime().UnscaledTime());
        world().RunFrames(3, 0.02f);
    }
    PanelType Active() { return world().FindObjectOfType<App::GUI::PanelsManager>()->ActivePanelType(); }
    PlayerSwitch& Switch() { return *world().FindObjectOfType<PlayerSwitch>(); }
    // The one character standing in the menu, and the player model's.
    std::string Shown() {
        std::string s;
        for (const char* name : {"Hero", "Slim", "Heavy"})
            if (world().Find(std::string("Characters/") + name)) s += (s.empty() ? "" : ",") + std::string(name);
        return s;
    }
    bool ModelIsShown() {
        auto model = App::ServiceLocator::GetPlayerModel();
        return model && model->CharacterObject && world().Find("Characters/" + Shown()) == model->CharacterObject.Get();
    }
    int Stored(const char* key) { return w.store->GetInt(key, -1); }

    GameTests::StoreWorld w;
    std::shared_ptr<Engine::ScriptedTimeline> timeline = std::make_shared<Engine::ScriptedTimeline>();
    bool loaded = false;
};

}  // namespace

TEST(CharacterSelectionScenario, TheSelectorFlipsPreviewsInTheSavedColourCancelsAndConfirms) {
    Menu m(2, 1);
    ASSERT_TRUE(m.loaded);
    EXPECT_EQ(m.Active(), PanelType::MainMenu);
    EXPECT_EQ(m.Shown(), "Heavy") << "the saved character stands in the menu";
    EXPECT_EQ(m.Switch().CurrentColor(), 1);
    EXPECT_TRUE(m.ModelIsShown());

    m.Press("MenuCharacter");
    EXPECT_EQ(m.Active(), PanelType::CharacterSelector);
    EXPECT_EQ(m.world().FindObjectOfType<App::Camera::CameraManager>()->EnabledCameraName(), "clothesShop");
    // From the last character, right wraps to the first in its first colour; left comes back in the saved one.
    m.Press("SelectorNext");
    EXPECT_EQ(m.Shown(), "Hero");
    EXPECT_EQ(m.Switch().CurrentColor(), 0);
    EXPECT_TRUE(m.ModelIsShown());
    m.Press("SelectorPrevious");
    EXPECT_EQ(m.Shown(), "Heavy");
    EXPECT_EQ(m.Switch().CurrentColor(), 1);

    // The slim one in its third colour, then back: the saved heavy one in its second colour again, nothing stored.
    m.Press("SelectorPrevious");
    EXPECT_EQ(m.Shown(), "Slim");
    m.Press("SelectorColour3");
    EXPECT_EQ(m.Switch().CurrentColor(), 2);
    m.Press("SelectorBack");
    EXPECT_EQ(m.Active(), PanelType::MainMenu);
    EXPECT_EQ(m.world().FindObjectOfType<App::Camera::CameraManager>()->EnabledCameraName(), "none");
    EXPECT_EQ(m.Shown(), "Heavy");
    EXPECT_EQ(m.Switch().CurrentColor(), 1);
    EXPECT_EQ(m.Stored(CharacterKey), 2);
    EXPECT_EQ(m.Stored(ColorKey), 1);

    // The hero in its fifth colour, confirmed: stored.
    m.Press("MenuCharacter");
    m.Press("SelectorNext");
    m.Press("SelectorColour5");
    m.Press("SelectorConfirm");
    EXPECT_EQ(m.Active(), PanelType::MainMenu);
    EXPECT_EQ(m.Shown(), "Hero");
    EXPECT_EQ(m.Stored(CharacterKey), 0);
    EXPECT_EQ(m.Stored(ColorKey), 4);
}

TEST(CharacterSelectionScenario, SelectAndSwitchOnTheLastCharacterKeepsTheFirstAtOnce) {
    Menu m(2, 1);
    ASSERT_TRUE(m.loaded);
    Engine::GameObject* holder = m.world().CreateObject("Select And Switch");
    holder->AddComponent<Engine::Button>();
    auto* button = holder->AddComponent<App::Player::CharacterSelector::SelectedAndSwitchBtn>();
    holder->GetComponent<Engine::Button>()->Click();
    m.world().RunFrames(1, 0.02f);
    EXPECT_NE(button, nullptr);
    EXPECT_EQ(m.Shown(), "Hero");
    EXPECT_EQ(m.Stored(CharacterKey), 0);
    EXPECT_EQ(m.Stored(ColorKey), 0);
}

// The city makes the saved character at the start in its saved colour, and the health bar follows that character;
// a saved index no character has makes the hero.
TEST(CharacterSelectionScenario, TheCityMakesTheSavedCharacterInItsColourAndTheBarsFollowIt) {
    struct Case {
        int saved, made;
        float width;  // the root's x scale: the build
    };
    for (const Case& c : {Case{2, 2, 1.18f}, Case{7, 0, 1.0f}}) {
        SCOPED_TRACE(c.saved);
        GameTests::TempDir dir;
        Engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(dir.File("store.sqlite")));
        store.SetInt(CharacterKey, c.saved);
        store.SetInt(ColorKey, 3);
        Scenario::PlayerCity city(&store);
        ASSERT_TRUE(city.loaded);
        city.Run(0.5f);
        ASSERT_EQ(city.world->FindObjectsOfType<App::Player::ColorManager::PlayerColorManager>().size(), 1u)
            << "one character";
        auto* creator = city.world->FindObjectOfType<App::Player::CharacterSelector::PlayerCreator>();
        EXPECT_EQ(creator->CreatedIndex(), c.made);
        Engine::GameObject* player = city.Player();
        ASSERT_EQ(creator->Created(), player);
        EXPECT_NEAR(player->GetTransform().LocalScale().x, c.width, 1e-4f);
        auto* colors = player->GetComponent<App::Player::ColorManager::PlayerColorManager>();
        EXPECT_EQ(colors->ColorIndex(), 3);
        const Engine::Vec4 suit =
            city.world->Find("Player/Look/Chest Look")->GetComponent<Engine::MeshRenderer>()->Color();
        EXPECT_EQ(suit, colors->materials[3]->color) << "the suit in the saved colour";
        EXPECT_LT(glm::distance(player->GetTransform().Position(),
                                city.world->FindWithTag("PlayerInitPosition")->GetTransform().Position()),
                  0.5f);

        auto* bar = city.world->Find("HUD/Health Bar")->GetComponent<Engine::Slider>();
        const float full = bar->Value();
        player->GetComponent<App::Health>()->ApplyDamage(40.0f, 0, nullptr);
        city.Run(0.1f);
        EXPECT_LT(bar->Value(), full) << "the health bar shows the character that was made";
    }
}

// A character already standing in the scene, tagged "Player", is the one used: no copy is made.
TEST(CharacterSelectionScenario, ACharacterAlreadyInTheSceneIsUsedAndNoCopyIsMade) {
    GameTests::StoreWorld w;
    w.world->MakeCurrent();
    TestSupport::BuildScene(*w.world, R"({"objects": [
        {"name": "Services", "components": [{"type": "ConfigContainer", "gameConfig": "game_config"}, {"type": "SaveEntities"}]},
        {"name": "Start", "tag": "PlayerInitPosition", "position": [5, 0, 5]},
        {"name": "Standing", "tag": "Player", "position": [1, 0, 1]},
        {"name": "Creator", "components": [{"type": "PlayerCreator", "playerTemplates": ["player"]}]}]})");
    w.world->RunFrames(2, 0.02f);
    auto* creator = w.world->FindObjectOfType<App::Player::CharacterSelector::PlayerCreator>();
    ASSERT_TRUE(creator);
    EXPECT_EQ(creator->Created(), nullptr);
    EXPECT_EQ(w.world->FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(w.world->FindWithTag("Player")->Name(), "Standing");
}
