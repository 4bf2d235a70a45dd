// How each kind of car feels to drive, measured on a long flat road with the pedal flat down and then fully back:
// top speed, 0-100 km/h, and the braking distance from 100 km/h. The figures are printed as a table and held to
// the ranges that make each kind feel like what it is.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/input/Input.h"
#include "engine/physics/CarController.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace {

struct FeelCase {
    const char* tid;
    float minTop, maxTop;       // km/h
    float min0to100, max0to100;  // s
    float maxBraking;           // m from 100 km/h
};

struct Feel {
    float top = 0.0f, zeroTo100 = -1.0f, braking = -1.0f;
};

Feel Measure(const std::string& tid) {
    auto world = PlayerTests::MakeGameWorld();
    // The road in tiles of the city's size.
    std::string road;
    for (int i = 0; i < 16; ++i)
        road += R"({"name": "Road", "layer": 20, "position": [0, -0.5, )" + std::to_string(i * 250) +
                R"(], "scale": [60, 1, 250], "components": [{"type": "BoxCollider"}]},)";
    TestSupport::BuildScene(*world, R"({"objects": [)" + road + R"(
        {"template": "player", "position": [-10, 0.05, 0]},
        {"template": ")" + tid + R"(", "name": "Car", "position": [0, 0, 0]}]})");
    Engine::GameObject* car = world->Find("Car");
    auto* vehicle = car->GetComponent<App::Vehicles::VehicleComponents>();
    auto* controller = car->GetComponent<Engine::CarController>();
    world->RunSeconds(0.5f, 0.02f);
    PlayerTests::Player(*world)->GetComponent<App::Vehicles::CarDriver>()->RunDirectlySitting(vehicle);
    world->RunSeconds(0.2f, 0.02f);
    Engine::Input& input = world->Slot<Engine::Input>();
    auto pedal = [&](float v) {
        input.BeginFrame();
        input.SetAxis("Vertical", v);
        input.EndFrame();
        world->RunFrames(1, 0.02f);
    };
    Feel f;
    float t = 0.0f, lastGainAt = 0.0f;
    while (t < 60.0f && t - lastGainAt < 2.0f) {
        pedal(1.0f);
        t += 0.02f;
        const float kmh = controller->CurrentSpeed();
        if (f.zeroTo100 < 0.0f && kmh >= 100.0f) f.zeroTo100 = t;
        if (kmh > f.top + 0.2f) {
            f.top = kmh;
            lastGainAt = t;
        }
    }
    Engine::Vec3 from(0.0f);
    bool braking = false;
    for (float b = 0.0f; b < 30.0f && controller->CurrentSpeed() > 3.6f; b += 0.02f) {
        pedal(-1.0f);
        if (!braking && controller->CurrentSpeed() <= 100.0f) {
            braking = true;
            from = car->GetTransform().Position();
        }
    }
    if (braking) f.braking = glm::distance(car->GetTransform().Position(), from);
    return f;
}

}  // namespace

class CarFeel : public ::testing::TestWithParam<FeelCase> {};

TEST_P(CarFeel, TopSpeedAccelerationAndBrakingSuitTheKind) {
    const FeelCase& c = GetParam();
    const Feel f = Measure(c.tid);
    std::printf("| %-15s | top %6.1f km/h | 0-100 %5.1f s | 100-0 %5.1f m |\n", c.tid, f.top, f.zeroTo100, f.braking);
    EXPECT_GE(f.top, c.minTop);
    EXPECT_LE(f.top, c.maxTop);
    EXPECT_GE(f.zeroTo100, c.min0to100);
    EXPECT_LE(f.zeroTo100, c.max0to100);
    EXPECT_GT(f.braking, 20.0f) << "no car stops dead";
    EXPECT_LE(f.braking, c.maxBraking);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CarFeel,
    ::testing::Values(FeelCase{"car_sedan", 160, 166, 6, 8.5f, 45}, FeelCase{"car_supersport", 260, 271, 2.5f, 4.5f, 38},
                      FeelCase{"car_police", 195, 201, 4.5f, 6.5f, 45}, FeelCase{"car_taxi", 155, 161, 6.5f, 9, 45},
                      FeelCase{"car_ambulance", 135, 141, 9, 12, 52}, FeelCase{"car_firetruck", 110, 116, 11, 15, 55}),
    [](const auto& info) { return std::string(info.param.tid); });
