#pragma once
// An axis-aligned screen rectangle in pixels, origin bottom-left, y up.
#include "engine/core/Math.h"

namespace Engine {

struct UiRect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const UiRect&) const = default;
};

}  // namespace Engine
