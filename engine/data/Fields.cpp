/*
 * Turns single JSON values into whole numbers, float groups and colours for the field codecs, and
 * refuses a value that would not fit instead of clamping it. Each reader returns false with a
 * reason in error, leaving the caller to say which field or element it belongs to. Colour arrays
 * go through the same float reader as vectors and so share its range check.
 */
#include "engine/data/Fields.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Engine::detail {

const char* JsonTypeName(const json& v) { return v.type_name(); }

std::string OutOfRange(const json& v, double lo, double hi) {
    char text[96];
    std::snprintf(text, sizeof text, "number %s is out of range (%g..%g)", v.dump().c_str(), lo, hi);
    return text;
}

bool ReadWholeNumber(const json& v, int64_t& out, std::string& error) {
    // As a double this literal rounds up to exactly 2^63, one past the largest int64_t. Hence the
    // float branch refuses d >= Limit but accepts -2^63, which does fit.
    constexpr double Limit = 9223372036854775807.0;  // 2^63
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return error = OutOfRange(v, -Limit, Limit), false;
        out = static_cast<int64_t>(v.get<uint64_t>());
        return true;
    }
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < -Limit || d >= Limit) return error = OutOfRange(v, -Limit, Limit), false;
        if (d != std::floor(d)) return error = "expected an integer, got a number with a fraction", false;
        out = static_cast<int64_t>(d);
        return true;
    }
    error = std::string("expected an integer, got ") + JsonTypeName(v);
    return false;
}

// Elements are stored as they pass, so a failure at [2] leaves the first two already changed in
// out.
bool ReadFloats(const json& v, float* out, int n, std::string& error) {
    if (!v.is_array() || static_cast<int>(v.size()) != n) {
        error = "expected an array of " + std::to_string(n) + " numbers";
        return false;
    }
    constexpr double Max = std::numeric_limits<float>::max();
    for (int i = 0; i < n; ++i) {
        const json& x = v[static_cast<size_t>(i)];
        if (!x.is_number()) {
            error = "expected an array of " + std::to_string(n) + " numbers";
            return false;
        }
        const double d = x.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > Max) {
            error = "[" + std::to_string(i) + "]: " + OutOfRange(x, -Max, Max);
            return false;
        }
        out[i] = static_cast<float>(d);
    }
    return true;
}

bool ReadColor(const json& v, Vec4& out, std::string& error) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length is tested because sscanf would ignore extra characters. "#FF8000" gives (1,
        // 128/255, 0, 1), as a keeps its 255 when there is no alpha pair.
        if (s.size() == 7 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3) {
        } else if (s.size() == 9 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4) {
        } else {
            error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
            return false;
        }
        out = Vec4(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
        return true;
    }
    // Array components are taken as they are, not divided by 255; three of them mean opaque.
    if (v.is_array() && v.size() == 3) {
        float f[3];
        if (!ReadFloats(v, f, 3, error)) return false;
        out = Vec4(f[0], f[1], f[2], 1.0f);
        return true;
    }
    return ReadFloats(v, &out.x, 4, error);
}

}  // namespace Engine::detail
