#pragma once
// Transform maths used by game code. Conventions: metres, degrees at the API (radians only inside GLM),
// y up, +z forward, +x right; a positive yaw turns +z towards +x, a positive pitch turns +z downwards.
// Euler angles are applied z, then x, then y, and read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Math {

constexpr float Pi = 3.14159265358979323846f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;
constexpr float Epsilon = 1e-6f;

inline const Vec3 Forward{0, 0, 1};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Right{1, 0, 0};
inline const Quat Identity{1, 0, 0, 0};

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);          // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);   // 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);  // shortest difference in (-180, 180]
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float Sign(float v);                             // 1 for v >= 0, like most gameplay code expects
bool Approximately(float a, float b);
// Critically damped spring towards target; velocity is carried between calls by the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = 1e30f);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = 1e30f);

Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
Vec3 Normalized(const Vec3& v);                 // zero vector stays zero
float Magnitude(const Vec3& v);
float SqrMagnitude(const Vec3& v);
float Distance(const Vec3& a, const Vec3& b);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
Vec3 Project(const Vec3& v, const Vec3& onNormal);
Vec3 Reflect(const Vec3& v, const Vec3& normal);
float Angle(const Vec3& from, const Vec3& to);  // unsigned degrees in [0, 180]
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians, float maxMagnitude);

Quat Euler(const Vec3& degrees);
Quat Euler(float x, float y, float z);
Vec3 EulerAngles(const Quat& q);                // each in [0, 360)
float Yaw(const Quat& q);                       // EulerAngles(q).y, for a fraction of the work
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose +z looks along forward and whose +y is as close to up as possible; identity for a zero forward.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up);
Quat FromToRotation(const Vec3& from, const Vec3& to);
float Angle(const Quat& a, const Quat& b);      // degrees in [0, 180]
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Quat Slerp(const Quat& a, const Quat& b, float t);  // t clamped
Quat Lerp(const Quat& a, const Quat& b, float t);   // normalised lerp, t clamped
Quat Inverse(const Quat& q);

}  // namespace Math
}  // namespace Engine
