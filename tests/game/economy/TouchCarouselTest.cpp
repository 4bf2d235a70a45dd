// The touch carousel over four items 2 m apart on a 1000 x 600 screen of 100 dots per inch: drags, releases that
// snap, flicks, the drag past the first item, a finger the system cancels, and the centred item turning.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedTimeline.h"
#include "game/SaveTestSupport.h"
#include "game/economy/shop/AbstractShopItem.h"
#include "game/economy/slider/SliderControl.h"
#include "game/economy/slider/SliderController.h"
#include "game/economy/slider/TouchEventDispatcher.h"
#include "game/economy/slider/UILayerTester.h"
#include "support/TestWorld.h"

using App::Shop::Slider::SliderControl;

namespace {

constexpr float Frame = 0.02f;

struct Carousel : GameTests::StoreWorld {
    std::shared_ptr<Engine::ScriptedTimeline> timeline = std::make_shared<Engine::ScriptedTimeline>();

    // `extra` objects join the scene, `services` components the services' object.
    explicit Carousel(const std::string& extra = "", const std::string& services = "") {
        std::string items;
        for (int i = 0; i < 4; ++i)
            items += std::string(i ? "," : "") + R"({"name": "Item )" + std::to_string(i) + R"(", "position": [)" +
                     std::to_string(2 * i) + R"(, 0, 0], "components": [{"type": "GunShopItem", "isArmor": true},
                        {"type": "FocusedShopItemAnimation"}]})";
        TestSupport::BuildScene(*world, R"({"objects": [
            {"name": "Services", "components": [{"type": "SaveEntities"}, {"type": "TouchEventDispatcher"},)" + services + R"(
                {"type": "TouchDistanceController"}, {"type": "SlideGestureController"}]},
            {"name": "Row", "components": [{"type": "SliderControl", "itemDistance": [2, 0, 0]},
                {"type": "MoveToAnimation"}, {"type": "SliderController"}], "children": [)" + items + "]}" + extra + "]}");
        auto& input = world->Slot<Engine::Input>();
        input.SetScreen(1000, 600, 100.0f);
        input.AddSource(timeline);
        world->SetInputHook([&input](Engine::World& w) { input.Update(w.GetTime().UnscaledTime()); });
        world->RunFrames(2, Frame);
        row = world->Find("Row")->GetComponent<SliderControl>();
    }
    // Touch entries of the script, timed from now.
    void Touch(const std::string& entries) {
        ASSERT_TRUE(timeline->LoadString("[" + entries + "]", "touches"));
        timeline->SetTimeOrigin(world->GetTime().UnscaledTime());
    }
    static std::string At(float t, int id, const char* phase, float x) {
        return R"({"t": )" + std::to_string(t) + R"(, "touch": {"id": )" + std::to_string(id) + R"(, "phase": ")" +
               phase + R"(", "x": )" + std::to_string(x) + R"(, "y": 300}})";
    }
    float RowX() const { return row->GetTransform().Position().x; }
    std::string Focused() const {
        const App::Shop::AbstractShopItem* item = row->GetFocusedItem();
        return item ? item->GetGameObject().Name() : "(none)";
    }

    SliderControl* row = nullptr;
};

}  // namespace

TEST(TouchCarousel, ADragFollowsTheFingerAndASlowReleaseSnapsToTheNearestItemHalvesToTheEvenOne) {
    struct Case {
        float drag;     // pixels to the left
        float heldAt;   // the row's x while the finger is down
        float snapped;  // and once it has snapped
        const char* focused;
    };
    for (const Case c : {Case{500, -2.0f, -2.0f, "Item 1"}, Case{250, -1.0f, 0.0f, "Item 0"},
                         Case{750, -3.0f, -4.0f, "Item 2"}, Case{-500, 0.5f, 0.0f, "Item 0"}}) {
        Carousel w;
        EXPECT_EQ(w.Focused(), "Item 0");
        // Down, one move of the whole drag, then held still long enough for the flick to be forgotten: the last
        // move is a pixel's.
        const float x = 600.0f - c.drag;
        w.Touch(Carousel::At(0, 0, "began", 600) + "," + Carousel::At(0.1f, 0, "moved", x + 1) + "," +
                Carousel::At(0.2f, 0, "moved", x) + "," + Carousel::At(0.4f, 0, "ended", x));
        w.world->RunSeconds(0.3f, Frame);
        EXPECT_NEAR(w.RowX(), c.heldAt + (c.drag > 0 ? 0.004f : -0.001f), 0.01f) << c.drag;
        w.world->RunSeconds(1.5f, Frame);
        EXPECT_NEAR(w.RowX(), c.snapped, 1e-4f) << c.drag;
        EXPECT_EQ(w.Focused(), c.focused) << c.drag;
    }
}

TEST(TouchCarousel, AFlickMovesOneItemOnOrBackWhateverTheDistance) {
    Carousel w;
    // 40 pixels in one frame: 20 inches a second.
    w.Touch(Carousel::At(0, 0, "began", 600) + "," + Carousel::At(0.1f, 0, "moved", 560) + "," +
            Carousel::At(0.12f, 0, "ended", 560));
    w.world->RunSeconds(1.0f, Frame);
    EXPECT_NEAR(w.RowX(), -2.0f, 1e-4f);
    EXPECT_EQ(w.Focused(), "Item 1");
    w.Touch(Carousel::At(0, 0, "began", 600) + "," + Carousel::At(0.1f, 0, "moved", 640) + "," +
            Carousel::At(0.12f, 0, "ended", 640));
    w.world->RunSeconds(1.0f, Frame);
    EXPECT_NEAR(w.RowX(), 0.0f, 1e-4f);
    EXPECT_EQ(w.Focused(), "Item 0");
}

TEST(TouchCarousel, AFingerTheSystemCancelsLetsTheRowGoAndTheNextFingerDragsIt) {
    Carousel w;
    w.Touch(Carousel::At(0, 0, "began", 600) + "," + Carousel::At(0.1f, 0, "moved", 101) + "," +
            Carousel::At(0.2f, 0, "moved", 100) + "," + Carousel::At(0.4f, 0, "canceled", 100));
    w.world->RunSeconds(1.5f, Frame);
    auto* dispatcher = w.world->FindObjectOfType<App::Shop::Slider::TouchEventDispatcher>();
    EXPECT_FALSE(dispatcher->isPressed);
    EXPECT_FALSE(w.world->Find("Row")->GetComponent<App::Shop::Slider::SliderController>()->glued);
    EXPECT_NEAR(w.RowX(), -2.0f, 1e-4f) << "snapped to the item it was dragged to";
    // Another finger takes the row from there.
    w.Touch(Carousel::At(0, 1, "began", 600) + "," + Carousel::At(0.1f, 1, "moved", 351) + "," +
            Carousel::At(0.2f, 1, "moved", 350) + "," + Carousel::At(0.4f, 1, "ended", 350));
    w.world->RunSeconds(1.5f, Frame);
    EXPECT_NEAR(w.RowX(), -4.0f, 1e-4f);
    EXPECT_EQ(w.Focused(), "Item 2");
}

TEST(TouchCarousel, TheCentredItemTurnsSlowlyAndTheOneThatLostTheFocusTurnsBack) {
    Carousel w;
    Engine::Transform& first = w.world->Find("Row/Item 0")->GetTransform();
    w.world->RunSeconds(1.0f, Frame);
    EXPECT_NEAR(Engine::Math::Angle(first.LocalRotation(), Engine::Quat(1, 0, 0, 0)), 20.0f, 1.0f);
    // The row glides one item on in half a second; the first item loses the focus half-way and its 22 degrees
    // are undone in a quarter of a second at 100 degrees a second, while the second one begins to turn.
    w.row->MoveRight();
    w.world->RunSeconds(0.56f, Frame);
    EXPECT_EQ(w.Focused(), "Item 1");
    EXPECT_LT(Engine::Math::Angle(first.LocalRotation(), Engine::Quat(1, 0, 0, 0)), 1e-3f);
    const Engine::Quat second = w.world->Find("Row/Item 1")->GetTransform().LocalRotation();
    EXPECT_NEAR(Engine::Math::Angle(second, Engine::Quat(1, 0, 0, 0)), 20.0f * 0.28f, 1.0f);
}

TEST(TouchCarousel, AFingerThatComesDownOnAWidgetOfTheOlderKitDoesNotDragTheRow) {
    // The older kit's interface root 100 m up at a hundredth of a metre a pixel, with a button's collider on the
    // interface layer 1 m right of the screen's middle (pixel 600).
    Carousel w(R"(, {"name": "UI Root", "position": [0, 100, 0], "scale": [0.01, 0.01, 0.01]},
                   {"name": "Button", "layer": 5, "position": [1, 100, 0],
                    "components": [{"type": "BoxCollider", "size": [0.4, 0.4, 0.1]}]})",
               R"({"type": "UILayerTester", "uiRootTransform": "/UI Root"},)");
    w.Touch(Carousel::At(0, 0, "began", 600) + "," + Carousel::At(0.1f, 0, "moved", 101) + "," +
            Carousel::At(0.2f, 0, "moved", 100) + "," + Carousel::At(0.4f, 0, "ended", 100));
    w.world->RunSeconds(1.0f, Frame);
    EXPECT_NEAR(w.RowX(), 0.0f, 1e-4f) << "the press was the button's";
    // The same drag beginning 2 m (200 pixels) off the button moves the row.
    w.Touch(Carousel::At(0, 0, "began", 800) + "," + Carousel::At(0.1f, 0, "moved", 301) + "," +
            Carousel::At(0.2f, 0, "moved", 300) + "," + Carousel::At(0.4f, 0, "ended", 300));
    w.world->RunSeconds(1.0f, Frame);
    EXPECT_NEAR(w.RowX(), -2.0f, 1e-4f);
}
