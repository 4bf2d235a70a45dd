/*
 * Checks the data behind rendering, with no window and nothing drawn: materials loaded from JSON
 * assets, window settings kept in a key-value store, and the screenshot options of a command line.
 * The first two tests each work in their own temporary folder, filled at the start and deleted at
 * the end. The command-line test is parameterised, so one body runs over a table of argument lists
 * and expected results. Errors are observed through a log capture that has to exist before the
 * code that reports them runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenshotSchedule.h"
#include "engine/render/WindowSettings.h"
#include "engine/store/KeyValueStore.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// Deleting before creating means that leftovers of an aborted run can't influence the next one.
// The name keeps the tests' folders apart.
std::filesystem::path FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("render_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    return dir;
}

TEST(RenderData, MaterialsAreSharedAssetsWhoseColourTheRendererTakes) {
    const auto dir = FreshDir("materials");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the asset database gets to read it.
    std::ofstream(dir / "data" / "paint_red.json")
        << R"({"type": "Material", "fields": {"color": "#C00000", "unlit": true}})";
    auto world = TestSupport::MakeWorld();
    world->GetSystem<AssetDatabase>()->SetRoot(dir.string());
    LogCapture log;
    TestSupport::BuildScene(*world, R"({"objects": [
      {"name": "A", "components": [{"type": "MeshRenderer", "material": "paint_red"}]},
      {"name": "B", "components": [{"type": "MeshRenderer", "mesh": "capsule", "material": {"asset": "paint_red"}}]},
      {"name": "C", "components": [{"type": "MeshRenderer", "color": "#00FF00", "material": "no_such_paint"}]}]})");
    auto* a = world->Find("A")->GetComponent<MeshRenderer>();
    auto* b = world->Find("B")->GetComponent<MeshRenderer>();
    auto* c = world->Find("C")->GetComponent<MeshRenderer>();
    ASSERT_NE(a->GetMaterial(), nullptr);
    EXPECT_EQ(a->GetMaterial(), b->GetMaterial());
    // Hex C0 is 192, so the red channel is 192 / 255, about 0.753.
    EXPECT_NEAR(a->Color().r, 192.0f / 255.0f, 1e-3f);
    EXPECT_TRUE(b->IsUnlit());
    EXPECT_EQ(b->Mesh(), MeshKind::Capsule);
    // A missing material is reported against the field and leaves the designer colour.
    EXPECT_EQ(log.CountContaining("C: MeshRenderer.material"), 1);
    EXPECT_EQ(c->GetMaterial(), nullptr);
    EXPECT_EQ(c->Color(), Vec4(0, 1, 0, 1));
    // Swapping materials at run time (a colour choice) changes the instance colour.
    auto blue = std::make_shared<Material>();
    blue->color = {0, 0, 1, 1};
    c->SetMaterial(blue);
    EXPECT_EQ(c->Color(), Vec4(0, 0, 1, 1));
    std::filesystem::remove_all(dir);
}

TEST(RenderData, WindowSettingsSurviveARestartAndIgnoreNonsense) {
    const auto dir = FreshDir("window_settings");
    const std::string path = (dir / "store.sqlite").string();
    {
        // The inner scope destroys the first store before the second opens the same path, so the
        // values can only come back through the file.
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        WindowSettings s;
        s.fullscreen = true;
        s.vsync = false;
        s.pauseOnFocusLoss = false;
        s.width = 1600;
        s.height = 900;
        s.Save(store);
        store.Commit();
    }
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    WindowSettings loaded;
    loaded.Load(store);
    EXPECT_TRUE(loaded.fullscreen);
    EXPECT_FALSE(loaded.vsync);
    EXPECT_FALSE(loaded.pauseOnFocusLoss);
    EXPECT_EQ(loaded.width, 1600);
    EXPECT_EQ(loaded.height, 900);
    // Only the width is spoiled; the stored height is still 900. Both fall back to 1280 x 720, so
    // the size is accepted or refused as a pair.
    store.SetInt("window.width", 5);
    WindowSettings fallback;
    fallback.Load(store);
    EXPECT_EQ(fallback.width, 1280);
    EXPECT_EQ(fallback.height, 720);
    // Closed before the folder is removed, because some platforms refuse to delete an open file.
    store.Close();
    std::filesystem::remove_all(dir);
}

struct ArgsCase {
    const char* what;
    std::vector<std::string> args;
    bool pending;
    std::string path;
    float at;
    int errors;
};

class ScreenshotArgs : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(ScreenshotArgs, ParsesTheFileAndMoment) {
    const ArgsCase& c = GetParam();
    LogCapture log;
    ScreenshotSchedule s;
    s.ParseArguments(c.args);
    EXPECT_EQ(s.IsPending(), c.pending) << c.what;
    EXPECT_EQ(s.Path(), c.path) << c.what;
    EXPECT_FLOAT_EQ(s.At(), c.at) << c.what;
    EXPECT_EQ(static_cast<int>(log.Texts(LogLevel::Error).size()), c.errors) << c.what;
}

// A refused command line leaves the path empty and the time at 0, even when one half was good:
// "d.png" is dropped along with "soon". In the missing-file case the following "--at" is not taken
// for a file name.
INSTANTIATE_TEST_SUITE_P(
    Render, ScreenshotArgs,
    ::testing::Values(ArgsCase{"none", {"app", "--headless"}, false, "", 0.0f, 0},
                      ArgsCase{"file and time", {"app", "--screenshot", "a.png", "--at", "2.5"}, true, "a.png", 2.5f, 0},
                      ArgsCase{"time first", {"app", "--at", "3", "--screenshot", "b.png"}, true, "b.png", 3.0f, 0},
                      ArgsCase{"no time", {"app", "--screenshot", "c.png"}, true, "c.png", 0.0f, 0},
                      ArgsCase{"missing file", {"app", "--screenshot", "--at", "1"}, false, "", 0.0f, 1},
                      ArgsCase{"bad time", {"app", "--screenshot", "d.png", "--at", "soon"}, false, "", 0.0f, 1},
                      ArgsCase{"negative time", {"app", "--screenshot", "e.png", "--at", "-1"}, false, "", 0.0f, 1}));

}  // namespace
