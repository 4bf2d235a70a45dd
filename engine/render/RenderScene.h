#pragma once
// Per-world index of what can be drawn (world.Slot<RenderScene>()). Components enter it when enabled and leave
// when disabled, whether or not a renderer is installed, so headless runs keep the same bookkeeping.
#include "engine/render/RenderList.h"

namespace Engine {

class MeshRenderer;
class Camera;
class Light;
class LineRenderer;
class ParticleSystem;
class TrailRenderer;
class Decal;

struct RenderScene {
    RenderList<MeshRenderer> meshes;
    RenderList<Camera> cameras;
    RenderList<Light> lights;
    RenderList<LineRenderer> lines;
    RenderList<ParticleSystem> particles;
    RenderList<TrailRenderer> trails;
    RenderList<Decal> decals;
};

}  // namespace Engine
