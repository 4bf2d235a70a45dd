/*
 * Checks frame timing from raw samples to the on-screen report. FrameStats turns a bounded window
 * of durations into percentiles and a rate, and DebugOverlay formats them with world and draw
 * counts into text lines and triangles. The first two tests add samples by hand; the last lets the
 * frame loop supply them while a key shows and hides the overlay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/DebugOverlay.h"
#include "engine/core/FrameStats.h"
#include "support/TestWorld.h"

using namespace Engine;

TEST(FrameStats, PercentilesUseNearestRankOverTheKeptWindow) {
    FrameStats s(100);
    // An empty window reports zero for both figures.
    EXPECT_EQ(s.FramesPerSecond(), 0.0f);
    EXPECT_EQ(s.Percentile(50), 0.0f);
    // 98 frames of 10 ms, two hitches of 50 ms: the median ignores them, p99 sees them.
    for (int i = 0; i < 98; ++i) s.Add(0.010f);
    s.Add(0.050f);
    s.Add(0.050f);
    EXPECT_FLOAT_EQ(s.Percentile(50), 0.010f);
    // With 100 samples, rank 98 is the last 10 ms frame and rank 99 the first 50 ms one.
    EXPECT_FLOAT_EQ(s.Percentile(98), 0.010f);
    EXPECT_FLOAT_EQ(s.Percentile(99), 0.050f);
    EXPECT_FLOAT_EQ(s.Percentile(100), 0.050f);
    EXPECT_FLOAT_EQ(s.Percentile(0), 0.010f);
    // The rate is frames over total time, 100 / 1.08 or about 92.6, not an average of per-frame
    // rates.
    EXPECT_NEAR(s.FramesPerSecond(), 100.0f / (0.98f + 0.1f), 0.01f);
    // Bad samples are dropped; old ones roll out of the window.
    s.Add(-1.0f);
    s.Add(0.0f);
    s.Add(std::numeric_limits<float>::quiet_NaN());
    s.Add(std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.SampleCount(), 100);
    // A hundred new samples fill the window and push out both hitches.
    for (int i = 0; i < 100; ++i) s.Add(0.020f);
    EXPECT_FLOAT_EQ(s.Percentile(99), 0.020f);
    EXPECT_NEAR(s.FramesPerSecond(), 50.0f, 0.01f);
}

TEST(DebugOverlay, LinesReportFrameTimesObjectsAndDrawCounts) {
    auto world = TestSupport::MakeWorld();
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "A"}, {"name": "B", "active": false}]})");
    DebugOverlay overlay;
    world->RunFrames(10, 0.02f);
    for (int i = 0; i < 10; ++i) overlay.Stats().Add(0.02f);
    const auto lines = overlay.Lines(*world, RenderCounters{1, 5, 3, 2, 4, 10, 120});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "FPS 50.0   frame p50 20.00 ms   p99 20.00 ms");
    // The loop's own work, measured: ten frames ran, none was drawn.
    EXPECT_EQ(world->UpdateTimes().SampleCount(), 10);
    // Measured times vary between runs, so only the start of the line is compared.
    EXPECT_EQ(lines[1].rfind("work p50 update ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("render 0.00 ms"), std::string::npos) << lines[1];
    // The inactive B counts as an object but not as active.
    EXPECT_NE(lines[2].find("objects 2   active 1"), std::string::npos) << lines[2];
    // The triangle figure is a sum: 120 plus the 10 for effects.
    EXPECT_EQ(lines[3], "cameras 1   meshes 5 drawn 3   batches 2   draws 4   tris 130 (effects 10)");
    std::vector<EffectVertex> text;
    DebugOverlay::BuildTextGeometry(lines, 2.0f, text);
    EXPECT_GT(text.size(), 6u);  // the panel plus glyph quads
    EXPECT_EQ(text.size() % 3, 0u);
}

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

TEST(DebugOverlay, ItsKeyTogglesItThroughTheFrameLoopWithoutAWindow) {
    auto world = TestSupport::MakeWorld();
    auto& render = world->GetOrAddSystem<RenderSystem>();
    world->SetInputHook([](World& w) { w.Slot<Input>().Update(w.GetTime().UnscaledTime()); });
    // One press spans two frames down and two up. The overlay must toggle once per press, since
    // toggling on each held frame would cancel out.
    auto press = [&] {
        world->Slot<Input>().SetKey("F3", true);
        world->RunFrames(2, 0.02f);
        world->Slot<Input>().SetKey("F3", false);
        world->RunFrames(2, 0.02f);
    };
    EXPECT_FALSE(render.Overlay().IsVisible());
    press();
    EXPECT_TRUE(render.Overlay().IsVisible());
    press();
    EXPECT_FALSE(render.Overlay().IsVisible());
    // Two presses of four frames give 8 samples, so frames are counted while the overlay is hidden
    // too.
    EXPECT_EQ(render.Overlay().Stats().SampleCount(), 8);
    world->Render();  // no GL context: nothing happens, nothing breaks
    EXPECT_TRUE(render.IsUsable());
}
