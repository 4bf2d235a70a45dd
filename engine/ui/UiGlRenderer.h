#pragma once
// Draws Dear ImGui draw data with OpenGL 3.3 core into the current framebuffer, and holds the GL textures of the
// font atlas and of sprite files. Only used while a GL context is current; the GL state it changes is restored.
#include <optional>
#include <string>

#include "engine/ui/UiSprite.h"

struct ImDrawData;
struct ImFontAtlas;

namespace Engine {

class UiGlRenderer {
public:
    UiGlRenderer() = default;
    ~UiGlRenderer();
    UiGlRenderer(const UiGlRenderer&) = delete;
    UiGlRenderer& operator=(const UiGlRenderer&) = delete;

    bool Init();
    bool Ready() const { return program != 0; }
    void UploadFont(ImFontAtlas& atlas);
    void Render(const ImDrawData& data, int framebufferWidth, int framebufferHeight);
    // A PNG (or any stb_image format) as a texture; nullopt when it cannot be read.
    std::optional<UiSprite> LoadSprite(const std::string& path);

private:
    unsigned program = 0;
    unsigned vao = 0, vbo = 0, ebo = 0;
    unsigned fontTexture = 0;
    int locProjection = -1, locTexture = -1;
    unsigned whiteTexture = 0;
};

}  // namespace Engine
