// The camera options: sensitivities through the save tree, the view distance under "Sight", and both read back by
// the next scene; the view distance never clips the world away.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISlider.h"
#include "game/economy/SaveEntities.h"
#include "game/economy/SettingsSaveEntity.h"
#include "game/gui/PlayerCamera.h"
#include "game/gui/RigInputSource.h"
#include "tests/game/SaveTestSupport.h"

using App::Camera::PlayerCamera;

namespace {

constexpr const char* OptionsScene = R"({"objects": [
  {"name": "Services", "components": [{"type": "SaveEntities"}]},
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "farClipPlane": 600},
     {"type": "RigInputSource", "horizontalAxis": "Mouse X", "verticalAxis": "Mouse Y"}]},
  {"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "Options", "components": [{"type": "RectTransform"},
       {"type": "PlayerCamera", "SensitivityAxisX": "X", "SensitivityAxisY": "Y", "sightofviewSlider": "Sight",
        "visibleMouseCursor": false}],
     "children": [{"name": "X", "components": [{"type": "RectTransform"}, {"type": "UISlider"}]},
                  {"name": "Y", "components": [{"type": "RectTransform"}, {"type": "UISlider"}]},
                  {"name": "Sight", "components": [{"type": "RectTransform"}, {"type": "UISlider"}]}]}]}]})";

// The options screen of one scene, on the store of `saves`.
struct Options {
    std::unique_ptr<Engine::World> world;
    Engine::UISlider* x = nullptr;
    Engine::UISlider* y = nullptr;
    Engine::UISlider* sight = nullptr;
    Engine::Camera* camera = nullptr;
    PlayerCamera* options = nullptr;

    explicit Options(GameTests::StoreWorld& saves) {
        world = TestSupport::MakeWorld();
        App::GameStore::Set(*world, saves.store.get());
        world->MakeCurrent();
        TestSupport::BuildScene(*world, OptionsScene);
        x = world->Find("UI/Options/X")->GetComponent<Engine::UISlider>();
        y = world->Find("UI/Options/Y")->GetComponent<Engine::UISlider>();
        sight = world->Find("UI/Options/Sight")->GetComponent<Engine::UISlider>();
        camera = world->Find("Main Camera")->GetComponent<Engine::Camera>();
        options = world->Find("UI/Options")->GetComponent<PlayerCamera>();
        world->RunFrames(1, 0.02f);
    }
    // The camera turn the rig reads for a whole pointer unit.
    float ViewX() {
        world->Slot<Engine::Input>().SetMovementAxis("Mouse X", 1.0f);
        world->Slot<Engine::Input>().EndFrame();
        return world->Find("Main Camera")->GetComponent<App::Camera::RigInputSource>()->ViewX();
    }
};

TEST(PlayerCamera, SensitivityAndViewDistancePersistAndTheViewDistanceHasAFloor) {
    GameTests::StoreWorld saves;
    {
        Options o(saves);
        // A fresh device: default sensitivities, the whole view distance.
        EXPECT_FLOAT_EQ(o.x->Value(), 0.38f);
        EXPECT_FLOAT_EQ(o.y->Value(), 0.38f);
        EXPECT_FLOAT_EQ(o.sight->Value(), 1.0f);
        EXPECT_FLOAT_EQ(o.camera->FarClipPlane(), 500.0f);
        EXPECT_FALSE(o.world->Slot<Engine::Input>().CursorVisible());

        o.x->SetValueAndNotify(0.8f);
        o.y->SetValueAndNotify(0.5f);
        EXPECT_FLOAT_EQ(o.options->xSpeed, 320.0f);
        EXPECT_FLOAT_EQ(o.options->ySpeed, 200.0f);
        // The rig turns faster at once.
        EXPECT_FLOAT_EQ(o.ViewX(), 0.8f);
        o.sight->SetValueAndNotify(0.6f);
        EXPECT_FLOAT_EQ(o.camera->FarClipPlane(), 300.0f);
        // Pulled below the floor: back to 0.1, which is what the camera and the store get.
        o.sight->SetValueAndNotify(0.0f);
        EXPECT_FLOAT_EQ(o.sight->Value(), 0.1f);
        EXPECT_FLOAT_EQ(o.camera->FarClipPlane(), 50.0f);
        o.sight->SetValueAndNotify(0.25f);
        // A sensitivity pulled below 0.15 snaps back and nothing is stored.
        o.y->SetValueAndNotify(0.1f);
        EXPECT_FLOAT_EQ(o.y->Value(), 0.15f);
        EXPECT_FLOAT_EQ(o.options->ySpeed, 200.0f);
        o.x->SetValueAndNotify(0.05f);
        EXPECT_FLOAT_EQ(o.x->Value(), 0.15f);
    }
    {
        // The next scene reads all of it back.
        Options o(saves);
        EXPECT_FLOAT_EQ(o.x->Value(), 0.8f);
        EXPECT_FLOAT_EQ(o.y->Value(), 0.5f);
        EXPECT_FLOAT_EQ(o.options->xSpeed, 320.0f);
        EXPECT_FLOAT_EQ(o.ViewX(), 0.8f);
        EXPECT_FLOAT_EQ(o.sight->Value(), 0.25f);
        EXPECT_FLOAT_EQ(o.camera->FarClipPlane(), 125.0f);
        o.sight->SetValueAndNotify(0.0f);
    }
    {
        Options o(saves);
        EXPECT_FLOAT_EQ(o.sight->Value(), 0.1f);
        EXPECT_FLOAT_EQ(o.camera->FarClipPlane(), 50.0f);
    }
}

TEST(PlayerCamera, AStoredViewDistanceOutsideTheSlidersRangeIsRefusedForTheWholeDistance) {
    struct Case {
        float stored;
        float sight;
    };
    for (const Case& k : {Case{0.5f, 0.5f}, Case{0.1f, 0.1f}, Case{0.0f, 1.0f}, Case{-3.0f, 1.0f}, Case{40.0f, 1.0f},
                          Case{std::nanf(""), 1.0f}}) {
        SCOPED_TRACE(k.stored);
        GameTests::StoreWorld saves;
        saves.store->SetFloat("Sight", k.stored);
        Engine::LogCapture log;
        Options o(saves);
        EXPECT_FLOAT_EQ(o.camera->FarClipPlane(), k.sight * 500.0f);
        EXPECT_EQ(log.CountContaining("Saved Sight"), k.sight == k.stored ? 0 : 1);
    }
}

}  // namespace
