/*
 * Checks how widget rectangles are worked out in screen pixels, which widget a pointer position
 * lands on, and which canvases take part in the layout. Each test builds a small scene from JSON
 * in a fresh UiTest::Scene, runs Layout or HitTest over its world and compares the answer with
 * numbers worked out by hand. The numbers rest on an 800 x 600 screen whose origin is the corner
 * named by anchor (0, 0). After a change to the screen or to a canvas the tests ask for a new
 * layout instead of reading the old nodes again.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

// The result points into the vector passed in, so that vector has to outlive it. The first node
// with the name wins, and null means there is none.
const UiNode* NodeNamed(const std::vector<UiNode>& nodes, const std::string& name) {
    for (const UiNode& n : nodes)
        if (n.object->Name() == name) return &n;
    return nullptr;
}

}  // namespace

// The size is the distance between the anchors plus sizeDelta, and the pivot sits at the anchor
// plus anchoredPosition. In the third case the pivot is the corner (800 - 10, 600 - 10) = (790,
// 590), and 100 x 50 reaches back to (690, 540). In the fourth the anchors span the screen, so -20
// leaves 780 x 580, and the centred pivot shares the loss as 10 pixels on each side.
TEST(WidgetLayout, AnchorsPivotAndSizeGiveTheRectangle) {
    struct Case {
        const char* rect;
        float canvasScale;
        UiRect expected;
    };
    // Screen 800 x 600; a reference resolution of 400 x 300 makes one canvas unit two pixels.
    const Case cases[] = {
        {R"({"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 80]})", 1, {{300, 260}, {500, 340}}},
        {R"({"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [10, 20], "sizeDelta": [50, 40]})",
         1, {{10, 20}, {60, 60}}},
        {R"({"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-10, -10], "sizeDelta": [100, 50]})",
         1, {{690, 540}, {790, 590}}},
        {R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]})", 1, {{10, 10}, {790, 590}}},
        {R"({"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 60]})", 1, {{0, 0}, {800, 60}}},
        {R"({"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 80]})", 2, {{200, 220}, {600, 380}}},
        {R"({"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [10, 20], "sizeDelta": [50, 40]})",
         2, {{20, 40}, {120, 120}}},
    };
    for (const Case& c : cases) {
        UiTest::Scene s;
        // 800 / 400 and 600 / 300 are both 2, so the result does not depend on how unequal ratios
        // would be combined. The 200 x 80 widget then covers 400 x 160 pixels around (400, 300).
        const std::string canvas = c.canvasScale == 2 ? R"({"type": "Canvas", "referenceResolution": [400, 300]})"
                                                      : R"({"type": "Canvas"})";
        // Each rect is a complete JSON object; substr(1) drops its opening brace so that its
        // fields continue the component object already opened with the type. Its closing brace is
        // kept and ends that object.
        s.Build(R"([{"name": "UI", "components": [)" + canvas + R"(], "children": [
            {"name": "W", "components": [{"type": "RectTransform", )" + std::string(c.rect).substr(1) + R"(]}]}])");
        const auto nodes = s.ui().Layout(*s.world);
        const UiNode* w = NodeNamed(nodes, "W");
        ASSERT_NE(w, nullptr) << c.rect;
        EXPECT_EQ(w->rect, c.expected) << c.rect << " got " << w->rect.min.x << "," << w->rect.min.y << " "
                                       << w->rect.max.x << "," << w->rect.max.y;
    }
}

TEST(WidgetLayout, ChildrenAreLaidOutInTheirParentAndDensityScales) {
    UiTest::Scene s;
    // Density has to be set before the layout is asked for. At factor 2 the panel's 100 units
    // become 200 pixels and the corner's 10 become 20, so the corner, pinned to the panel's far
    // end, covers 180 to 200 on both axes. Measured against the screen instead of the panel it
    // would end at (800, 600).
    s.input().SetScreen(800, 600, 320.0f);  // twice the reference density
    s.Build(R"([{"name": "UI", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "pivot": [0, 0], "sizeDelta": [100, 100]}],
         "children": [{"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 1],
            "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [10, 10]}]}]}]}])");
    const auto nodes = s.ui().Layout(*s.world);
    const UiNode* corner = NodeNamed(nodes, "Corner");
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->rect, (UiRect{{180, 180}, {200, 200}}));
    // The same density given as a factor of 160 dpi.
    s.input().SetScreen(800, 600, 2.0f);
    // The node is used within the same expression that makes the layout, so the pointer is not
    // kept past it.
    EXPECT_EQ(NodeNamed(s.ui().Layout(*s.world), "Corner")->rect, (UiRect{{180, 180}, {200, 200}}));
}

// Siblings listed later lie over earlier ones, which is why Background comes first and the others
// can cover it. Points are chosen in pairs, one inside a widget and one just where a wrong
// transform or a skipped rule would give another answer.
TEST(WidgetLayout, HitTestFindsTheTopmostWidgetThatTakesThePointer) {
    UiTest::Scene s;
    s.Build(R"([
      {"name": "Back", "components": [{"type": "Canvas", "sortOrder": 0}], "children": [
        {"name": "Background", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
          "sizeDelta": [0, 0]}, {"type": "Image"}]},
        {"name": "Play", "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "Image"},
          {"type": "Button"}], "children": [
          {"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [0, 0]}, {"type": "Text", "text": "Play"}]}]},
        {"name": "Needle", "rotation": [0, 0, 90], "components": [{"type": "RectTransform",
          "anchoredPosition": [0, -200], "sizeDelta": [200, 20]}, {"type": "Image"}]},
        {"name": "Nitro", "scale": [0.5, 1, 1], "components": [{"type": "RectTransform", "anchorMin": [0, 0.5],
          "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [200, 20]}, {"type": "Image"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "RectTransform", "anchorMin": [0, 0],
          "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100]}, {"type": "Image"}]}]},
      {"name": "Front", "components": [{"type": "Canvas", "sortOrder": 5}], "children": [
        {"name": "Badge", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
          "pivot": [1, 1], "sizeDelta": [100, 100]}, {"type": "Image"}]},
        {"name": "Ghost", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
          "pivot": [0, 1], "sizeDelta": [100, 100]}, {"type": "Image", "raycastTarget": false}]}]}])");
    struct Case {
        Vec2 point;
        const char* hit;
    };
    // Nitro starts at x = 0 and is 200 wide, so half scale ends it at 100: 90 hits and 150 misses,
    // though 150 would hit if scale were ignored. Needle's centre is (400, 300 - 200), and the
    // quarter turn makes it span x 390 to 410 and y 0 to 200.
    const Case cases[] = {
        {{400, 300}, "Play"},        // the label does not take the pointer; its button does
        {{310, 270}, "Play"},
        {{290, 300}, "Background"},  // just outside the button
        {{400, 180}, "Needle"},      // turned upright: 20 wide, 200 tall around (400, 100)
        {{450, 100}, "Background"},  // where the needle would be unturned
        {{20, 20}, "Background"},    // the inactive image is not there
        {{90, 300}, "Nitro"},        // scaled to half its width from its left-hand pivot
        {{150, 300}, "Background"},
        {{790, 590}, "Badge"},       // a later canvas is on top
        {{10, 590}, "Background"},   // an image that ignores the pointer lets it through
    };
    for (const Case& c : cases) {
        GameObject* hit = s.ui().HitTest(*s.world, c.point);
        // Background stretches over the whole screen, so a null hit is a failure for every point
        // in the table.
        ASSERT_NE(hit, nullptr) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hit->Name(), c.hit) << c.point.x << "," << c.point.y;
    }
}

// The system keeps its own list of canvases: one leaves the layout when disabled, deactivated or destroyed and
// comes back when enabled, in sort order and then creation order wherever it was re-enabled.
TEST(WidgetLayout, CanvasesComeAndGoWithTheirEnabledState) {
    UiTest::Scene s;
    s.Build(R"([
      {"name": "A", "components": [{"type": "Canvas", "sortOrder": 1}], "children": [
        {"name": "InA", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]}, {"type": "Image"}]}]},
      {"name": "B", "components": [{"type": "Canvas", "sortOrder": 1}], "children": [
        {"name": "InB", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]}, {"type": "Image"}]}]},
      {"name": "C", "components": [{"type": "Canvas", "sortOrder": 0}], "children": [
        {"name": "InC", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]}, {"type": "Image"}]}]}])");
    // Lays the world out afresh on each call and joins the letters after "In" in node order. The
    // rfind with position 0 is a prefix test, which leaves out nodes named after the canvases
    // themselves.
    auto order = [&s] {
        std::string out;
        for (const UiNode& n : s.ui().Layout(*s.world))
            if (n.object->Name().rfind("In", 0) == 0) out += n.object->Name().substr(2);
        return out;
    };
    // C has the lower sort order and goes first; A and B tie at 1 and keep the order in which they
    // were created.
    EXPECT_EQ(order(), "CAB");
    auto* a = s.Find("A")->GetComponent<Canvas>();
    a->SetEnabled(false);
    EXPECT_EQ(order(), "CB");
    a->SetEnabled(true);
    EXPECT_EQ(order(), "CAB") << "back in creation order among equal sort orders";
    GameObject* c = s.Find("C");
    // This time the object is deactivated while its Canvas component stays enabled, which has to
    // take the canvas out just the same.
    c->SetActive(false);
    EXPECT_EQ(order(), "AB");
    c->SetActive(true);
    s.world->Destroy(s.Find("B"));
    // Destruction is checked only after a frame has run; the test makes no claim about the layout
    // between the two calls.
    s.world->RunFrames(1, 0.02f);
    EXPECT_EQ(order(), "CA");
    EXPECT_EQ(s.ui().CanvasCount(), 2u);
}
