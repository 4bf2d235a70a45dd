#pragma once
// A designer path through control points, interpolated as a Catmull-Rom curve (it passes through every point).
// The points are the child transforms of the path's object, in order, or, when `points` is given, those
// positions local to the path's transform. Positions along the path are looked up by travelled distance.
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class SplinePath : public Component {
public:
    std::vector<Vec3> points;  // local to this transform; empty: the children are the points
    bool closed = false;       // the last point joins back to the first

    // Control points in world space, as used now.
    std::vector<Vec3> ControlPoints() const;
    int SegmentCount() const;
    // t from 0 (first point) to SegmentCount() (last point, or back at the first when closed).
    Vec3 Evaluate(float t) const;
    float Length() const;
    // Distance along the curve; clamped for an open path, wrapped for a closed one.
    Vec3 PointAtDistance(float distance) const;
    Vec3 TangentAtDistance(float distance) const;  // unit length; +z for a degenerate path

private:
    struct Table {
        std::vector<Vec3> control;
        std::vector<float> t;
        std::vector<float> length;  // cumulative, same size as t
    };
    static Vec3 Segment(const std::vector<Vec3>& p, bool closed, int segment, float u);
    const Table& Current() const;
    float ParamAtDistance(const Table& table, float distance) const;

    mutable Table table;
};

}  // namespace Engine
