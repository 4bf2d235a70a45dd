#pragma once
// A flat ground with the player and a sedan parked beside it, door towards the player, for the driver tests.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace VehicleTests {

constexpr float Frame = 1.0f / 60.0f;

// The sedan at (3, 0, 0) facing +z: its driver's handle is 0.6 m left of its left side, near x = 1.5.
inline std::string ParkedSedan(const std::string& name = "Sedan", float x = 3.0f, float z = 0.0f) {
    return R"(, {"template": "car_sedan", "name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", 0, " +
           std::to_string(z) + "]}";
}

struct CarWorld {
    explicit CarWorld(const std::string& extra = "") {
        world = PlayerTests::FlatGroundWithPlayer(ParkedSedan() + extra);
        player = PlayerTests::Player(*world);
        car = world->Find("Sedan");
        vehicle = car ? car->GetComponent<App::Vehicles::VehicleComponents>() : nullptr;
        driver = player ? player->GetComponent<App::Vehicles::CarDriver>() : nullptr;
    }
    void Run(float seconds) { world->RunSeconds(seconds, Frame); }
    // Runs until the condition holds, at most `seconds`; true when it did.
    template <class F>
    bool RunUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += Frame) {
            if (done()) return true;
            world->RunFrames(1, Frame);
        }
        return done();
    }
    void Press(const std::string& button) {
        Engine::Input& input = world->Slot<Engine::Input>();
        input.BeginFrame();
        input.SetButton(button, true);
        input.EndFrame();
        world->RunFrames(1, Frame);
        input.BeginFrame();
        input.SetButton(button, false);
        input.EndFrame();
    }
    // The player standing on the driver's handle, facing the car.
    void StandAtHandle() {
        Engine::Transform* handle = vehicle->handleTrigger.Get();
        player->GetTransform().SetPositionAndRotation(handle->Position() + Engine::Vec3(0.0f, 0.05f, 0.0f),
                                                      handle->Rotation());
    }
    App::Player::PlayerAnimatorHandler& Animator(Engine::GameObject* who) {
        return *who->GetComponent<App::Player::PlayerAnimatorHandler>();
    }
    App::Vehicles::VehicleStatus Status() const { return vehicle->aiVehicle->vehicleStatus; }

    std::unique_ptr<Engine::World> world;
    Engine::GameObject* player = nullptr;
    Engine::GameObject* car = nullptr;
    App::Vehicles::VehicleComponents* vehicle = nullptr;
    App::Vehicles::CarDriver* driver = nullptr;
};

}  // namespace VehicleTests
