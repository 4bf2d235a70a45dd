#pragma once
// Seedable uniform random numbers. The mapping from generator output to values is our own, so a seed gives the
// same sequence on every platform and standard library.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace Engine {

class Random {
public:
    explicit Random(uint32_t seed = 12345u) { Seed(seed); }
    void Seed(uint32_t seed);
    uint32_t SeedValue() const { return seed; }
    uint32_t NextUInt();
    float Value();                       // [0, 1] inclusive
    float Range(float min, float max);   // [min, max] inclusive
    int Range(int min, int max);         // [min, max) exclusive; min when max <= min
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    std::mt19937 engine;
    uint32_t seed = 0;
};

}  // namespace Engine
