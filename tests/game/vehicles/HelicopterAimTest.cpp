// The police helicopter's gun mount turns toward the player but never past its limits in the helicopter's frame:
// 30 degrees to either side, 30 up, 45 down.
#include <gtest/gtest.h>

#include <cmath>

#include "game/vehicles/enemy/HelicopterAim.h"

using App::Vehicles::HelicopterAim;

namespace {

// Expected angles are in degrees from 0 to 360, with pitch growing downward and yaw to the right:
// 25 up is 335, 20 left is 340.
struct AimCase {
    const char* name;
    Engine::Vec3 direction;
    float pitch;
    float yaw;
};

// Positive degrees tip the direction down, hence the minus on y. Pitched(20) is about (0, -0.34,
// 0.94).
Engine::Vec3 Pitched(float degrees) {
    const float r = glm::radians(degrees);
    return Engine::Vec3(0.0f, -std::sin(r), std::cos(r));
}

// Positive degrees turn from +z toward +x, the right-hand side.
Engine::Vec3 Turned(float degrees) {
    const float r = glm::radians(degrees);
    return Engine::Vec3(std::sin(r), 0.0f, std::cos(r));
}

// The shorter way round the circle. 359.98 against 0 gives 0.02, where a plain difference would
// fail a correct angle.
float AngleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::fmin(d, 360.0f - d);
}

}  // namespace

TEST(HelicopterAim, TurnsTowardTheDirectionWithinItsLimits) {
    const AimCase cases[] = {
        {"ahead", {0, 0, 1}, 0, 0},
        {"20 down", Pitched(20), 20, 0},
        {"44 down", Pitched(44), 44, 0},
        {"60 down stops at 45", Pitched(60), 45, 0},
        {"straight down stops at 45", {0, -1, 0.001f}, 45, 0},
        {"25 up", Pitched(-25), 335, 0},
        {"70 up stops at 30", Pitched(-70), 330, 0},
        {"20 right", Turned(20), 0, 20},
        {"90 right stops at 30", Turned(90), 0, 30},
        {"20 left", Turned(-20), 0, 340},
        {"90 left stops at 30", Turned(-90), 0, 330},
        {"behind and below stops at both", Engine::Vec3(0.3f, -2.0f, -1.0f), 45, 30},
    };
    // In the last case the direction points backward, and its small positive x decides that yaw
    // stops at the right limit, 30 and not 330.
    for (const AimCase& c : cases) {
        const Engine::Vec3 angles = HelicopterAim::ClampedAngles(c.direction);
        EXPECT_LT(AngleGap(angles.x, c.pitch), 0.05f) << c.name << ": pitch " << angles.x;
        EXPECT_LT(AngleGap(angles.y, c.yaw), 0.05f) << c.name << ": yaw " << angles.y;
    }
}
