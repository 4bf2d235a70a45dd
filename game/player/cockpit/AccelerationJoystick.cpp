/*
 * Adds the stick up into a lever position that lasts from one physics step to the next.
 */
#include "game/player/cockpit/AccelerationJoystick.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace App::Player {

void AccelerationJoystick::OnEnable() { verticalAxis = 0.0f; }

void AccelerationJoystick::FixedUpdate() {
    // The negated comparison also refuses NaN, which a plain "<= 0" would let through.
    if (!(maxVerticalDeviceAngle > 0.0f)) {
        if (!refusedLogged)
            Engine::Log::Error("AccelerationJoystick on '" + Name() + "': maxVerticalDeviceAngle " +
                               std::to_string(maxVerticalDeviceAngle) + " is not above 0; the lever stays put.");
        refusedLogged = true;
        return;
    }
    const float stick = GetWorld().Slot<Engine::Input>().GetAxis(StickAxis);
    // With the default 10, a stick held at -1 adds 0.1 per step.
    verticalAxis = std::clamp(verticalAxis - stick / maxVerticalDeviceAngle, -1.0f, 1.0f);
}

}  // namespace App::Player
