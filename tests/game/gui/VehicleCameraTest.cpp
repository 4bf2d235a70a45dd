// The vehicle chase camera and the helicopter camera, following what they are given on a real physics world.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/GameModule.h"
#include "game/gui/CameraManager.h"
#include "game/gui/VehicleCamera.h"
#include "game/vehicles/VehicleComponents.h"
#include "support/TestWorld.h"
#include "tests/game/gui/CameraSupport.h"

using namespace App::Camera;
using Engine::Vec3;

namespace {

constexpr float Frame = 0.02f;  // one physics step a frame

struct Chase {
    std::unique_ptr<Engine::World> world;
    CameraManager* manager = nullptr;
    VehicleCamera* camera = nullptr;
    Engine::Transform* cameraTransform = nullptr;
    Engine::Transform* car = nullptr;
    App::Vehicles::VehicleComponents* components = nullptr;

    // A car framed 6 m behind, 1.5 m up, 10 degrees down, with two fixed views; `extra` adds objects (with a comma).
    explicit Chase(const std::string& extra = "", int lineOfSightMask = 1 << 13) {
        world = TestSupport::MakeWorld();
        App::RegisterGameTypes();
        world->MakeCurrent();
        TestSupport::BuildScene(
            *world, R"({"objects": [)" +
                        CameraTests::CameraObjects(R"(, "lineOfSightMask": )" + std::to_string(lineOfSightMask)) +
                        extra + R"(
          {"name": "Car", "components": [{"type": "VehicleComponents", "vehicleType": 0, "handleTrigger": "Body/Handle",
             "cameraViewSetting": {"distance": 6, "height": 1.5, "angle": 10,
                                   "cameraViews": ["/Car/Hood", "/Car/Roof"]}}],
           "children": [{"name": "Body", "children": [{"name": "Handle", "position": [-1, 1, 0]}]},
                        {"name": "Hood", "position": [0, 1.2, 1.5]},
                        {"name": "Roof", "position": [0, 3, -1], "rotation": [30, 0, 0]}]}]})");
        manager = world->Find("Main Camera")->GetComponent<CameraManager>();
        camera = world->Find("Main Camera")->GetComponent<VehicleCamera>();
        cameraTransform = &world->Find("Main Camera")->GetTransform();
        car = &world->Find("Car")->GetTransform();
        components = world->Find("Car")->GetComponent<App::Vehicles::VehicleComponents>();
    }
    // Where the chase puts the camera once its angles have settled on the car's.
    Vec3 Settled(float distance = 6.0f) const {
        return car->Position() + Vec3(0, 1.5f, 0) +
               Engine::Math::Euler(car->EulerAngles().x + 10.0f, car->EulerAngles().y, 0.0f) * Vec3(0, 0, -1) * distance;
    }
    void PressCameraKey() {
        auto& input = world->Slot<Engine::Input>();
        input.BeginFrame();
        input.SetKey("c", true);
        input.EndFrame();
        world->RunFrames(1, Frame);
        input.BeginFrame();
        input.SetKey("c", false);
        input.EndFrame();
        world->RunFrames(1, Frame);
    }
};

TEST(VehicleCamera, ChasesTheCarAtItsDistanceAndHeightAndSwingsBehindItWhenItTurns) {
    Chase c;
    c.manager->SetVehicleCamera(c.components);
    // The car's framing replaces what the camera had; the chased object is the car's root, not its handle.
    EXPECT_EQ(c.camera->target.Get(), c.car);
    EXPECT_FLOAT_EQ(c.camera->distance, 6.0f);
    c.world->RunSeconds(3.0f, Frame);
    EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), c.Settled()), 0.01f);

    // Driving on: the camera keeps its place behind the car, step by step.
    for (int i = 1; i <= 5; ++i) {
        c.car->SetPosition(Vec3(0, 0, 4.0f * static_cast<float>(i)));
        c.world->RunFrames(1, Frame);
        EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), c.Settled()), 0.01f) << i;
    }

    // A turn to the east: the camera swings round on its spring, not at once, and ends up west of the car.
    c.car->SetRotation(Engine::Math::Euler(0, 90, 0));
    c.world->RunFrames(5, Frame);
    EXPECT_GT(CameraTests::Gap(c.cameraTransform->Position(), c.Settled()), 1.0f);
    c.world->RunSeconds(3.0f, Frame);
    EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), c.Settled()), 0.01f);
    EXPECT_LT(c.cameraTransform->Position().x, c.car->Position().x - 5.0f);
}

TEST(VehicleCamera, AWallBetweenCarAndCameraPullsTheCameraInToIt) {
    // A building front 3 m behind the car, on the Climbable layer the camera's sight is tested against.
    const std::string wall = R"({"name": "Wall", "layer": 13, "position": [0, 5, -3.5], "scale": [40, 10, 1],
                                  "components": [{"type": "BoxCollider"}]},)";
    struct Case {
        const char* name;
        int mask;
        float distance;
    };
    const float toWall = 3.0f / std::cos(10.0f * Engine::Math::Deg2Rad);
    for (const Case& k : {Case{"the wall is in the sight mask", 1 << 13, toWall},
                          Case{"the wall is not in the sight mask", 1 << 20, 6.0f}}) {
        SCOPED_TRACE(k.name);
        Chase c(wall, k.mask);
        c.manager->SetVehicleCamera(c.components);
        c.world->RunSeconds(3.0f, Frame);
        EXPECT_NEAR(c.camera->CameraDistance(), k.distance, 0.01f);
        EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), c.Settled(k.distance)), 0.01f);
    }
}

TEST(VehicleCamera, TheCameraKeyCyclesTheFixedViewsAndBicyclesStayOnTheChase) {
    Chase c;
    c.manager->SetVehicleCamera(c.components);
    c.world->RunSeconds(1.0f, Frame);
    const Vec3 hood = c.world->Find("Car/Hood")->GetTransform().Position();
    const Vec3 roof = c.world->Find("Car/Roof")->GetTransform().Position();
    c.PressCameraKey();
    EXPECT_EQ(c.camera->Switch, 1);
    EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), hood), 1e-4f);
    c.PressCameraKey();
    EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), roof), 1e-4f);
    // It turns to the view's own rotation over a few frames.
    c.world->RunSeconds(2.0f, Frame);
    EXPECT_LT(Engine::Math::Angle(c.cameraTransform->Rotation(), Engine::Math::Euler(30, 0, 0)), 0.5f);
    c.PressCameraKey();
    EXPECT_EQ(c.camera->Switch, 0);
    c.world->RunSeconds(3.0f, Frame);
    EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), c.Settled()), 0.01f);

    // Getting on a bicycle from a fixed view: the chase, whatever the key says, and with a level pitch.
    c.PressCameraKey();
    EXPECT_EQ(c.camera->Switch, 1);
    c.components->type = App::Vehicles::VehicleType::Bicycle;
    c.manager->SetVehicleCamera(c.components);
    c.car->SetRotation(Engine::Math::Euler(-20, 0, 0));  // uphill
    c.PressCameraKey();
    c.world->RunSeconds(3.0f, Frame);
    EXPECT_EQ(c.camera->Switch, 0);
    const Vec3 expected =
        c.car->Position() + Vec3(0, 1.5f, 0) + Engine::Math::Euler(10, 0, 0) * Vec3(0, 0, -1) * 6.0f;
    EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), expected), 0.01f);
}

TEST(VehicleCamera, AVehicleWithACameraPointHasTheCameraGlideOntoIt) {
    Chase c(R"({"name": "Camera Point", "position": [2, 3, -7], "rotation": [10, 20, 0]},)");
    c.components->cameraTarget.Reset(&c.world->Find("Camera Point")->GetTransform());
    c.manager->SetVehicleCamera(c.components);
    const Vec3 start = c.cameraTransform->Position();
    const Vec3 point(2, 3, -7);
    // 17 per second of step: a third of the way (0.34) each 0.02 s step.
    c.world->RunFrames(3, Frame);
    const Vec3 expected = point + (start - point) * std::pow(1.0f - 0.34f, 3.0f);
    EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), expected), 1e-3f);
    c.world->RunSeconds(1.0f, Frame);
    EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), point), 1e-3f);
    EXPECT_LT(Engine::Math::Angle(c.cameraTransform->Rotation(), Engine::Math::Euler(10, 20, 0)), 0.1f);
}

TEST(HelicopterCamera, FollowsItsCameraPointAsTheHelicopterFlies) {
    Chase c(R"({"name": "Heli", "position": [10, 20, 30], "rotation": [0, 90, 0],
                 "children": [{"name": "Camera Point", "position": [0, 2, -8]}]},)");
    Engine::Transform& heli = c.world->Find("Heli")->GetTransform();
    Engine::Transform& point = c.world->Find("Heli/Camera Point")->GetTransform();
    c.manager->SetHelicopterCamera(&point);
    const Vec3 start = c.cameraTransform->Position();
    // 10 per second of step: a fifth of the way each 0.02 s step.
    c.world->RunFrames(4, Frame);
    const Vec3 expected = point.Position() + (start - point.Position()) * std::pow(0.8f, 4.0f);
    EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), expected), 1e-3f);
    c.world->RunSeconds(2.0f, Frame);
    EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), point.Position()), 1e-3f);
    EXPECT_LT(Engine::Math::Angle(c.cameraTransform->Forward(), Vec3(1, 0, 0)), 0.1f);
    // Flying on north: it comes along.
    heli.SetPosition(Vec3(10, 25, 80));
    c.world->RunSeconds(2.0f, Frame);
    EXPECT_LT(CameraTests::Gap(c.cameraTransform->Position(), point.Position()), 1e-3f);
}

}  // namespace
