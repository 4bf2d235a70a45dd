/*
 * Evaluates a Catmull-Rom curve through its control points, by parameter or by travelled distance.
 * The integer part of a parameter is the segment and the fraction the place within it. Because
 * equal parameter steps cover unequal distances, Current() keeps a table of sampled parameters and
 * running lengths, which ParamAtDistance searches and interpolates. Queries go through Current(),
 * so moved control points are picked up on the next call.
 */
#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

namespace {
constexpr int SamplesPerSegment = 24;
}

// Explicit points are local and get transformed to world space; with none, the children's world
// positions serve, in child order.
std::vector<Vec3> SplinePath::ControlPoints() const {
    std::vector<Vec3> out;
    const Transform& t = GetTransform();
    if (!points.empty()) {
        out.reserve(points.size());
        for (const Vec3& p : points) out.push_back(t.TransformPoint(p));
    } else {
        for (Transform* child : t.Children()) out.push_back(child->Position());
    }
    return out;
}

int SplinePath::SegmentCount() const {
    const size_t n = Current().control.size();
    if (n < 2) return 0;
    // A closed path has one more segment, from the last point back to the first.
    return static_cast<int>(closed ? n : n - 1);
}

Vec3 SplinePath::Segment(const std::vector<Vec3>& p, bool closed, int i, float u) {
    const int n = static_cast<int>(p.size());
    auto at = [&](int k) -> Vec3 {
        // The second modulo handles negative indices: with n = 4, k = -1 gives 3.
        if (closed) return p[static_cast<size_t>(((k % n) + n) % n)];
        if (k < 0) return p[0] * 2.0f - p[1];  // mirrored end points keep the curve straight into the ends
        if (k >= n) return p[static_cast<size_t>(n - 1)] * 2.0f - p[static_cast<size_t>(n - 2)];
        return p[static_cast<size_t>(k)];
    };
    const Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    const float u2 = u * u, u3 = u2 * u;
    // The curve meets its points exactly: u = 0 yields p1 and u = 1 yields p2, while p0 and p3
    // only shape the tangents.
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

// Rebuilds the cached table when the world-space control points differ from those it was built
// from. The returned reference is to that one cache, so a later rebuild changes what it shows.
const SplinePath::Table& SplinePath::Current() const {
    std::vector<Vec3> control = ControlPoints();
    if (control == table.control && !table.t.empty()) return table;
    table = Table{};
    table.control = std::move(control);
    const auto& p = table.control;
    // Fewer than two points leave the table empty, which callers treat as length 0.
    if (p.size() < 2) return table;
    const int segments = static_cast<int>(closed ? p.size() : p.size() - 1);
    Vec3 prev = p[0];
    float total = 0.0f;
    table.t.push_back(0.0f);
    table.length.push_back(0.0f);
    for (int s = 0; s < segments; ++s) {
        // Starts at 1 because u = 0 is the previous segment's last sample. Three segments give 1 +
        // 3 * 24 = 73 entries.
        for (int k = 1; k <= SamplesPerSegment; ++k) {
            float u = static_cast<float>(k) / SamplesPerSegment;
            Vec3 q = Segment(p, closed, s, u);
            total += glm::length(q - prev);
            prev = q;
            table.t.push_back(static_cast<float>(s) + u);
            table.length.push_back(total);
        }
    }
    return table;
}

Vec3 SplinePath::Evaluate(float t) const {
    const Table& tb = Current();
    const auto& p = tb.control;
    if (p.empty()) return GetTransform().Position();
    if (p.size() == 1) return p[0];
    const int segments = static_cast<int>(closed ? p.size() : p.size() - 1);
    if (!std::isfinite(t)) t = 0.0f;
    if (closed) t = Math::Repeat(t, static_cast<float>(segments));
    else t = Math::Clamp(t, 0.0f, static_cast<float>(segments));
    // At the very end of an open path with 3 segments, t = 3 would name a fourth; the limit makes
    // it segment 2 with u = 1.
    int s = std::min(static_cast<int>(std::floor(t)), segments - 1);
    return Segment(p, closed, s, t - static_cast<float>(s));
}

float SplinePath::Length() const {
    const Table& tb = Current();
    return tb.length.empty() ? 0.0f : tb.length.back();
}

// Closed paths wrap the distance, open ones clamp it; a non-finite distance counts as 0.
float SplinePath::ParamAtDistance(const Table& tb, float d) const {
    if (tb.length.empty()) return 0.0f;
    const float total = tb.length.back();
    if (!std::isfinite(d)) d = 0.0f;
    if (closed && total > 0.0f) d = Math::Repeat(d, total);
    else d = Math::Clamp(d, 0.0f, total);
    auto it = std::lower_bound(tb.length.begin(), tb.length.end(), d);
    if (it == tb.length.begin()) return 0.0f;
    if (it == tb.length.end()) return tb.t.back();
    size_t i = static_cast<size_t>(it - tb.length.begin());
    float l0 = tb.length[i - 1], l1 = tb.length[i];
    // Linear between the two samples around d: lengths 4 and 6 with d = 5 give f = 0.5. Coinciding
    // samples would divide by zero, so they use 0.
    float f = l1 > l0 ? (d - l0) / (l1 - l0) : 0.0f;
    return tb.t[i - 1] + (tb.t[i] - tb.t[i - 1]) * f;
}

Vec3 SplinePath::PointAtDistance(float distance) const { return Evaluate(ParamAtDistance(Current(), distance)); }

Vec3 SplinePath::TangentAtDistance(float distance) const {
    const float total = Length();
    // Central difference over a thousandth of the path each way, but at least 0.01 so short paths
    // do not lose the difference to rounding.
    const float h = std::max(0.01f, total * 0.001f);
    float a = distance - h, b = distance + h;
    if (!closed) {
        // At the ends of an open path this becomes a one-sided difference.
        a = Math::Clamp(a, 0.0f, total);
        b = Math::Clamp(b, 0.0f, total);
    }
    Vec3 d = PointAtDistance(b) - PointAtDistance(a);
    float len = glm::length(d);
    // Coinciding points have no direction to normalise, so a fixed one is returned instead.
    return len > 1e-6f ? d / len : Math::Forward;
}

}  // namespace Engine
