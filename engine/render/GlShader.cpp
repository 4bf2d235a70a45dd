/*
 * Compiles and links a vertex and fragment shader pair and sets its uniforms by name. Build must
 * succeed before the program is used, and Use must come before Set, because glUniform writes to
 * the current program. Locations are cached per program and dropped when it is destroyed.
 */
#include "engine/render/GlShader.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/GL.h"

namespace Engine {

namespace {
// Returns 0 after logging the driver's message, with the failed shader object already deleted.
GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(s, sizeof(info) - 1, nullptr, info);
        Log::Error("Renderer: shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + info);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

bool GlShader::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    // Rebuilding starts by dropping the old program, so a failed Build leaves the object invalid.
    Destroy();
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; the driver frees it when the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(program, sizeof(info) - 1, nullptr, info);
        Log::Error("Renderer: shader " + name + " does not link: " + info);
        glDeleteProgram(program);
        program = 0;
        return false;
    }
    return true;
}

void GlShader::Destroy() {
    if (program) glDeleteProgram(program);
    program = 0;
    // Locations belong to one linked program and may differ in the next.
    locations.clear();
}

void GlShader::Use() const { glUseProgram(program); }

// A missing uniform is cached as -1, which glUniform silently ignores, so setting an unused name
// is harmless.
int GlShader::Location(const char* uniform) {
    auto it = locations.find(uniform);
    if (it != locations.end()) return it->second;
    const int loc = glGetUniformLocation(program, uniform);
    locations.emplace(uniform, loc);
    return loc;
}

void GlShader::Set(const char* uniform, const Mat4& m) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}
void GlShader::Set(const char* uniform, const Vec3& v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
void GlShader::Set(const char* uniform, const Vec2& v) { glUniform2f(Location(uniform), v.x, v.y); }
void GlShader::Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
void GlShader::Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }

}  // namespace Engine
