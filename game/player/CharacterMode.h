#pragma once
// The one thing a character is doing, highest priority first when several controllers would claim it. Every
// decision gated on "what is the character busy with" reads this number.
#include <cstdint>

namespace App::Player {

enum class CharacterMode : int32_t {
    Default = 0,
    Uncontrolled = 1,
    Fight = 2,
    Gun = 3,
    Grenade = 4,
    Car = 5,
    Bike = 6,
    Bicycle = 7,
    Gyroboard = 8,
    Helicopter = 9,
    Climb = 10,
    Rope = 11,
    Fly = 12,
};

// The member's name ("Car"), or "Unknown" for a number outside the enumeration.
const char* CharacterModeName(CharacterMode mode);

}  // namespace App::Player
