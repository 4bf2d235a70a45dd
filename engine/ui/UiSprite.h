#pragma once
// A picture a widget can show: a texture (a GL texture name once a window exists) and the part of it to use.
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

struct UiSprite {
    uint64_t texture = 0;  // 0: no texture yet (drawn as its colour only)
    Vec2 uv0{0.0f, 0.0f};  // top-left of the picture in the texture
    Vec2 uv1{1.0f, 1.0f};  // bottom-right
    Vec2 size{0.0f};       // pixels of the source picture
};

}  // namespace Engine
