#pragma once
// The stored quality setting ("Quality" in the key-value store: 0 low, 1 medium, 2 high; an absent key or no store
// reads as 0), which scales the population's radii and caps. The components that depend on it read it once, when
// they are created. A stored value outside 0..2 is bad data: it is clamped into the range, with one log line per
// world.
#include <string>

namespace App {

class QualitySetting {
public:
    static constexpr const char* Key = "Quality";
    static constexpr int Low = 0;
    static constexpr int High = 2;

    QualitySetting() = delete;
    static int Get();
};

}  // namespace App
