/*
 * Owns a private ImGui context and the font atlas in it, and wraps one frame of drawing between
 * Begin and End. NoteText collects the characters that texts use; a new one marks the atlas dirty,
 * and EnsureFont rebuilds it with that glyph added. Begin makes sure the font is built before it
 * starts the frame, so texts should be noted before Begin. Begin and End leave the private context
 * current, while the other methods that switch to it restore the previous one.
 */
#include "engine/ui/UiRenderer.h"

#include <fstream>
#include <iterator>

#include <imgui.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {
constexpr float FontPixels = 32.0f;
// ASCII, Latin-1, general punctuation, CJK symbols and punctuation, full-width forms.
constexpr uint32_t BaseRanges[][2] = {{0x20, 0x7E}, {0xA0, 0xFF}, {0x2010, 0x2027}, {0x3000, 0x303F}, {0xFF00, 0xFFEF}};

// One UTF-8 character; 0 bytes read at a malformed sequence (the rest of the text is skipped).
int DecodeUtf8(const char* p, const char* end, uint32_t& out) {
    const unsigned char c = static_cast<unsigned char>(*p);
    // The lead byte's high bits give the length; a stray continuation byte gives 0, and a sequence
    // cut off by the end is refused.
    int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || end - p < n) return 0;
    // Keeps the lead byte's payload; each further byte adds six bits. E2 82 AC gives 0x2, then
    // 0x82, then 0x20AC.
    out = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int i = 1; i < n; ++i) {
        const unsigned char k = static_cast<unsigned char>(p[i]);
        if ((k >> 6) != 0x2) return 0;
        out = (out << 6) | (k & 0x3F);
    }
    return n;
}

// These characters are part of every build, so NoteText does not record them.
bool InBase(uint32_t c) {
    for (auto& r : BaseRanges)
        if (c >= r[0] && c <= r[1]) return true;
    return false;
}

// Makes a context current for one scope and restores the previous one on every way out, early
// returns included.
struct ContextScope {
    ImGuiContext* previous;
    explicit ContextScope(ImGuiContext* ctx) : previous(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(ctx); }
    ~ContextScope() { ImGui::SetCurrentContext(previous); }
};
}  // namespace

UiRenderer::UiRenderer() {
    // Read before CreateContext, which makes the new context current when there was none.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Null names stop ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;  // meshes over 64k vertices draw in pieces
    ImGui::SetCurrentContext(previous);
}

UiRenderer::~UiRenderer() { ImGui::DestroyContext(context); }

// A new path drops the old bytes and allows one new read; the file is opened at the next
// EnsureFont, not here.
void UiRenderer::SetFontPath(const std::string& path) {
    if (path == fontPath) return;
    fontPath = path;
    fontData.clear();
    fontLoadTried = false;
    dirty = true;
}

void UiRenderer::NoteText(const std::string& utf8) {
    const char* p = utf8.data();
    const char* end = p + utf8.size();
    while (p < end) {
        uint32_t c = 0;
        int n = DecodeUtf8(p, end, c);
        if (n <= 0) break;
        p += n;
        // Glyphs beyond 16 bits do not fit this build's character type.
        if (c > 0xFFFF || c < 0x20 || InBase(c)) continue;
        // True only for a character not seen before, so repeating a text causes no rebuild.
        if (extraGlyphs.insert(c).second) dirty = true;
    }
}

// Answers for the atlas as last built: a character just noted is missing until EnsureFont has run.
bool UiRenderer::HasGlyph(uint32_t c) const {
    if (!font) return false;
    ContextScope scope(context);
    return font->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
}

ImFontAtlas& UiRenderer::Atlas() {
    ContextScope scope(context);
    return *ImGui::GetIO().Fonts;
}

// Returns true when the atlas was rebuilt, which means that its texture has to be uploaded again.
bool UiRenderer::EnsureFont() {
    if (!dirty && font) return false;
    ContextScope scope(context);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (!fontLoadTried) {
        // Set before reading, so an unreadable file is tried once per path and not at every
        // rebuild.
        fontLoadTried = true;
        std::ifstream in(fontPath, std::ios::binary);
        if (in) fontData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (fontData.empty())
            Log::Warning("Interface font '" + fontPath + "' could not be read; only Latin text will show.");
    }
    atlas.Clear();
    ranges.clear();
    for (auto& r : BaseRanges) {
        ranges.push_back(static_cast<uint16_t>(r[0]));
        ranges.push_back(static_cast<uint16_t>(r[1]));
    }
    // A single character is a range with equal ends: U+4E2D becomes the pair 0x4E2D, 0x4E2D.
    for (uint32_t c : extraGlyphs) {
        ranges.push_back(static_cast<uint16_t>(c));
        ranges.push_back(static_cast<uint16_t>(c));
    }
    // The zero ends the list. ImGui keeps only the pointer until the atlas is built, hence a
    // member and not a local.
    ranges.push_back(0);
    font = nullptr;
    fontFromFile = false;
    if (!fontData.empty()) {
        ImFontConfig cfg;
        cfg.FontDataOwnedByAtlas = false;  // we keep the file's bytes between rebuilds
        cfg.OversampleH = 1;
        cfg.PixelSnapH = true;
        font = atlas.AddFontFromMemoryTTF(fontData.data(), static_cast<int>(fontData.size()), FontPixels, &cfg,
                                          reinterpret_cast<const ImWchar*>(ranges.data()));
        fontFromFile = font != nullptr;
    }
    // Reached when there are no font bytes or ImGui could not add the font.
    if (!font) {
        ImFontConfig cfg;
        cfg.SizePixels = FontPixels;
        font = atlas.AddFontDefault(&cfg);
    }
    if (!atlas.Build()) {
        Log::Error("Interface font atlas could not be built; falling back to the built-in font.");
        atlas.Clear();
        font = atlas.AddFontDefault();
        fontFromFile = false;
        atlas.Build();
    }
    builtGlyphs = extraGlyphs;
    dirty = false;
    return true;
}

ImDrawList& UiRenderer::Begin(int width, int height, float deltaTime) {
    EnsureFont();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Sizes below 1 are raised to 1, and a step that is not positive becomes 1/60 s, so ImGui gets
    // usable values.
    io.DisplaySize = ImVec2(static_cast<float>(width > 0 ? width : 1), static_cast<float>(height > 0 ? height : 1));
    io.DeltaTime = deltaTime > 0.0f ? deltaTime : 1.0f / 60.0f;
    ImGui::NewFrame();
    // The background list needs no ImGui window to draw into.
    return *ImGui::GetBackgroundDrawList();
}

// The returned data belongs to the context and holds only until the next Begin.
ImDrawData* UiRenderer::End() {
    ImGui::SetCurrentContext(context);
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    lastVertices = data ? data->TotalVtxCount : 0;
    return data;
}

// Walks the last finished frame; before the first End there is no draw data and nothing is
// visited.
void UiRenderer::ForEachVertex(const std::function<void(float, float, uint32_t)>& visit) const {
    ContextScope scope(context);
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; data && i < data->CmdListsCount; ++i)
        for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) visit(v.pos.x, v.pos.y, v.col);
}

}  // namespace Engine
