#pragma once
// The one string hash of animator names (parameters, states, layers): FNV-1a over the UTF-8 bytes, 32 bits,
// read as a signed int. Fixed forever: game code and saved data may hold these numbers.
#include <cstdint>
#include <string_view>

namespace Engine {

inline int AnimatorHash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace Engine
