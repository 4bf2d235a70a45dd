#include <gtest/gtest.h>

#include <filesystem>

#include "UiTestScene.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

using namespace Engine;

namespace {


const char* Hud = R"([{"name": "UI", "components": [{"type": "Canvas"}], "children": [
  {"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [200, 20]},
    {"type": "Image", "filled": true, "fillAmount": 0.5, "color": "#FF0000"}]},
  {"name": "Coins", "components": [{"type": "RectTransform", "sizeDelta": [300, 40]}, {"type": "Text", "text": "金币 1,500"}]},
  {"name": "Messages", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
    {"type": "FloatingText", "fontSize": 20, "driftSpeed": 50, "fadeTime": 0.5}]}]}])";

}  // namespace

TEST(WidgetDraw, DrawListsAreBuiltHeadlessAndHiddenWidgetsAddNothing) {
    UiTest::Scene s;
    s.Build(Hud);
    UiRenderer& r = s.ui().Renderer();
    s.ui().BuildDrawData(*s.world, 800, 600);
    EXPECT_GT(r.LastVertexCount(), 4);
    // The half-filled red bar spans half its width: its right edge is at x = 400 (the centre).
    float minX = 1e9f, maxX = -1e9f;
    r.ForEachVertex([&](float x, float, uint32_t colour) {
        if ((colour & 0x00FFFFFFu) != 0x0000FFu) return;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    });
    EXPECT_NEAR(minX, 300.0f, 1.0f);  // within the anti-aliasing fringe
    EXPECT_NEAR(maxX, 400.0f, 1.0f);

    s.Get<Text>("UI/Coins")->SetEnabled(false);
    s.Find("UI/Bar")->SetActive(false);
    s.ui().BuildDrawData(*s.world, 800, 600);
    EXPECT_EQ(r.LastVertexCount(), 0);
}

TEST(WidgetDraw, ChineseTextGetsItsGlyphsFromTheSystemFont) {
    if (!std::filesystem::exists(UiRenderer::DefaultFontPath)) GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    UiTest::Scene s;
    s.Build(Hud);
    UiRenderer& r = s.ui().Renderer();
    r.EnsureFont();
    EXPECT_TRUE(r.UsingFontFile());
    EXPECT_TRUE(r.HasGlyph(0x91D1));   // 金, shown by a label
    EXPECT_TRUE(r.HasGlyph(0x5E01));   // 币
    EXPECT_FALSE(r.HasGlyph(0x8D2D));  // 购 is in the font but no text has shown it yet
    s.Get<Text>("UI/Coins")->SetText("购买");
    EXPECT_TRUE(r.EnsureFont());  // a new character rebuilds the atlas
    EXPECT_TRUE(r.HasGlyph(0x8D2D));
    EXPECT_FALSE(r.EnsureFont());
}

TEST(FloatingTextSpawner, MessagesDriftUpFadeAndExpireWithoutOverlapping) {
    UiTest::Scene s;
    s.Build(Hud);
    auto* ft = s.Get<FloatingText>("UI/Messages");
    ft->Add("+$1,500", Vec4(0, 1, 0, 1), 1.0f);
    s.Run(25);  // 0.5 s
    ft->Add("+ armor", Vec4(0, 1, 0, 1));  // default stay, 1.5 s
    ASSERT_EQ(ft->Count(), 2);
    EXPECT_NEAR(ft->Items()[0].lift, 25.0f, 1e-3f);  // 50 units/s for 0.5 s, more than a 22-unit line
    EXPECT_NEAR(ft->Fade(ft->Items()[0]), 1.0f, 1e-4f);
    s.Run(15);  // 0.8 s into the first: 0.2 s left of a 0.5 s fade
    EXPECT_NEAR(ft->Fade(ft->Items()[0]), 0.4f, 1e-3f);
    s.Run(11);
    ASSERT_EQ(ft->Count(), 1);
    EXPECT_EQ(ft->Items()[0].text, "+ armor");
    // A message spawned on top of a fresh one pushes it up a line.
    ft->Add("+10 health", Vec4(0, 1, 0, 1));
    ft->Add("+20 health", Vec4(0, 1, 0, 1));
    ASSERT_EQ(ft->Count(), 3);
    EXPECT_NEAR(ft->Items()[1].lift, 22.0f, 1e-3f);
    EXPECT_GE(ft->Items()[0].lift, 44.0f - 1e-3f);
    s.Run(80);
    EXPECT_EQ(ft->Count(), 0);
}
