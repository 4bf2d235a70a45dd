/*
 * Turns Dear ImGui draw data into OpenGL draw calls, using one shader program and one pair of
 * vertex and index buffers that is refilled for every draw list. Init has to succeed first,
 * because Render does nothing while the program name is 0. UploadFont writes its texture name into
 * the atlas and LoadSprite returns one in a UiSprite. Render simply binds the name a draw command
 * carries, so text and pictures take the same path. Render borrows the context from other drawing
 * code, so it reads the state it is about to change and puts it back at the end.
 */
#include "engine/ui/UiGlRenderer.h"

// Has to come before the GL headers: glext.h declares functions such as glCreateShader only when
// this is set.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <imgui.h>
#include <stb_image.h>

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {
// Locations 0, 1 and 2 must match the attribute indices that Init sets up for position, uv and
// colour.
const char* VertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform mat4 projection;
out vec2 fragUv;
out vec4 fragColour;
void main() {
    fragUv = uv;
    fragColour = colour;
    gl_Position = projection * vec4(position, 0.0, 1.0);
})";
// The texel is multiplied by the vertex colour, so a white texel leaves a shape in its plain
// colour and a sprite gets tinted.
const char* FragmentShader = R"(#version 330 core
in vec2 fragUv;
in vec4 fragColour;
uniform sampler2D tex;
out vec4 outColour;
void main() { outColour = fragColour * texture(tex, fragUv); })";

// Returns 0 on failure, which GL never uses as a shader name, so the caller can test the result
// directly.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        Log::Error(std::string("Interface shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

UiGlRenderer::~UiGlRenderer() {
    // The context may already be gone at exit; deleting names of a dead context is harmless to skip.
}

// Safe to repeat: once the program exists, later calls return at once. The member is set only
// after a successful link, so a failed attempt leaves Ready false and a later call starts over.
bool UiGlRenderer::Init() {
    if (program) return true;
    GLuint vs = Compile(GL_VERTEX_SHADER, VertexShader), fs = Compile(GL_FRAGMENT_SHADER, FragmentShader);
    if (!vs || !fs) return false;
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // The linked program keeps working without these names; GL frees the attached shaders when the
    // program itself is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("Interface shader does not link.");
        glDeleteProgram(p);
        return false;
    }
    program = p;
    locProjection = glGetUniformLocation(program, "projection");
    locTexture = glGetUniformLocation(program, "tex");
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    // The vertex array must be bound before the rest: it records the element buffer binding, the
    // enabled attributes and, for each pointer call, the buffer bound to GL_ARRAY_BUFFER at that
    // moment. Render then needs only this one bind to get the whole layout back.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    // Colour is four packed bytes; GL_TRUE normalises them, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    // Unbound so that element buffer binds made elsewhere are not recorded in our vertex array.
    glBindVertexArray(0);
    return true;
}

// Uploads the atlas as RGBA. A rebuilt atlas goes into the same texture name, with new pixels and
// size, so this has to run again after each rebuild.
void UiGlRenderer::UploadFont(ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &w, &h);
    if (!fontTexture) glGenTextures(1, &fontTexture);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, fontTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    // Render undoes this cast when it reads the texture id from a draw command.
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture)));
}

// Each call creates a new texture and the renderer keeps no record of it; the returned sprite
// holds the only copy of its name.
std::optional<UiSprite> UiGlRenderer::LoadSprite(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // The 4 asks for RGBA whatever the file holds, which the GL_RGBA upload below relies on; `n`
    // receives the file's own channel count and is not used.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!pixels) return std::nullopt;
    GLuint tex = 0;
    glGenTextures(1, &tex);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering at the border from mixing in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    stbi_image_free(pixels);
    UiSprite s;
    s.texture = tex;
    s.size = Vec2(static_cast<float>(w), static_cast<float>(h));
    return s;
}

void UiGlRenderer::Render(const ImDrawData& data, int fbWidth, int fbHeight) {
    if (!program || fbWidth <= 0 || fbHeight <= 0 || data.CmdListsCount == 0) return;
    if (!whiteTexture) {
        // Plain-colour quads sample the atlas's white pixel; this is for draws that name no texture at all.
        const unsigned char white[4] = {255, 255, 255, 255};
        glGenTextures(1, &whiteTexture);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    }
    // Save what we change.
    GLint lastProgram, lastTexture, lastVao, lastArray, lastActive, lastViewport[4], lastScissor[4];
    GLint lastSrcRgb, lastDstRgb, lastSrcA, lastDstA, lastEqRgb, lastEqA;
    // Texture bindings belong to a texture unit, so the active unit is read first, then unit 0 is
    // selected and its binding read. The element buffer needs no entry here: it is part of the
    // vertex array state and returns with it.
    glGetIntegerv(GL_CURRENT_PROGRAM, &lastProgram);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &lastActive);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &lastVao);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &lastArray);
    glGetIntegerv(GL_VIEWPORT, lastViewport);
    glGetIntegerv(GL_SCISSOR_BOX, lastScissor);
    glGetIntegerv(GL_BLEND_SRC_RGB, &lastSrcRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &lastDstRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &lastSrcA);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &lastDstA);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &lastEqRgb);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &lastEqA);
    const GLboolean blend = glIsEnabled(GL_BLEND), cull = glIsEnabled(GL_CULL_FACE), depth = glIsEnabled(GL_DEPTH_TEST),
                    scissor = glIsEnabled(GL_SCISSOR_TEST);

    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Colour blends by source alpha, while the alpha channel adds up coverage: 0.5 drawn over 0.5
    // leaves 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, fbWidth, fbHeight);

    // Orthographic projection, stored by columns, from the draw list's top-left origin to clip
    // space. For an 800x600 display at 0,0, x = 800 gives 800 * 2/800 - 1 = 1 and y = 600 gives
    // 600 * 2/-600 + 1 = -1, the bottom edge.
    const float L = data.DisplayPos.x, R = data.DisplayPos.x + data.DisplaySize.x;
    const float T = data.DisplayPos.y, B = data.DisplayPos.y + data.DisplaySize.y;
    const float projection[16] = {2.0f / (R - L), 0, 0, 0, 0, 2.0f / (T - B), 0, 0, 0, 0, -1, 0,
                                  (R + L) / (L - R), (T + B) / (B - T), 0, 1};
    glUseProgram(program);
    glUniform1i(locTexture, 0);
    glUniformMatrix4fv(locProjection, 1, GL_FALSE, projection);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);

    // Framebuffer pixels per display unit. Vertices are scaled by the projection, but scissor
    // boxes are in framebuffer pixels and need this factor: 1600 pixels for a display width of 800
    // gives 2.
    const float sx = static_cast<float>(fbWidth) / data.DisplaySize.x, sy = static_cast<float>(fbHeight) / data.DisplaySize.y;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        // Each list replaces the contents of both buffers, so its draw commands must be issued
        // before the next upload.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size * sizeof(ImDrawVert)),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size * sizeof(ImDrawIdx)),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // Commands that carry a user callback are skipped and the callback is not run.
            if (cmd.UserCallback) continue;
            const float x0 = (cmd.ClipRect.x - L) * sx, y0 = (cmd.ClipRect.y - T) * sy;
            const float x1 = (cmd.ClipRect.z - L) * sx, y1 = (cmd.ClipRect.w - T) * sy;
            // An empty clip shows nothing, and glScissor rejects a negative width or height.
            if (x1 <= x0 || y1 <= y0) continue;
            // The scissor box starts at the bottom-left, so the clip's lower edge y1 is flipped:
            // with a height of 600, a clip from 100 to 150 starts at 450 and is 50 high.
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(fbHeight) - y1),
                      static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
            const GLuint tex = static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.GetTexID()));
            glBindTexture(GL_TEXTURE_2D, tex ? tex : whiteTexture);
            // VtxOffset is added to every index, which lets 16-bit indices address lists of more
            // than 65536 vertices. UiRenderer announces this ability to ImGui through its backend
            // flags.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<void*>(static_cast<intptr_t>(cmd.IdxOffset * sizeof(ImDrawIdx))),
                                     static_cast<GLint>(cmd.VtxOffset));
        }
    }

    glUseProgram(static_cast<GLuint>(lastProgram));
    // Unit 0 is still active here, so the texture returns to the unit it was read from; the
    // caller's active unit is restored only afterwards.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    glActiveTexture(static_cast<GLenum>(lastActive));
    glBindVertexArray(static_cast<GLuint>(lastVao));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(lastArray));
    glBlendEquationSeparate(static_cast<GLenum>(lastEqRgb), static_cast<GLenum>(lastEqA));
    glBlendFuncSeparate(static_cast<GLenum>(lastSrcRgb), static_cast<GLenum>(lastDstRgb), static_cast<GLenum>(lastSrcA),
                        static_cast<GLenum>(lastDstA));
    blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    depth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    scissor ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    glViewport(lastViewport[0], lastViewport[1], lastViewport[2], lastViewport[3]);
    glScissor(lastScissor[0], lastScissor[1], lastScissor[2], lastScissor[3]);
}

}  // namespace Engine
