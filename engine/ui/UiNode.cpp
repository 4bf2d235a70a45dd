/*
 * Maps points between the screen and a node's own frame; ToLocal undoes the rotation first and
 * then the scale, the reverse of ToScreen.
 */
#include "engine/ui/UiNode.h"

#include <cmath>

namespace Engine {

Vec2 UiNode::ToLocal(Vec2 p) const {
    Vec2 d = p - pivotPoint;
    const float r = -rotation * Math::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    d = Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    // Avoids dividing by a near-zero scale; the huge offset puts the point outside any ordinary
    // rectangle.
    d.x = std::fabs(scale.x) > 1e-6f ? d.x / scale.x : 1e9f;
    d.y = std::fabs(scale.y) > 1e-6f ? d.y / scale.y : 1e9f;
    return pivotPoint + d;
}

Vec2 UiNode::ToScreen(Vec2 p) const {
    Vec2 d = (p - pivotPoint) * scale;
    const float r = rotation * Math::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return pivotPoint + Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
}

}  // namespace Engine
