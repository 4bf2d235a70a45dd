// The city's heads-up display drawn through a real window: the bars, the coin, the wanted stars and the mini-map
// with the player icon at its centre, at the pixels where the layout puts them, and what changes after damage and
// a crime; the big map and the death panel over it. HUD_WINDOW_KEEP=<prefix> keeps a copy of every shot. Skipped without a display; CTest runs it under Xvfb with Mesa's software rasteriser as well (see
// tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stb_image.h>

#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UiSystem.h"
#include "game/GameModule.h"
#include "game/ai/CrimeManager.h"
#include "game/ai/CrimeType.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/gui/map/MiniMap.h"
#include "game/gui/panels/PanelsManager.h"
#include "tests/game/SaveTestSupport.h"

namespace {

struct Rgb {
    int r, g, b;
};

struct Shot {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    // Layout units of the 1280 x 720 reference canvas, from the top-left corner as the scene places the widgets.
    Rgb At(float x, float y) const {
        const int px = static_cast<int>(x * static_cast<float>(w) / 1280.0f);
        const int py = static_cast<int>(y * static_cast<float>(h) / 720.0f);
        const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(w) + static_cast<size_t>(px)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

bool Gold(const Rgb& c) { return c.r > 200 && c.g > 150 && c.g < 235 && c.b < 110; }
bool Red(const Rgb& c) { return c.r > 180 && c.g < 80 && c.b < 80; }
bool Blue(const Rgb& c) { return c.b > 200 && c.r < 100; }

class HudWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        ASSERT_TRUE(window.Open("hud test", 640, 360, false));
        w = std::make_unique<GameTests::StoreWorld>();
        Engine::World& world = *w->world;
        world.GetOrAddSystem<Engine::RenderSystem>();
        world.GetSystem<Engine::UiSystem>()->Install(world, false);
        world.Slot<Engine::Input>().SetScreen(window.Width(), window.Height(), 0.0f);
        ASSERT_TRUE(world.GetOrAddSystem<Engine::SceneManager>().LoadSceneNow(world, "SmallCity (Simple)"));
        path = (std::filesystem::temp_directory_path() / "hud_window_test.png").string();
    }
    void TearDown() override {
        w.reset();
        window.Close();
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    Shot Draw(int frames) {
        w->world->RunFrames(frames, 0.02f);
        window.BeginFrame();
        w->world->Render();
        EXPECT_TRUE(window.SaveScreenshot(path));
        if (const char* keep = std::getenv("HUD_WINDOW_KEEP")) {
            std::error_code ec;
            std::filesystem::copy_file(path, std::string(keep) + std::to_string(shots++) + ".png",
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        window.EndFrame();
        Shot s;
        int n = 0;
        if (unsigned char* data = stbi_load(path.c_str(), &s.w, &s.h, &n, 3)) {
            s.rgb.assign(data, data + static_cast<size_t>(s.w) * static_cast<size_t>(s.h) * 3);
            stbi_image_free(data);
        }
        EXPECT_FALSE(s.rgb.empty());
        return s;
    }
    void Show(App::GUI::PanelType type) { App::ServiceLocator::Get<App::GUI::PanelsManager>()->ShowPanel(type); }
    Engine::Window window;
    std::unique_ptr<GameTests::StoreWorld> w;
    std::string path;
    int shots = 0;
};

}  // namespace

TEST_F(HudWindow, TheBarsTheCoinTheStarsAndTheMiniMapShowWhereTheLayoutPutsThem) {
    Shot s = Draw(20);  // a second frame draws what the map camera rendered
    ASSERT_FALSE(s.rgb.empty());
    // Full health across the bar, full energy, the coin beside the count.
    EXPECT_TRUE(Red(s.At(30, 33))) << s.At(30, 33).r;
    EXPECT_TRUE(Red(s.At(276, 33)));
    EXPECT_TRUE(Blue(s.At(150, 57)));
    EXPECT_TRUE(Gold(s.At(1230, 34)));
    // The first star's place is dim until there is a crime.
    EXPECT_FALSE(Gold(s.At(1125, 76)));
    // The mini-map: the player icon at the centre of the view, map colours around it.
    const Rgb centre = s.At(114, 186);
    EXPECT_TRUE(Gold(centre)) << centre.r << "," << centre.g << "," << centre.b;
    const Rgb edge = s.At(40, 112);
    EXPECT_FALSE(Gold(edge));
    EXPECT_GT(edge.r + edge.g + edge.b, 120) << "the map plane, not the empty background";

    // Shot at and hurt: the bar's right end goes dark; two killings give two stars.
    Engine::GameObject* player = App::ServiceLocator::GetTaggedObject(App::Tags::Player);
    ASSERT_NE(player, nullptr);
    player->GetComponent<App::Health>()->ApplyDamage(300.0f, 0, nullptr);  // no armour: 200 of 500 left
    auto* crime = App::ServiceLocator::Get<App::AI::CrimeManager>();
    crime->MarkCrime(App::AI::CrimeType::KillPerson);
    crime->MarkCrime(App::AI::CrimeType::KillPerson);
    s = Draw(2);
    EXPECT_TRUE(Red(s.At(30, 33)));
    EXPECT_FALSE(Red(s.At(200, 33)));
    EXPECT_TRUE(Gold(s.At(1125, 76)));
    EXPECT_TRUE(Gold(s.At(1163, 76)));
    EXPECT_FALSE(Gold(s.At(1201, 76)));
}

// The maps are drawn the right way round: on the mini-map what lies ahead of the view is above the player icon
// and what lies to its right is to the right, and a target beyond the mini-map's reach gets the arrow at its edge
// on the target's side (the top for one straight ahead, the right for one to the right); the big map over the whole display opens on the player with north up and east to
// the right. Then the death panel's red shade over the city, with its continue button lighter on it and the
// mini-map gone.
TEST_F(HudWindow, TheMapsTheEdgeArrowAndTheDeathPanelDrawOverTheDisplay) {
    Draw(2);
    Engine::GameObject* player = App::ServiceLocator::GetTaggedObject(App::Tags::Player);
    ASSERT_NE(player, nullptr);
    const Engine::Vec3 at = player->GetTransform().Position();
    const Engine::Transform& view = Engine::Camera::Main(*w->world)->GetTransform();
    const Engine::Vec3 ahead = glm::normalize(Engine::Vec3(view.Forward().x, 0.0f, view.Forward().z));
    const Engine::Vec3 right = glm::normalize(Engine::Vec3(view.Right().x, 0.0f, view.Right().z));
    auto* miniMap = App::ServiceLocator::Get<App::GUI::MiniMap>();
    // The mini-map shows 80 m each way over its 172 units: 40 m is 43 units from the player icon at (114, 186).
    miniMap->ActivateTargetCursor(at + 40.0f * ahead, App::GUI::TargetCursorType::Fire);
    Shot near = Draw(2);
    ASSERT_FALSE(near.rgb.empty());
    EXPECT_TRUE(Red(near.At(114, 143))) << "a fire 40 m ahead, above the player";
    EXPECT_FALSE(Red(near.At(114, 229)));
    miniMap->ActivateTargetCursor(at + 40.0f * right, App::GUI::TargetCursorType::Fire);
    Shot side = Draw(2);
    EXPECT_TRUE(Red(side.At(157, 186))) << "a fire 40 m to the right, right of the player";
    EXPECT_FALSE(Red(side.At(71, 186)));

    // A customer 400 m straight ahead, beyond the mini-map's reach: the arrow at the top of its edge; 400 m to the
    // right, at its right edge.
    const auto orange = [](const Rgb& c) { return c.r > 200 && c.g > 80 && c.g < 150 && c.b < 60; };
    miniMap->ActivateTargetCursor(at + 400.0f * ahead, App::GUI::TargetCursorType::Taxi);
    Shot far = Draw(2);
    ASSERT_FALSE(far.rgb.empty());
    const Rgb arrow = far.At(114, 112);
    EXPECT_TRUE(orange(arrow)) << "the edge arrow: " << arrow.r << "," << arrow.g << "," << arrow.b;
    EXPECT_FALSE(orange(far.At(188, 186)));
    miniMap->ActivateTargetCursor(at + 400.0f * right, App::GUI::TargetCursorType::Taxi);
    Shot farRight = Draw(2);
    EXPECT_TRUE(orange(farRight.At(188, 186))) << "the arrow turned to the right edge";
    EXPECT_FALSE(orange(farRight.At(114, 112)));

    // The big map, 300 m each way up and down the 720 units: a fire 60 m north and 60 m east is 72 units up and
    // to the right of the player icon in the middle.
    miniMap->ActivateTargetCursor(at + Engine::Vec3(60, 0, 60), App::GUI::TargetCursorType::Fire);
    Show(App::GUI::PanelType::Map);
    Shot map = Draw(2);
    ASSERT_FALSE(map.rgb.empty());
    const Rgb icon = map.At(640, 360);
    EXPECT_TRUE(Gold(icon)) << "the player icon in the middle: " << icon.r << "," << icon.g << "," << icon.b;
    EXPECT_TRUE(Red(map.At(712, 288))) << "the fire to the north-east";
    EXPECT_FALSE(Red(map.At(712, 432)));
    EXPECT_FALSE(Red(map.At(568, 288)));
    const Rgb road = map.At(632, 360);
    EXPECT_FALSE(Gold(road));
    EXPECT_GT(road.r + road.g + road.b, 200) << "the city's map, not the empty background";
    const Rgb beyond = map.At(100, 100);
    EXPECT_LT(beyond.r + beyond.g + beyond.b, 150) << "outside the city: the map camera's background";
    const Rgb exitButton = map.At(1200, 40);
    EXPECT_LT(exitButton.r + exitButton.g + exitButton.b, 120) << "the exit and zoom buttons' dark squares";
    EXPECT_FALSE(Gold(map.At(114, 186))) << "the mini-map is not shown over the big map";

    Show(App::GUI::PanelType::Dead);
    Shot dead = Draw(2);
    ASSERT_FALSE(dead.rgb.empty());
    const Rgb shade = dead.At(1000, 600);
    EXPECT_GT(shade.r, shade.g + 40) << "the ground, reddened";
    const Rgb button = dead.At(560, 440);
    EXPECT_GT(button.g, dead.At(560, 520).g + 25) << "the continue button lighter than the shade below it";
    EXPECT_FALSE(Gold(dead.At(114, 186)));
}
