/*
 * Collects frame times, formats them with world and renderer counters, and turns the text into
 * coloured triangles. Update feeds the statistics and the toggle; Lines only reads them, and
 * BuildTextGeometry depends on nothing but its arguments, so text and geometry can be produced
 * separately.
 */
#include "engine/render/DebugOverlay.h"

#include <algorithm>
#include <cstdio>

#include <stb_easy_font.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Engine {

void DebugOverlay::Update(World& world) {
    // Recorded while hidden too, so the figures already have a history when the overlay appears.
    stats.Add(world.GetTime().UnscaledDeltaTime());
    if (!toggleKey.empty() && world.Slot<Input>().GetKeyDown(toggleKey)) Toggle();
}

std::vector<std::string> DebugOverlay::Lines(const World& world, const RenderCounters& c) const {
    char buf[160];
    std::vector<std::string> out;
    // Percentiles are in seconds, hence the factor 1000. snprintf cuts a line that outgrows the
    // buffer.
    std::snprintf(buf, sizeof(buf), "FPS %.1f   frame p50 %.2f ms   p99 %.2f ms", stats.FramesPerSecond(),
                  stats.Percentile(50.0f) * 1000.0f, stats.Percentile(99.0f) * 1000.0f);
    out.emplace_back(buf);
    std::snprintf(buf, sizeof(buf), "work p50 update %.2f ms   render %.2f ms", world.UpdateTimes().Percentile(50.0f) * 1000.0f,
                  world.RenderTimes().Percentile(50.0f) * 1000.0f);
    out.emplace_back(buf);
    std::snprintf(buf, sizeof(buf), "objects %zu   active %zu   behaviours %zu", world.ObjectCount(),
                  world.ActiveObjectCount(), world.BehaviourCount());
    out.emplace_back(buf);
    std::snprintf(buf, sizeof(buf), "cameras %d   meshes %d drawn %d   batches %d   draws %d   tris %d (effects %d)",
                  c.cameras, c.meshesConsidered, c.meshesDrawn, c.batches, c.drawCalls, c.Triangles(),
                  c.effectTriangles);
    out.emplace_back(buf);
    return out;
}

void DebugOverlay::BuildTextGeometry(const std::vector<std::string>& lines, float scale,
                                     std::vector<EffectVertex>& out) {
    const float lineHeight = 12.0f;
    const float margin = 6.0f;
    float widest = 0.0f;
    for (const std::string& l : lines)
        widest = std::max(widest, static_cast<float>(stb_easy_font_width(const_cast<char*>(l.c_str()))));
    const Vec4 panel{0.0f, 0.0f, 0.0f, 0.6f};
    // Two lines, the widest 100 units, at scale 2 give a panel of (100 + 12) * 2 = 224 by (24 +
    // 12) * 2 = 72 pixels.
    const float w = (widest + 2.0f * margin) * scale, h = (static_cast<float>(lines.size()) * lineHeight + 2.0f * margin) * scale;
    const Vec2 solid{-1.0f, -1.0f};
    // The panel goes in before the glyphs so that the text blends over it.
    out.insert(out.end(), {EffectVertex{{0, 0, 0}, panel, solid}, EffectVertex{{w, 0, 0}, panel, solid},
                           EffectVertex{{w, h, 0}, panel, solid}, EffectVertex{{0, 0, 0}, panel, solid},
                           EffectVertex{{w, h, 0}, panel, solid}, EffectVertex{{0, h, 0}, panel, solid}});
    // stb_easy_font writes quads of four 16-byte vertices: x, y, z floats and an RGBA byte colour.
    std::vector<float> quads(lines.empty() ? 0 : 4096);
    const Vec4 ink{0.95f, 1.0f, 0.6f, 1.0f};
    for (size_t i = 0; i < lines.size(); ++i) {
        // The buffer is reused for each line and holds 16384 bytes, or 256 quads of 64 bytes. The
        // library stops when it is full, so a very long line loses its tail.
        const int count = stb_easy_font_print(margin, margin + static_cast<float>(i) * lineHeight,
                                              const_cast<char*>(lines[i].c_str()), nullptr, quads.data(),
                                              static_cast<int>(quads.size() * sizeof(float)));
        for (int q = 0; q < count; ++q) {
            // Sixteen floats per quad, four per vertex. The fourth holds the library's colour
            // bytes and is skipped in favour of `ink`.
            const float* v = quads.data() + q * 16;
            auto corner = [&](int k) { return EffectVertex{{v[k * 4] * scale, v[k * 4 + 1] * scale, 0.0f}, ink, solid}; };
            out.insert(out.end(), {corner(0), corner(1), corner(2), corner(0), corner(2), corner(3)});
        }
    }
}

}  // namespace Engine
