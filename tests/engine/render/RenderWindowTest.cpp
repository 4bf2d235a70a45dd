// Drawing through a real window and GL context. Skipped without a display; CTest also runs this suite under
// Xvfb with Mesa's software rasteriser (see tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "engine/core/Log.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenshotSchedule.h"
#include "engine/render/Window.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

struct Pixel {
    int r, g, b;
};

// Holds a decoded picture as packed RGB rows, with the top row first.
class Image {
public:
    bool Load(const std::string& path) {
        // The final 3 makes the decoder deliver RGB whatever the file holds. The channels field
        // receives the file's own count, so indexing must use 3 and not that field.
        unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
        if (!data) return false;
        pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
        stbi_image_free(data);
        return true;
    }
    // From the top-left corner.
    Pixel At(int x, int y) const {
        // Three bytes per pixel, row by row: in a picture 160 wide, (2, 1) starts at (160 + 2) * 3
        // = 486. The caller must keep x below w and y below h.
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    int w = 0, h = 0, channels = 0;
    std::vector<unsigned char> pixels;
};

// Gives each test a real window and a world with a render system. The window is opened first,
// since drawing needs its GL context, and the teardown runs in the opposite order.
class RenderWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here leaves out the test body, but the teardown still runs, so it has to cope
        // with a world that was never made and an empty file name.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        ASSERT_TRUE(window.Open("render test", 160, 120, false));
        world = TestSupport::MakeWorld();
        world->GetOrAddSystem<RenderSystem>();
        // Named after the running test, so that tests running side by side don't overwrite each
        // other's picture.
        shot = (std::filesystem::temp_directory_path() /
                ("render_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png"))
                   .string();
    }
    void TearDown() override {
        world.reset();
        window.Close();
        // With an error code, the removal doesn't throw when a test ended before writing its
        // picture.
        std::error_code ec;
        std::filesystem::remove(shot, ec);
    }
    // Runs a few frames, draws one and captures it through the --screenshot path.
    Image DrawAndCapture() {
        // Three frames are 0.06 s, just past the 0.05 s asked for below, so the capture is already
        // due at this draw. A new schedule on each call lets a test capture repeatedly. The
        // capture sits between Render and EndFrame, so that it shows the frame just drawn.
        world->RunFrames(3, 0.02f);
        window.BeginFrame();
        world->Render();
        ScreenshotSchedule schedule;
        schedule.ParseArguments({"app", "--screenshot", shot, "--at", "0.05"});
        EXPECT_TRUE(schedule.AfterRender(window, world->GetTime().FrameTime()));
        window.EndFrame();
        Image img;
        EXPECT_TRUE(img.Load(shot)) << shot;
        return img;
    }
    Window window;
    std::unique_ptr<World> world;
    std::string shot;
};

// Part of an object list without a final comma: each test opens the list before it, then adds a
// comma, its own objects and the closing brackets. The background is pure blue, so a full blue
// value marks a spot where nothing was drawn.
const char* kCameraAndLight = R"(
  {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#0000FF"}]},
  {"name": "Sun", "components": [{"type": "Light", "intensity": 1.0}]})";

TEST_F(RenderWindow, RedBoxInFrontOfTheCameraAndGreenOneToItsLeft) {
    TestSupport::BuildScene(*world, std::string(R"({"objects": [)") + kCameraAndLight + R"(,
      {"name": "Red", "position": [0.9, 0, 4], "components": [{"type": "MeshRenderer", "color": "#FF0000"}]},
      {"name": "Green", "position": [-0.9, 0, 4], "components": [{"type": "MeshRenderer", "color": "#00FF00", "unlit": true}]}]})");
    const Image img = DrawAndCapture();
    ASSERT_EQ(img.w, window.Width());
    ASSERT_EQ(img.h, window.Height());
    // +x is to the right of a camera looking along +z.
    const Pixel right = img.At(img.w / 2 + img.w / 8, img.h / 2);
    const Pixel left = img.At(img.w / 2 - img.w / 8, img.h / 2);
    const Pixel corner = img.At(2, img.h - 3);
    // The lit box is shaded, so its red only has a lower bound, whereas the unlit one can be
    // checked exactly.
    EXPECT_GT(right.r, 150);
    EXPECT_LT(right.g + right.b, 20);
    EXPECT_EQ(left.g, 255);  // unlit: exactly its colour
    EXPECT_LT(left.r + left.b, 5);
    EXPECT_LT(corner.r + corner.g, 5);
    EXPECT_EQ(corner.b, 255);
    // Hidden objects leave the background.
    world->Find("Red")->SetActive(false);
    const Image after = DrawAndCapture();
    EXPECT_EQ(after.At(after.w / 2 + after.w / 8, after.h / 2).b, 255);
}

TEST_F(RenderWindow, LineAcrossTheViewAndTheOverlayPanel) {
    TestSupport::BuildScene(*world, std::string(R"({"objects": [)") + kCameraAndLight + R"(,
      {"name": "Laser", "components": [{"type": "LineRenderer", "positions": [[-10, 0, 5], [10, 0, 5]],
                                        "width": 0.4, "color": "#FFFFFF"}]}]})");
    const Image img = DrawAndCapture();
    const Pixel mid = img.At(img.w / 2, img.h / 2);
    // A fifth of the picture is over 1 m at a distance of 5 m, well clear of a line that reaches
    // only 0.2 m to either side of its centre.
    const Pixel above = img.At(img.w / 2, img.h / 2 - img.h / 5);
    EXPECT_GT(mid.r, 240);
    EXPECT_GT(mid.g, 240);
    EXPECT_EQ(above.b, 255);
    EXPECT_LT(above.r, 5);
    // The overlay's panel darkens the top-left corner (at this window size, most of the view).
    world->GetSystem<RenderSystem>()->Overlay().SetVisible(true);
    const Image withOverlay = DrawAndCapture();
    EXPECT_LT(withOverlay.At(2, 2).b, 150);
    EXPECT_GT(world->GetSystem<RenderSystem>()->LastCounters().drawCalls, 0);
}

TEST_F(RenderWindow, NegativeOrthographicSizeTurnsTheMapTexture) {
    // Two map cameras looking straight down at a red box east of the origin; only their sizes' signs differ.
    TestSupport::BuildScene(*world, std::string(R"({"objects": [)") + kCameraAndLight + R"(,
      {"name": "Map", "position": [0, 50, 0], "rotation": [90, 0, 0], "components": [{"type": "Camera",
        "orthographic": true, "orthographicSize": 10, "targetWidth": 64, "targetHeight": 64, "backgroundColor": "#000000"}]},
      {"name": "Turned", "position": [0, 50, 0], "rotation": [90, 0, 0], "components": [{"type": "Camera",
        "orthographic": true, "orthographicSize": -10, "targetWidth": 64, "targetHeight": 64, "backgroundColor": "#000000"}]},
      {"name": "East", "position": [6, 0, 0], "scale": [3, 3, 3], "components": [{"type": "MeshRenderer", "color": "#FF0000", "unlit": true}]}]})");
    // The picture itself isn't needed; the draw is what fills the two cameras' target textures.
    DrawAndCapture();
    auto redColumn = [](Camera* cam) {
        EXPECT_NE(cam->TargetTexture(), 0u);
        // Must match the 64 x 64 targets in the scene, with four bytes per pixel, because GL
        // writes the whole texture into it.
        std::vector<unsigned char> px(64 * 64 * 4);
        glBindTexture(GL_TEXTURE_2D, cam->TargetTexture());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        // Middle row: where is the red?
        int sum = 0, count = 0;
        for (int x = 0; x < 64; ++x) {
            if (px[(32 * 64 + static_cast<size_t>(x)) * 4] > 200) {
                sum += x;
                ++count;
            }
        }
        // The mean column of the red pixels, or -1 if there are none, which then fails either
        // check below.
        return count ? sum / count : -1;
    };
    const int plain = redColumn(world->Find("Map")->GetComponent<Camera>());
    const int turned = redColumn(world->Find("Turned")->GetComponent<Camera>());
    EXPECT_GT(plain, 44);  // 6 m east of 10 m half-width: around x = 51
    // Turned, the box lies as far on the other side of the middle: 32 - 0.6 * 32 is about 13.
    EXPECT_LT(turned, 20);
    EXPECT_GT(turned, 0);
}

TEST_F(RenderWindow, AnOversizedMapTargetIsReportedOnceAndRetriedWhenResized) {
    TestSupport::BuildScene(*world, std::string(R"({"objects": [)") + kCameraAndLight + R"(,
      {"name": "Map", "components": [{"type": "Camera", "targetWidth": 100000, "targetHeight": 64}]}]})");
    LogCapture log;
    DrawAndCapture();
    // The second draw is what proves that the failure is remembered and not reported on every
    // frame.
    DrawAndCapture();
    auto* map = world->Find("Map")->GetComponent<Camera>();
    EXPECT_EQ(log.CountContaining("camera target 100000x64"), 1);
    EXPECT_EQ(map->TargetTexture(), 0u);
    // The height is already 64, so changing the width alone must be enough for a new attempt.
    map->targetWidth = 64;
    DrawAndCapture();
    EXPECT_NE(map->TargetTexture(), 0u);
}

TEST_F(RenderWindow, TheCitySceneDrawsGroundBelowAndSkyAbove) {
    ASSERT_TRUE(world->GetOrAddSystem<SceneManager>().LoadSceneNow(*world, "SmallCity (Simple)"));
    const Image img = DrawAndCapture();
    Camera* cam = Camera::Main(*world);
    ASSERT_NE(cam, nullptr);
    const Pixel sky = img.At(img.w / 2, 1);
    const Pixel ground = img.At(img.w / 2, img.h - 2);
    // Adding 0.5 rounds to the nearest byte instead of cutting off: 0.5 becomes 128, not 127. The
    // tolerance of 1 below leaves room for a driver that rounds differently.
    auto byte = [](float c) { return static_cast<int>(c * 255.0f + 0.5f); };
    EXPECT_NEAR(sky.r, byte(cam->backgroundColor.r), 1);
    EXPECT_NEAR(sky.g, byte(cam->backgroundColor.g), 1);
    EXPECT_NEAR(sky.b, byte(cam->backgroundColor.b), 1);
    EXPECT_GT(std::abs(ground.b - byte(cam->backgroundColor.b)), 20);
    EXPECT_GT(world->GetSystem<RenderSystem>()->LastCounters().meshesDrawn, 20);
}

TEST_F(RenderWindow, FullscreenAndVsyncSwitchesKeepTheWindowUsable) {
    window.SetVsync(true);
    EXPECT_TRUE(window.Vsync());
    window.SetFullscreen(true);
    // Events are pumped after each switch, so that the window can take in the change before the
    // next one.
    window.PollEvents([](const SDL_Event&) {});
    window.SetFullscreen(false);
    window.PollEvents([](const SDL_Event&) {});
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_GT(window.Width(), 0);
    EXPECT_GE(window.Density(), 0.0f);
    EXPECT_FALSE(window.QuitRequested());
    EXPECT_FALSE(window.ShouldPause());
}

}  // namespace
