#pragma once
// The widget pass's Dear ImGui side: its own context, the font atlas and the per-frame draw lists. Needs no
// window: the draw lists are plain CPU data that the GL side (UiGlRenderer) draws when there is a window.
//
// The font (Simplified Chinese coverage) is built with the glyphs of the texts the widgets have shown so far,
// plus ASCII, Latin-1 and CJK punctuation; a text with a new character rebuilds the atlas before the next frame.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

struct ImGuiContext;
struct ImFont;
struct ImFontAtlas;
struct ImDrawData;
struct ImDrawList;

namespace Engine {

class UiRenderer {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void SetFontPath(const std::string& path);
    const std::string& FontPath() const { return fontPath; }
    // Remembers the characters of a text for the next atlas build.
    void NoteText(const std::string& utf8);
    bool HasGlyph(uint32_t codepoint) const;
    // True when the loaded font is the configured file (false: the built-in Latin font).
    bool UsingFontFile() const { return fontFromFile; }

    // Rebuilds the atlas if needed; true when it changed (the GL side must upload it again).
    bool EnsureFont();
    ImFontAtlas& Atlas();
    ImFont* Font() const { return font; }

    // Starts a frame's draw list; End returns the frame's draw data (valid until the next Begin).
    ImDrawList& Begin(int width, int height, float deltaTime);
    ImDrawData* End();
    int LastVertexCount() const { return lastVertices; }
    // Every vertex of the last frame (pixels from the top-left, colour as 0xAABBGGRR), for tests and tools.
    void ForEachVertex(const std::function<void(float x, float y, uint32_t colour)>& visit) const;

private:
    ImGuiContext* context = nullptr;
    ImFont* font = nullptr;
    std::string fontPath = DefaultFontPath;
    std::vector<char> fontData;
    bool fontLoadTried = false;
    bool fontFromFile = false;
    bool dirty = true;
    std::set<uint32_t> extraGlyphs;  // characters beyond the base ranges
    std::set<uint32_t> builtGlyphs;
    std::vector<uint16_t> ranges;
    int lastVertices = 0;
};

}  // namespace Engine
