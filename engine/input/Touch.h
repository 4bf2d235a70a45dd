#pragma once
#include <glm/vec2.hpp>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are in pixels with the origin at the bottom-left
// corner and y growing upwards, so screen maths lines up with world "up".
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the finger's previous report
};

}  // namespace Engine
