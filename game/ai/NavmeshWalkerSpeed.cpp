/*
 * Maps a walker's pace to its input magnitude and its name through two parallel switches, so a new
 * pace needs a case in both.
 */
#include "game/ai/NavmeshWalkerSpeed.h"

namespace App::AI {

float MoveMagnitude(NavmeshWalkerSpeed speed) {
    switch (speed) {
        case NavmeshWalkerSpeed::Stand: return 0.0f;
        case NavmeshWalkerSpeed::Walk: return 0.5f;
        // A run is 1/1.3 of the fastest run, not three quarters of it.
        case NavmeshWalkerSpeed::Run: return 1.0f / 1.3f;
        case NavmeshWalkerSpeed::RunFast: return 1.0f;
    }
    return 0.0f;
}

const char* NavmeshWalkerSpeedName(NavmeshWalkerSpeed speed) {
    switch (speed) {
        case NavmeshWalkerSpeed::Stand: return "Stand";
        case NavmeshWalkerSpeed::Walk: return "Walk";
        case NavmeshWalkerSpeed::Run: return "Run";
        case NavmeshWalkerSpeed::RunFast: return "RunFast";
    }
    // A number outside the enumeration, such as 7, is named like the zero magnitude it gets in
    // MoveMagnitude.
    return "Stand";
}

}  // namespace App::AI
