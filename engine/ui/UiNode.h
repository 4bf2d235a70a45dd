#pragma once
// One laid-out widget object of a frame: where it is on screen and how it is turned and scaled. Built fresh for
// each pass (input, drawing); never kept past it.
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class GameObject;
class Canvas;

struct UiNode {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    UiRect rect;              // unrotated, unscaled layout rectangle
    Vec2 pivotPoint{0.0f};    // pixels; rotation and scale are about this point
    float rotation = 0.0f;    // degrees about the screen axis, counter-clockwise
    Vec2 scale{1.0f};         // the object's own local scale
    float canvasScale = 1.0f; // pixels per canvas unit

    // Screen point into the node's unrotated, unscaled frame (inverse of rotation and scale about the pivot).
    Vec2 ToLocal(Vec2 screen) const;
    Vec2 ToScreen(Vec2 local) const;
    bool Contains(Vec2 screen) const { return rect.Contains(ToLocal(screen)); }
};

}  // namespace Engine
