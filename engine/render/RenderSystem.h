#pragma once
// Draws the world through its cameras in window mode: texture cameras first, then window cameras, each in
// ascending depth; the debug overlay on top. Its OnRender runs at priority 0; the widget layer draws in a
// later OnRender (higher priority) over the finished 3D image. Installed only when there is a window; every
// render component works without it.
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/DrawList.h"

namespace Engine {

class GlRenderer;
class Camera;
struct CameraView;
struct Lighting;

class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    int Priority() const override { return 0; }
    void OnLateFrame(World& world) override;
    void OnRender(World& world) override;
    void OnComponentDestroyed(Component& component) override;

    DebugOverlay& Overlay() { return overlay; }
    const RenderCounters& LastCounters() const { return counters; }
    // False once GL could not be set up (one log line); nothing is drawn then.
    bool IsUsable() const { return !failed; }

private:
    void DrawCamera(World& world, Camera& camera, int width, int height, bool toWindow, const Lighting& lighting);
    void DrawDebugGeometry(World& world, const CameraView& view);
    void DrawOverlay(World& world, int width, int height);

    std::unique_ptr<GlRenderer> gl;
    DrawList drawList;
    DebugOverlay overlay;
    RenderCounters counters;
    bool failed = false;
};

}  // namespace Engine
