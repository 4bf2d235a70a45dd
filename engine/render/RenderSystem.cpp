/*
 * Draws one frame per OnRender: it gathers the lighting, sorts the cameras, and has DrawCamera
 * build and submit a draw list for each, then puts the overlay text on top. All cameras share one
 * draw list and one set of counters, so a camera's counts are added before the next one rebuilds
 * the list. GL setup waits for the first OnRender that finds a current context.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstdint>

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugGeometry.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/GL.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

namespace {
// Components carry no instance id of their own; a target lives exactly as long as its camera, so the camera's
// address is a safe key (it is released in OnComponentDestroyed before the memory can be reused).
uint64_t TargetKey(const Camera& camera) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&camera)); }
}  // namespace

RenderSystem::RenderSystem() : gl(std::make_unique<GlRenderer>()) {}

RenderSystem::~RenderSystem() {
    // GL objects can only be released with a context current; if it is already gone, the shutdown
    // is skipped.
    if (SDL_GL_GetCurrentContext()) gl->Shutdown();
}

void RenderSystem::OnLateFrame(World& world) { overlay.Update(world); }

void RenderSystem::OnComponentDestroyed(Component& component) {
    if (auto* cam = dynamic_cast<Camera*>(&component)) {
        if (SDL_GL_GetCurrentContext()) gl->ReleaseTarget(TargetKey(*cam));
    }
}

void RenderSystem::OnRender(World& world) {
    if (failed) return;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || !SDL_GL_GetCurrentContext()) return;
    if (!gl->IsReady() && !gl->Init()) {
        // Remembered so that later frames neither retry the setup nor repeat the log line.
        failed = true;
        Log::Error("Renderer: disabled, nothing will be drawn");
        return;
    }
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // Reset only once drawing is certain, so a frame that returned early leaves the previous
    // counts in place.
    counters = RenderCounters{};

    const RenderSettings& settings = world.Slot<RenderSettings>();
    Lighting lighting;
    lighting.ambient = settings.ambientColor;
    lighting.fog = settings.fog;
    lighting.fogColor = settings.fogColor;
    lighting.fogStart = settings.fogStart;
    lighting.fogEnd = settings.fogEnd;
    if (Light* sun = Light::Sun(world)) {
        // Points from the surface to the light, against its forward: a sun facing (0, -1, 0) gives
        // (0, 1, 0).
        lighting.toLight = -sun->GetTransform().Forward();
        lighting.lightColor = sun->color * std::max(sun->intensity, 0.0f);
    } else {
        // Without a sun the direct light is black, which leaves the ambient term.
        lighting.lightColor = Vec3(0.0f);
    }

    std::vector<Camera*> cameras;
    world.Slot<RenderScene>().cameras.ForEach([&](Camera& c) { cameras.push_back(&c); });
    // Texture cameras go first so that window cameras can show this frame's image, then lower
    // depth draws earlier. A window camera at 0, a texture camera at 5 and a window camera at -1
    // are drawn as 5, -1, 0. Equal depths keep their list order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->RendersToTexture() != b->RendersToTexture()) return a->RendersToTexture();
        return a->depth < b->depth;
    });
    for (Camera* c : cameras) DrawCamera(world, *c, width, height, !c->RendersToTexture(), lighting);

    // The last camera may have left its own framebuffer and viewport bound, and the overlay
    // belongs in the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (overlay.IsVisible()) DrawOverlay(world, width, height);
    // Runs even with the overlay hidden, otherwise the shapes would pile up from frame to frame.
    world.Slot<DebugGeometry>().Clear();
}

void RenderSystem::DrawCamera(World& world, Camera& camera, int width, int height, bool toWindow,
                              const Lighting& lighting) {
    int w = width, h = height;
    if (toWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        const RenderTarget* target = gl->Target(TargetKey(camera), camera.targetWidth, camera.targetHeight);
        // Without a target the camera is skipped before it is counted.
        if (!target) return;
        camera.SetTargetTexture(target->texture);
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
        w = target->width;
        h = target->height;
    }
    if (w <= 0 || h <= 0) return;
    glViewport(0, 0, w, h);
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old depth
    // values.
    glDepthMask(GL_TRUE);
    if (camera.clearColor) {
        const Vec4& bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Clearing depth alone lets this camera draw over the picture already there.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const CameraView view = camera.MakeView(static_cast<float>(w) / static_cast<float>(h));
    DrawListBuilder::Build(world.Slot<RenderScene>(), world.Slot<RenderSettings>(), view, drawList);
    ++counters.cameras;
    counters.meshesConsidered += drawList.meshesConsidered;
    counters.meshesDrawn += drawList.InstanceCount();
    counters.batches += drawList.BatchCount();
    // Effects are a plain triangle list, three vertices each: 12 vertices count as 4 triangles.
    counters.effectTriangles += static_cast<int>(drawList.effects.size() / 3);
    counters.drawCalls += gl->DrawMeshes(drawList, view, lighting, &counters.meshTriangles);
    counters.drawCalls += gl->DrawEffects(drawList.effects, view, lighting);
    if (toWindow && overlay.IsVisible()) DrawDebugGeometry(world, view);
}

void RenderSystem::DrawDebugGeometry(World& world, const CameraView& view) {
    DebugGeometry& geometry = world.Slot<DebugGeometry>();
    for (EngineSystem* s : world.Systems())
        if (auto* source = dynamic_cast<IDebugGeometrySource*>(s)) source->CollectDebugGeometry(world, geometry);
    const Vec2 solid{-1.0f, -1.0f};
    std::vector<EffectVertex> v;
    v.reserve(geometry.triangles.size() * 3);
    for (const auto& t : geometry.triangles)
        v.insert(v.end(), {EffectVertex{t.a, t.color, solid}, EffectVertex{t.b, t.color, solid},
                           EffectVertex{t.c, t.color, solid}});
    gl->DrawPrimitives(v, GL_TRIANGLES, view.viewProjection, true);
    v.clear();
    for (const auto& l : geometry.lines)
        v.insert(v.end(), {EffectVertex{l.a, l.color, solid}, EffectVertex{l.b, l.color, solid}});
    gl->DrawPrimitives(v, GL_LINES, view.viewProjection, false);
    counters.drawCalls += 2;
}

void RenderSystem::DrawOverlay(World& world, int width, int height) {
    std::vector<EffectVertex> v;
    DebugOverlay::BuildTextGeometry(overlay.Lines(world, counters), 2.0f, v);
    // Passing the height as bottom makes y grow downwards in pixels: at 1280 by 720, (0, 0) is the
    // top left corner and (1280, 720) the bottom right.
    const Mat4 pixels = glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f);
    gl->DrawPrimitives(v, GL_TRIANGLES, pixels, false);
}

}  // namespace Engine
