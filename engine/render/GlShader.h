#pragma once
// A linked GLSL program with cached uniform locations looked up by name on first use.
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class GlShader {
public:
    // False and one log line when a stage does not compile or the program does not link.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    void Destroy();
    void Use() const;
    bool IsValid() const { return program != 0; }

    void Set(const char* uniform, const Mat4& m);
    void Set(const char* uniform, const Vec3& v);
    void Set(const char* uniform, const Vec2& v);
    void Set(const char* uniform, float v);
    void Set(const char* uniform, int v);

private:
    int Location(const char* uniform);
    unsigned program = 0;
    std::map<std::string, int> locations;
};

}  // namespace Engine
