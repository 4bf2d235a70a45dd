/*
 * Turns the 32-bit output of one Mersenne Twister into floats, integers, points and rotations. The
 * helpers share that engine, so the order of calls decides what each one returns. Points in the
 * sphere and circle are drawn by rejection, so one call may use up several outputs.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace Engine {

void Random::Seed(uint32_t s) {
    seed = s;
    engine.seed(s);
}

uint32_t Random::NextUInt() { return static_cast<uint32_t>(engine()); }

float Random::Value() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because the span may not fit an int: -2000000000 to 2000000000 gives
    // 4000000000.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Random::OnUnitSphere() {
    for (;;) {
        Vec3 p = InsideUnitSphere();
        float len = glm::length(p);
        // Points close to the centre are redrawn, as dividing by a near-zero length gives no
        // usable direction.
        if (len > 1e-3f) return p / len;
    }
}

Quat Random::Rotation() {
    // Uniform over rotations (Shoemake's method).
    float u1 = Value(), u2 = Value() * 2.0f * Math::Pi, u3 = Value() * 2.0f * Math::Pi;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return glm::normalize(Quat(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)));
}

}  // namespace Engine
