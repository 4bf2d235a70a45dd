// The maps: the mini-map's view follows the player and turns with the main camera's yaw, the player icon turns
// as the player faces, a target beyond the view's reach gets the edge arrow pointing towards it; the big map opens
// centred on the player, drags under the finger within its reach, and zooms between its closest and widest sizes,
// the drag blocked while a zoom is held (and still blocked at the closest size until the finger is lifted).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/GameModule.h"
#include "game/gui/map/MiniMap.h"
#include "game/gui/map/MoveMap.h"
#include "tests/engine/ui/UiTestScene.h"

using App::GUI::MiniMap;
using App::GUI::MoveMap;
using App::GUI::TargetCursorType;
using Engine::Vec3;

namespace {

// The map plane 400 m up; the mini-map reaching 100 m; the big map camera 450 m up, its widget filling the 800 x 600
// screen with the two zoom buttons in its top corners; the player 10 m east and 5 m south of the centre.
constexpr const char* MapScene = R"([
  {"name": "Main Camera", "tag": "MainCamera", "rotation": [20, 30, 0], "components": [{"type": "Camera"}]},
  {"name": "Hero", "tag": "Player", "position": [10, 0, -5], "rotation": [0, 45, 0]},
  {"name": "Map Plane", "position": [0, 400, 0], "children": [
    {"name": "Taxi", "layer": 17, "position": [0, 2, 0]}, {"name": "Fire", "layer": 17, "position": [0, 1, 0]},
    {"name": "Ambulance", "layer": 17, "position": [0, 3, 0]}]},
  {"name": "Mini Map View", "components": [{"type": "Camera", "orthographic": true, "orthographicSize": -100}]},
  {"name": "Big Map View", "position": [0, 450, 0], "rotation": [90, 180, 0],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": -400}]},
  {"name": "Mini Map", "components": [{"type": "MiniMap", "miniMapCamera": "/Mini Map View",
     "playerIconTemplate": "map_player_icon", "mapPlaneTransform": "/Map Plane", "miniMapViewTransform": "/Mini Map View",
     "targetCursor": "/UI/Arrow", "taxiTargetIcon": "/Map Plane/Taxi", "fireTargetIcon": "/Map Plane/Fire",
     "ambulanceTargetIcon": "/Map Plane/Ambulance"}]},
  {"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "Arrow", "components": [{"type": "RectTransform", "sizeDelta": [20, 20]}, {"type": "Image"}]},
    {"name": "Big Map", "active": false, "components": [{"type": "RawImage", "camera": "/Big Map View"},
       {"type": "MoveMap", "bigMapView": "/Big Map View", "miniMap": "/Mini Map", "dragReach": 200}],
     "children": [
       {"name": "Zoom In", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
          "pivot": [1, 1], "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "ZoomMapButton", "positive": true, "moveMap": ".."}]},
       {"name": "Zoom Out", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
          "pivot": [0, 1], "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "ZoomMapButton", "moveMap": ".."}]}]}]}
])";

struct Maps : UiTest::Scene {
    Maps() {
        App::RegisterGameTypes();
        Build(MapScene);
        Run(1);
        mini = Get<MiniMap>("Mini Map");
    }
    Engine::Transform& T(const char* path) { return Find(path)->GetTransform(); }
    float Yaw(const Engine::Transform& t) { return Engine::Math::Yaw(t.Rotation()); }
    Engine::Camera& Big() { return *Get<Engine::Camera>("Big Map View"); }
    Vec3 BigAt() { return Big().GetTransform().Position(); }
    // Runs frames until the real clock (the one the script plays on) has reached t.
    void Until(double t) {
        while (world->GetTime().UnscaledTime() < t - 1e-6) Run(1);
    }
    MiniMap* mini = nullptr;
};

}  // namespace

TEST(MapTest, TheMiniMapFollowsThePlayerTurnsWithTheViewAndPointsAtATargetBeyondItsReach) {
    Maps m;
    ASSERT_NE(m.mini, nullptr);
    const Engine::Transform& view = m.T("Mini Map View");
    EXPECT_LT(Engine::Math::Distance(view.Position(), Vec3(10, 410, -5)), 1e-3f);
    EXPECT_NEAR(m.Yaw(view), 210.0f, 1e-2f);  // the camera's 30 and a half turn, undone by the negative size
    EXPECT_NEAR(view.EulerAngles().x, 90.0f, 1e-2f);
    const Engine::Transform* icon = m.mini->PlayerIconTransform();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetGameObject().Layer(), 17);
    EXPECT_LT(Engine::Math::Distance(icon->Position(), Vec3(10, 405, -5)), 1e-3f);
    EXPECT_NEAR(m.Yaw(*icon), 45.0f, 1e-2f);
    EXPECT_EQ(m.Find("UI/Arrow"), nullptr);  // no target: no arrow, no icon
    EXPECT_FALSE(m.mini->HasTarget());

    // The view turns, the player walks and turns: the mini-map follows.
    m.T("Main Camera").SetEulerAngles(Vec3(20, 300, 0));
    m.T("Hero").SetPositionAndRotation(Vec3(10, 0, 0), Engine::Math::Euler(0, 200, 0));
    m.Run(1);
    EXPECT_NEAR(m.Yaw(view), 120.0f, 1e-2f);
    EXPECT_NEAR(m.Yaw(*icon), 200.0f, 1e-2f);
    EXPECT_LT(Engine::Math::Distance(view.Position(), Vec3(10, 410, 0)), 1e-3f);

    // A fire 100 m ahead of a camera looking north: beyond the reach of 100 (105 > 100), the arrow points up.
    m.T("Main Camera").SetEulerAngles(Vec3(20, 0, 0));
    m.mini->ActivateTargetCursor(Vec3(10, 0, 100), TargetCursorType::Fire);
    m.Run(1);
    ASSERT_TRUE(m.mini->HasTarget());
    EXPECT_NE(m.Find("Map Plane/Fire"), nullptr);
    EXPECT_EQ(m.Find("Map Plane/Taxi"), nullptr);
    EXPECT_LT(Engine::Math::Distance(m.T("Map Plane/Fire").Position(), Vec3(10, 401, 100)), 1e-3f);  // its own height
    EXPECT_TRUE(m.mini->ArrowShown());
    EXPECT_NEAR(m.mini->ArrowAngle(), 0.0f, 1e-2f);
    struct Case {
        Vec3 target;
        float cameraYaw;
        bool arrow;
        float angle;
    } cases[] = {
        {{10, 0, 95}, 0, false, 0},      // 95 m: within reach
        {{10, 0, 100}, 180, true, 180},  // straight behind
        {{110, 0, 0}, 0, true, -90},     // to the right of the view: turned clockwise
        {{-90, 0, 0}, 0, true, 90},      // to the left
        {{110, 0, 0}, 90, true, 0},      // the view turned towards it
    };
    for (const Case& c : cases) {
        m.T("Main Camera").SetEulerAngles(Vec3(20, c.cameraYaw, 0));
        m.mini->ActivateTargetCursor(c.target, TargetCursorType::Taxi);
        m.Run(1);
        SCOPED_TRACE(c.target.x);
        EXPECT_EQ(m.mini->ArrowShown(), c.arrow);
        if (c.arrow) {
            EXPECT_NEAR(Engine::Math::DeltaAngle(m.mini->ArrowAngle(), c.angle), 0.0f, 1e-2f) << m.mini->ArrowAngle();
        }
    }
    EXPECT_NE(m.Find("Map Plane/Taxi"), nullptr);
    EXPECT_EQ(m.Find("Map Plane/Fire"), nullptr);  // one target at a time
    m.mini->DeactivateTargetCursor();
    m.Run(1);
    EXPECT_FALSE(m.mini->HasTarget());
    EXPECT_FALSE(m.mini->ArrowShown());
}

TEST(MapTest, TheBigMapOpensOnThePlayerDragsWithinItsReachAndZoomsBetweenItsBounds) {
    Maps m;
    m.Find("UI")->GetTransform().Find("Big Map")->GetGameObject().SetActive(true);
    m.world->GetTime().SetTimeScale(0.001f);  // as the map panel has it
    m.Run(1);
    EXPECT_LT(Engine::Math::Distance(m.BigAt(), Vec3(10, 450, -5)), 1e-3f);

    // A finger drags 40 px to the right and 20 px up: the camera goes 100 m west and 50 m south.
    m.Script(R"([{"t": 0.05, "touch": {"id": 0, "phase": "began", "x": 400, "y": 300}},
                 {"t": 0.09, "touch": {"id": 0, "phase": "moved", "x": 440, "y": 320}},
                 {"t": 0.13, "touch": {"id": 0, "phase": "ended"}},
                 {"t": 0.2, "touch": {"id": 1, "phase": "began", "x": 400, "y": 300}},
                 {"t": 0.24, "touch": {"id": 1, "phase": "moved", "x": 0, "y": 0}},
                 {"t": 0.28, "touch": {"id": 1, "phase": "ended"}}])");
    m.Until(0.16);
    EXPECT_LT(Engine::Math::Distance(m.BigAt(), Vec3(-90, 450, -55)), 1e-2f) << m.BigAt().x << " " << m.BigAt().z;
    // A long drag stops at the reach, 200 m from where the camera stood.
    m.Until(0.3);
    EXPECT_LT(Engine::Math::Distance(m.BigAt(), Vec3(200, 450, 200)), 1e-2f) << m.BigAt().x << " " << m.BigAt().z;

    // The zoom-in button held: 5 size units a frame (0.02 s of real time at the map's time scale) up to -80.
    m.Script(R"([{"t": 0.5, "touch": {"id": 2, "phase": "began", "x": 750, "y": 550}},
                 {"t": 2.2, "touch": {"id": 3, "phase": "began", "x": 400, "y": 300}},
                 {"t": 2.24, "touch": {"id": 3, "phase": "moved", "x": 300, "y": 300}},
                 {"t": 2.28, "touch": {"id": 3, "phase": "ended"}},
                 {"t": 2.4, "touch": {"id": 2, "phase": "ended"}},
                 {"t": 2.5, "touch": {"id": 4, "phase": "began", "x": 400, "y": 300}},
                 {"t": 2.54, "touch": {"id": 4, "phase": "moved", "x": 480, "y": 300}},
                 {"t": 2.58, "touch": {"id": 4, "phase": "ended"}}])");
    m.Until(1.2);
    const float climbing = m.Big().OrthographicSize();
    EXPECT_GT(climbing, -400.0f);
    EXPECT_LT(climbing, -80.0f);
    m.Until(2.1);  // past the closest size: it stops there
    EXPECT_FLOAT_EQ(m.Big().OrthographicSize(), -80.0f);
    const Vec3 before = m.BigAt();
    m.Until(2.35);  // another finger drags while the zoom-in is still held at its bound: nothing moves
    EXPECT_LT(Engine::Math::Distance(m.BigAt(), before), 1e-3f);
    m.Until(2.7);  // lifted: the next drag moves the map again
    EXPECT_LT(Engine::Math::Distance(m.BigAt(), before - Vec3(200, 0, 0)), 1e-2f) << m.BigAt().x;

    // The zoom-out button held to the widest size; there the drag is free again while it is still held.
    m.Script(R"([{"t": 3.0, "touch": {"id": 5, "phase": "began", "x": 50, "y": 550}},
                 {"t": 7.0, "touch": {"id": 6, "phase": "began", "x": 400, "y": 300}},
                 {"t": 7.04, "touch": {"id": 6, "phase": "moved", "x": 440, "y": 300}},
                 {"t": 7.08, "touch": {"id": 6, "phase": "ended"}},
                 {"t": 7.2, "touch": {"id": 5, "phase": "ended"}}])");
    const Vec3 wide = m.BigAt();
    m.Until(3.5);
    EXPECT_LT(m.Big().OrthographicSize(), -80.0f);
    m.Until(7.3);
    EXPECT_FLOAT_EQ(m.Big().OrthographicSize(), -1000.0f);
    EXPECT_LT(Engine::Math::Distance(m.BigAt(), wide - Vec3(100, 0, 0)), 1e-2f) << m.BigAt().x;
}

// Without a finger: the arrow keys (or the stick) move the open map at half its height a real second, the zoom
// controls held and the wheel zoom it within its bounds, all in the map's own input context.
TEST(MapTest, TheKeysTheStickAndTheWheelMoveAndZoomTheOpenMapWithinItsBounds) {
    Maps m;
    Engine::GameObject& big = m.Find("UI")->GetTransform().Find("Big Map")->GetGameObject();
    big.SetActive(true);
    m.world->GetTime().SetTimeScale(0.001f);
    m.Run(1);
    EXPECT_TRUE(m.world->Slot<Engine::Input>().ContextActive(MoveMap::Context));
    const Vec3 opened = m.BigAt();
    const double t0 = m.world->GetTime().UnscaledTime();
    auto at = [&](double dt) { return std::to_string(t0 + dt); };
    // Right for 0.5 s at size -400: 200 m a second, 100 m east; then up for 0.25 s: 50 m north.
    m.Script(R"([{"t": )" + at(0.0) + R"(, "hold": "Horizontal", "value": 1}, {"t": )" + at(0.5) +
             R"(, "release": "Horizontal"}, {"t": )" + at(0.6) + R"(, "hold": "Vertical", "value": 1}, {"t": )" +
             at(0.85) + R"(, "release": "Vertical"}])");
    m.Until(t0 + 0.95);
    EXPECT_NEAR(m.BigAt().x, opened.x + 100.0f, 5.0f);
    EXPECT_NEAR(m.BigAt().z, opened.z + 50.0f, 5.0f);

    // The zoom-in control held for 0.4 s: 100 size units closer; a wheel notch out: 50 units wider.
    const double t1 = m.world->GetTime().UnscaledTime();
    auto at1 = [&](double dt) { return std::to_string(t1 + dt); };
    m.Script(R"([{"t": )" + at1(0.0) + R"(, "hold": "MapZoomIn"}, {"t": )" + at1(0.4) +
             R"(, "release": "MapZoomIn"}, {"t": )" + at1(0.5) + R"(, "axis": "Mouse ScrollWheel", "value": -0.1},
                 {"t": )" + at1(0.52) + R"(, "axis": "Mouse ScrollWheel", "value": 0}])");
    m.Until(t1 + 0.45);
    EXPECT_NEAR(m.Big().OrthographicSize(), -300.0f, 6.0f);
    m.Until(t1 + 0.6);
    EXPECT_NEAR(m.Big().OrthographicSize(), -350.0f, 6.0f);
    // Held far past the closest size: it stops there.
    const double t2 = m.world->GetTime().UnscaledTime();
    m.Script(R"([{"t": )" + std::to_string(t2) + R"(, "hold": "MapZoomIn"}])");
    m.Until(t2 + 2.0);
    EXPECT_FLOAT_EQ(m.Big().OrthographicSize(), MoveMap::MinZoomIn);

    big.SetActive(false);
    EXPECT_FALSE(m.world->Slot<Engine::Input>().ContextActive(MoveMap::Context));
}
