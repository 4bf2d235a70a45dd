// Widgets drawn through a real window and GL context over the 3D image. Skipped without a display; CTest runs
// this suite under Xvfb with Mesa's software rasteriser as well (see tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <stb_image.h>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// Pixels are packed three bytes each with the top row first, the order stb_image loads them in.
struct Shot {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    // From the bottom-left, like widget coordinates.
    const unsigned char* At(int x, int y) const {
        // Flips y to find the row: in a 320 x 240 shot, At(50, 50) reads row 189 and starts at
        // byte (189 * 320 + 50) * 3 = 181590. Both coordinates must lie inside the shot.
        return &rgb[(static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3];
    }
};

class UiWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here keeps the test body from running, but TearDown still runs, with no world
        // made and no window opened.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        ASSERT_TRUE(window.Open("widget test", 320, 240, false));
        world = TestSupport::MakeWorld();
        world->GetOrAddSystem<RenderSystem>();
        world->GetSystem<UiSystem>()->Install(*world, false);
        // Takes the size from the window itself, so widget coordinates and screenshot pixels line
        // up.
        world->Slot<Input>().SetScreen(window.Width(), window.Height(), 0.0f);
        path = (std::filesystem::temp_directory_path() / "ui_window_test.png").string();
    }
    void TearDown() override {
        // The world goes before the window, so whatever its systems release still finds the window
        // open.
        world.reset();
        window.Close();
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    Shot Draw() {
        world->RunFrames(2, 0.02f);
        window.BeginFrame();
        world->Render();
        // Saved after Render and before EndFrame, so the file holds the frame just drawn.
        EXPECT_TRUE(window.SaveScreenshot(path));
        window.EndFrame();
        Shot s;
        int n = 0;
        // The final 3 asks for RGB whatever the file holds; n receives the file's own channel
        // count. A failed load returns null, leaves rgb empty and fails the check below.
        unsigned char* data = stbi_load(path.c_str(), &s.w, &s.h, &n, 3);
        if (data) {
            s.rgb.assign(data, data + static_cast<size_t>(s.w) * static_cast<size_t>(s.h) * 3);
            stbi_image_free(data);
        }
        EXPECT_FALSE(s.rgb.empty());
        return s;
    }
    Window window;
    std::unique_ptr<World> world;
    std::string path;
};

}  // namespace

TEST_F(UiWindow, ImageAndChineseTextDrawOverTheCameraImage) {
    if (!std::filesystem::exists(UiRenderer::DefaultFontPath)) GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    TestSupport::BuildScene(*world, R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#0000FF"}]},
      {"name": "UI", "components": [{"type": "Canvas"}], "children": [
        {"name": "Box", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
          "pivot": [0, 0], "anchoredPosition": [20, 20], "sizeDelta": [60, 60]}, {"type": "Image", "color": "#FF0000"}]},
        {"name": "Title", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
          "pivot": [0, 1], "anchoredPosition": [10, -10], "sizeDelta": [200, 80]},
          {"type": "Text", "text": "金币商店", "fontSize": 48, "alignment": 0, "verticalAlignment": 2,
           "color": "#FFFFFF"}]}]}]})");
    const Shot s = Draw();
    // Fatal, since the samples below count on one shot pixel per widget unit.
    ASSERT_EQ(s.w, window.Width());
    // The box spans (20, 20) to (80, 80), so this is its centre: strong red, and little of the
    // blue background.
    const unsigned char* box = s.At(50, 50);
    EXPECT_GT(box[0], 200);
    EXPECT_LT(box[2], 60);
    const unsigned char* sky = s.At(300, 120);
    EXPECT_GT(sky[2], 200);  // the camera's blue shows where no widget is
    // The title's area holds strokes: some white pixels, most still blue (a missing glyph would be a filled box
    // or nothing).
    int white = 0, total = 0;
    for (int y = window.Height() - 80; y < window.Height() - 10; ++y)
        for (int x = 10; x < 210; ++x, ++total) {
            const unsigned char* p = s.At(x, y);
            white += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    // The scan covers 70 rows of 200 pixels, 14000 in all, so between 467 and 6999 of them must be
    // white.
    EXPECT_GT(white, total / 30);
    EXPECT_LT(white, total / 2);
}
