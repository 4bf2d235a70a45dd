// The camera manager keeps one camera behaviour driving the main camera, whatever order drivers, shops and menu
// buttons ask in, and the menu camera leaves it at the pose it had when the scene was made.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/camera/OrbitCamera.h"
#include "engine/core/Transform.h"
#include "game/GameModule.h"
#include "game/gui/CameraManager.h"
#include "game/gui/ClothesShopCamera.h"
#include "game/gui/GunShopCamera.h"
#include "game/gui/HelicopterCamera.h"
#include "game/gui/RigCamera.h"
#include "game/gui/VehicleCamera.h"
#include "game/vehicles/VehicleComponents.h"
#include "support/TestWorld.h"
#include "tests/game/gui/CameraSupport.h"

using namespace App::Camera;
using Engine::Vec3;

namespace {

// Walks a table of camera requests against one manager and, after each, checks the five
// behaviours, the orbit rig, the reported name and, for the menu, the camera's pose. The steps
// share one world, so each starts from whatever the step before left behind.
TEST(CameraManager, KeepsExactlyOneBehaviourOnOrNoneInTheMenuWithThePoseRestored) {
    auto world = TestSupport::MakeWorld();
    App::RegisterGameTypes();
    world->MakeCurrent();
    // CameraObjects() ends with a comma, so the objects that follow continue the same JSON array
    // and at least one must come after it.
    TestSupport::BuildScene(*world, R"({"objects": [)" + CameraTests::CameraObjects() + R"(
      {"name": "Car", "position": [30, 0, 0], "components": [{"type": "VehicleComponents", "handleTrigger": "Handle"}],
       "children": [{"name": "Handle", "position": [1, 1, 0]}]},
      {"name": "Heli Target", "position": [0, 50, 0]}]})");
    Engine::GameObject* cameraObject = world->Find("Main Camera");
    auto* manager = cameraObject->GetComponent<CameraManager>();
    auto* rig = world->Find("Camera Rig")->GetComponent<Engine::OrbitCamera>();
    auto* car = world->Find("Car")->GetComponent<App::Vehicles::VehicleComponents>();
    Engine::Transform* heli = &world->Find("Heli Target")->GetTransform();
    // The orbit rig is left out of this list because it runs together with RigCamera; counting it
    // would give two for the "rig" steps. It is checked on its own below.
    const Engine::Behaviour* behaviours[] = {
        cameraObject->GetComponent<RigCamera>(), cameraObject->GetComponent<VehicleCamera>(),
        cameraObject->GetComponent<HelicopterCamera>(), cameraObject->GetComponent<GunShopCamera>(),
        cameraObject->GetComponent<ClothesShopCamera>()};

    // The field enabled holds the name EnabledCameraName() must give after run, with "none"
    // meaning that all five behaviours are off.
    struct Step {
        const char* call;
        std::function<void()> run;
        const char* enabled;
    };
    // Order matters here: the repeated rows test asking for the camera already in use, and the
    // rows after "none" test leaving the menu. The lambdas capture by reference, so they must run
    // while the locals above are alive.
    const Step steps[] = {
        {"(the scene's start)", [] {}, "rig"},
        {"SetVehicleCamera", [&] { manager->SetVehicleCamera(car); }, "vehicle"},
        {"SetVehicleCamera again", [&] { manager->SetVehicleCamera(car); }, "vehicle"},
        {"SetHelicopterCamera", [&] { manager->SetHelicopterCamera(heli); }, "helicopter"},
        {"SetGunShopCamera", [&] { manager->SetGunShopCamera(); }, "gunShop"},
        {"SetClothesShopCamera", [&] { manager->SetClothesShopCamera(); }, "clothesShop"},
        {"SetPlayerCamera", [&] { manager->SetPlayerCamera(); }, "rig"},
        {"SetHelicopterCamera", [&] { manager->SetHelicopterCamera(heli); }, "helicopter"},
        {"SetMenuCamera", [&] { manager->SetMenuCamera(); }, "none"},
        {"SetMenuCamera again", [&] { manager->SetMenuCamera(); }, "none"},
        {"SetRigCamera", [&] { manager->SetRigCamera(); }, "rig"},
        // A driver whose vehicle has just gone, and a helicopter without its camera point: nothing breaks.
        {"SetVehicleCamera without a vehicle", [&] { manager->SetVehicleCamera(nullptr); }, "vehicle"},
        {"SetHelicopterCamera without a target", [&] { manager->SetHelicopterCamera(nullptr); }, "helicopter"},
        {"SetPlayerCamera", [&] { manager->SetPlayerCamera(); }, "rig"},
        {"SetMenuCamera", [&] { manager->SetMenuCamera(); }, "none"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.call);
        step.run();
        const std::string expected = step.enabled;
        int on = 0;
        for (const Engine::Behaviour* b : behaviours) on += b->IsEnabled() ? 1 : 0;
        // Counting catches a behaviour left on by the previous switch, which the name alone could
        // miss: a vehicle camera still on beside the helicopter camera would give 2.
        EXPECT_EQ(on, expected == "none" ? 0 : 1);
        EXPECT_EQ(manager->EnabledCameraName(), expected);
        // The run report names it too, with the far clip.
        const nlohmann::json report = CameraManager::Report(*world);
        EXPECT_EQ(report["behaviour"], expected);
        EXPECT_FLOAT_EQ(report["farClip"].get<float>(), 1000.0f);
        // The scene declares the orbit rig disabled, yet the first row expects it on, so the check
        // also covers its being switched on at the start.
        EXPECT_EQ(rig->IsEnabled(), expected == "rig");
        if (expected == "none") {
            // Back at the pose of creation, and nothing moves it from there.
            for (int frame = 0; frame < 2; ++frame) {
                // These are the position and the 15 degree pitch written in CameraObjects(). The
                // first pass checks the pose right after the call, the second after 10 frames of
                // 0.02 s, so a late move by a leftover behaviour shows up.
                EXPECT_LT(CameraTests::Gap(cameraObject->GetTransform().Position(), Vec3(0, 4, -8)), 1e-4f);
                EXPECT_LT(Engine::Math::Angle(cameraObject->GetTransform().Rotation(), Engine::Math::Euler(15, 0, 0)),
                          0.01f);
                world->RunFrames(10, 0.02f);
            }
        } else {
            // Let the behaviour take the camera somewhere else before the next switch.
            world->RunFrames(10, 0.02f);
        }
    }
}

}  // namespace

namespace {

// RigCamera is enabled in the scene's JSON and nothing here calls the manager, so "none" can only
// come about through the scene's own components.
TEST(MenuCameraAdjust, TheMenuSceneStartsWithNoBehaviourDrivingTheCamera) {
    auto world = TestSupport::MakeWorld();
    App::RegisterGameTypes();
    world->MakeCurrent();
    TestSupport::BuildScene(*world, R"({"objects": [)" + CameraTests::CameraObjects() + R"(
      {"name": "Menu", "components": [{"type": "MenuCameraAdjust"}]}]})");
    Engine::GameObject* cameraObject = world->Find("Main Camera");
    // Runs 0.2 s before checking, so a rig that was still driving would have had time to pull the
    // camera off its starting position.
    world->RunFrames(10, 0.02f);
    EXPECT_EQ(cameraObject->GetComponent<CameraManager>()->EnabledCameraName(), "none");
    EXPECT_FALSE(world->Find("Camera Rig")->GetComponent<Engine::OrbitCamera>()->IsEnabled());
    EXPECT_LT(CameraTests::Gap(cameraObject->GetTransform().Position(), Vec3(0, 4, -8)), 1e-4f);
}

}  // namespace
