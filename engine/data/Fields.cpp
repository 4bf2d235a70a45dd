#include "engine/data/Fields.h"

#include <cstdio>

namespace Engine::detail {

const char* JsonTypeName(const json& v) { return v.type_name(); }

bool ReadFloats(const json& v, float* out, int n, std::string& error) {
    if (!v.is_array() || static_cast<int>(v.size()) != n) {
        error = "expected an array of " + std::to_string(n) + " numbers";
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!v[static_cast<size_t>(i)].is_number()) {
            error = "expected an array of " + std::to_string(n) + " numbers";
            return false;
        }
        out[i] = v[static_cast<size_t>(i)].get<float>();
    }
    return true;
}

bool ReadColor(const json& v, Vec4& out, std::string& error) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        if (s.size() == 7 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3) {
        } else if (s.size() == 9 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4) {
        } else {
            error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
            return false;
        }
        out = Vec4(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
        return true;
    }
    if (v.is_array() && v.size() == 3) {
        float f[3];
        if (!ReadFloats(v, f, 3, error)) return false;
        out = Vec4(f[0], f[1], f[2], 1.0f);
        return true;
    }
    return ReadFloats(v, &out.x, 4, error);
}

}  // namespace Engine::detail
