#pragma once
// Pointer events of the widget kit and the interfaces a component implements to receive them. The hit object is
// the topmost widget under the pointer; each event goes to the nearest object from it up to its canvas that has a
// receiver for it. Any component may implement these (game components included).
#include "engine/core/Math.h"

namespace Engine {

class GameObject;
struct UiNode;

struct PointerEvent {
    int pointerId = -1;        // finger id, or -1 for the mouse
    Vec2 position{0.0f};       // pixels, origin bottom-left
    Vec2 delta{0.0f};          // movement since the previous report
    Vec2 pressPosition{0.0f};  // where the pointer went down
    const UiNode* node = nullptr;  // layout of the receiving object, for the length of the call
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};

}  // namespace Engine
