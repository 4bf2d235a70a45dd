#pragma once
// Physics layer numbers the code tests objects against and builds masks from (bit n = layer n).
#include <cstdint>

namespace App {

struct Layers {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Node = 8;
    static constexpr int Impact = 10;
    static constexpr int Player = 11;
    static constexpr int Enemy = 12;
    static constexpr int Climbable = 13;
    // The map plane and its icons, drawn by the map cameras alone.
    static constexpr int Map = 17;
    static constexpr int Ground = 20;

    static constexpr uint32_t Mask(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
};

}  // namespace App
