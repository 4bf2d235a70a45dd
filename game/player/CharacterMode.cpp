/*
 * Maps a mode to its name through a table in the enumeration's numeric order, so a new mode needs
 * its name at the same index.
 */
#include "game/player/CharacterMode.h"

namespace App::Player {

const char* CharacterModeName(CharacterMode mode) {
    static constexpr const char* Names[] = {"Default", "Uncontrolled", "Fight", "Gun",        "Grenade",
                                            "Car",     "Bike",         "Bicycle", "Gyroboard", "Helicopter",
                                            "Climb",   "Rope",         "Fly"};
    const int index = static_cast<int>(mode);
    // Car is 5 and gives Names[5]; 13 is past the end.
    return index >= 0 && index < static_cast<int>(sizeof(Names) / sizeof(Names[0])) ? Names[index] : "Unknown";
}

}  // namespace App::Player
