/*
 * Stateless helpers for scalars, vectors and rotations on top of GLM. Larger functions build on
 * small ones: the angle functions reduce to DeltaAngle, and vector turning goes through
 * FromToRotation. SmoothDamp is the one that needs memory between calls, which the caller keeps in
 * velocity. Several functions test for near-zero lengths first and return a neutral value such as
 * zero or identity, because dividing would give NaN.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/norm.hpp>

namespace Engine::Math {

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works for a descending range: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

// Returns target itself once within reach, so repeated steps land on it exactly. A negative
// maxDelta moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // Floor makes negative input wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp absorbs rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// With length 3, t = 4 gives 3 - |4 - 3| = 2, already on the way back.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350, 340 becomes -20.
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// The result is not wrapped: from 350 to 10 with t = 1 it is 370.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // Aims at current + d rather than target to cross the 0/360 seam: from 350 towards 10 by 5
    // gives 355.
    return MoveTowards(current, current + d, maxDelta);
}

float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// The tolerance is relative for magnitudes above 8 and a fixed 8e-6 below that, so values near
// zero can still match.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715 = 0.3683 against 0.3679.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; target is then pulled in to match, and originalTo
    // keeps the real goal for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
    // Replaces target with its nearest equivalent angle, so the spring takes the short way round.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Clamps the length rather than each axis, so the speed limit is the same in every direction.
    Vec3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vec3 to = current - change;
    Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 output = to + (change + temp) * decay;
    // A positive dot product means output has passed the target along the direction of travel.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Vec3(0.0f);
    }
    return output;
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    float len2 = glm::length2(v);
    // Compares squares, so the root is taken only when the vector must be shortened.
    if (len2 > maxLength * maxLength && len2 > 0.0f) return v / std::sqrt(len2) * maxLength;
    return v;
}

Vec3 Normalized(const Vec3& v) {
    float len = glm::length(v);
    // Anything this short counts as having no direction; AngleAxis, LookRotation and
    // FromToRotation test for that zero result.
    return len > 1e-5f ? v / len : Vec3(0.0f);
}

float Magnitude(const Vec3& v) { return glm::length(v); }
float SqrMagnitude(const Vec3& v) { return glm::length2(v); }
float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) { return v - Project(v, normal); }

// Dividing by d means onNormal need not be unit length. A near-zero normal gives zero, so
// ProjectOnPlane then returns v unchanged.
Vec3 Project(const Vec3& v, const Vec3& onNormal) {
    float d = glm::dot(onNormal, onNormal);
    if (d < Epsilon) return Vec3(0.0f);
    return onNormal * glm::dot(v, onNormal) / d;
}

// Unlike Project, this needs a unit-length normal.
Vec3 Reflect(const Vec3& v, const Vec3& normal) { return v - 2.0f * glm::dot(v, normal) * normal; }

float Angle(const Vec3& from, const Vec3& to) {
    float denom = std::sqrt(glm::length2(from) * glm::length2(to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    float c = Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Rad2Deg;
}

// From Forward to Right about Up is +90, since their cross product points along Up.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    float a = Angle(from, to);
    float s = glm::dot(axis, glm::cross(from, to));
    return s < 0.0f ? -a : a;
}

// Turns the direction by at most maxRadians and separately changes the length by at most
// maxMagnitude. Without a direction on either side, it moves in a straight line instead.
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians, float maxMagnitude) {
    float lc = glm::length(current), lt = glm::length(target);
    if (lc < Epsilon || lt < Epsilon) return MoveTowards(current, target, maxMagnitude);
    Vec3 a = current / lc, b = target / lt;
    float angle = std::acos(Clamp(glm::dot(a, b), -1.0f, 1.0f));
    float len = MoveTowards(lc, lt, maxMagnitude);
    if (angle < Epsilon) return b * len;
    float t = std::min(1.0f, maxRadians / angle);
    Quat full = FromToRotation(a, b);
    Quat step = glm::slerp(Identity, full, t);
    return Normalized(step * a) * len;
}

Quat Euler(const Vec3& d) {
    return glm::angleAxis(d.y * Deg2Rad, Up) * glm::angleAxis(d.x * Deg2Rad, Right) *
           glm::angleAxis(d.z * Deg2Rad, Forward);
}
Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }

namespace {
float WrapDegrees(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which must read as 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

float Yaw(const Quat& qIn) {
    // The entries of EulerAngles' rotation matrix that the yaw is read from, computed as glm computes them.
    Quat q = glm::normalize(qIn);
    float m21 = 2.0f * (q.y * q.z - q.w * q.x);
    float sx = Clamp(-m21, -1.0f, 1.0f);
    float y;
    // Same threshold as in EulerAngles, so both change formula at the same pitch; keep the two in
    // step.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    } else {
        y = std::atan2(-(2.0f * (q.x * q.z - q.w * q.y)), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    }
    return WrapDegrees(y * Rad2Deg);
}

Vec3 EulerAngles(const Quat& qIn) {
    Quat q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; read the angles back from its entries.
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    float sx = Clamp(-m[2][1], -1.0f, 1.0f);
    // asin yields only -90 to 90, so other pitches come back as an equivalent set: Euler(100, 0,
    // 0) reads as (80, 180, 180).
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put everything into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return Vec3(WrapDegrees(x * Rad2Deg), WrapDegrees(y * Rad2Deg), WrapDegrees(z * Rad2Deg));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    Vec3 n = Normalized(axis);
    if (glm::length2(n) == 0.0f) return Identity;
    return glm::angleAxis(degrees * Deg2Rad, n);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = Normalized(forward);
    if (glm::length2(f) == 0.0f) return Identity;
    Vec3 r = glm::cross(up, f);
    if (glm::length2(r) < 1e-10f) {
        // Looking straight along up: pick any right that is perpendicular.
        r = glm::cross(std::fabs(f.y) < 0.99f ? Up : Forward, f);
    }
    // The cross product is shorter than 1 unless up is a unit vector perpendicular to f.
    // Afterwards f and r are perpendicular units, so u needs no normalising.
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    // The columns are where +x, +y and +z end up.
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = Normalized(from), b = Normalized(to);
    if (glm::length2(a) == 0.0f || glm::length2(b) == 0.0f) return Identity;
    float d = glm::dot(a, b);
    if (d > 0.999999f) return Identity;
    // Opposite vectors have no usable cross product, so make a half turn about some perpendicular
    // axis, using Up when a lies along Right.
    if (d < -0.999999f) {
        Vec3 axis = glm::cross(Right, a);
        if (glm::length2(axis) < 1e-6f) axis = glm::cross(Up, a);
        return glm::angleAxis(Pi, glm::normalize(axis));
    }
    Vec3 axis = glm::cross(a, b);
    // Adding 1 to the cosine halves the angle once normalised, as a quaternion needs: for 90
    // degrees, (1, axis) becomes a 45 degree half-angle.
    Quat q(1.0f + d, axis.x, axis.y, axis.z);
    return glm::normalize(q);
}

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle, hence the doubling below.
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Angle reports 0 below roughly 0.16 degrees, so the last small step snaps to the goal and the
    // division below is avoided.
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    // Flipping the sign keeps the rotation but makes the blend take the shorter way.
    Quat bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(Quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                               a.z + (bb.z - a.z) * t));
}

Quat Inverse(const Quat& q) { return glm::inverse(q); }

}  // namespace Engine::Math
