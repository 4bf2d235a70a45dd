#pragma once
// The debug overlay's state and text: frame rate, frame time p50/p99, the wall-clock work of the frame loop
// (update and render), object counts and what the renderer drew (draw calls, triangles). Toggled by a key (F3
// unless changed) read from the world's input each frame.
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/core/FrameStats.h"

namespace Engine {

class World;

struct RenderCounters {
    int cameras = 0;
    int meshesConsidered = 0;
    int meshesDrawn = 0;
    int batches = 0;
    int drawCalls = 0;
    int effectTriangles = 0;
    int meshTriangles = 0;
    int Triangles() const { return meshTriangles + effectTriangles; }
};

class DebugOverlay {
public:
    std::string toggleKey = "f3";

    bool IsVisible() const { return visible; }
    void SetVisible(bool value) { visible = value; }
    void Toggle() { visible = !visible; }
    FrameStats& Stats() { return stats; }
    const FrameStats& Stats() const { return stats; }
    // Reads the toggle key and records the frame's unscaled length.
    void Update(World& world);
    std::vector<std::string> Lines(const World& world, const RenderCounters& counters) const;
    // Triangles of the text lines and a dark panel behind them, in pixels from the top-left corner.
    static void BuildTextGeometry(const std::vector<std::string>& lines, float scale, std::vector<EffectVertex>& out);

private:
    bool visible = false;
    FrameStats stats;
};

}  // namespace Engine
