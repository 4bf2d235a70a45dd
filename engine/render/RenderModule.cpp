/*
 * Connects the render components to the rest of the engine in two separate steps.
 * RegisterRenderTypes binds string names of types, fields and methods to C++ members and needs no
 * World. InstallRender works on one world: it adds a section to the run report and, unless the run
 * is headless, the system that draws. The report callback finds that system through the world, so
 * it also copes when none was installed.
 */
#include "engine/EngineModule.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/data/RunReport.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WheelEffects.h"

namespace Engine {

// The strings are what a lookup by name depends on, so a C++ member can be renamed without
// changing its string, but not the reverse. Bookkeeping is left out: renderListSlot, for example,
// belongs to RenderList, and writing it from data would break removal.
void RegisterRenderTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Material>("Material").Base<DataAsset>().Field("color", &Material::color).Field("unlit", &Material::unlit);
    // Awake parses mesh only once, so writing the field later does not change the kind that is
    // drawn; SetMesh does. When material is set, Awake overwrites color and unlit, so their values
    // from data count only without a material.
    r.Register<MeshRenderer>("MeshRenderer")
        .Base<Behaviour>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("color", &MeshRenderer::color)
        .Field("material", &MeshRenderer::material)
        .Field("unlit", &MeshRenderer::unlit)
        .Field("bone", &MeshRenderer::bone);
    // RenderSystem reads several of these anew for each frame: depth orders the cameras,
    // clearColor decides whether the colour buffer is cleared as well as depth, and the target
    // size is used for cameras that render to a texture.
    r.Register<Camera>("Camera")
        .Base<Behaviour>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearColor", &Camera::clearColor)
        .Field("targetWidth", &Camera::targetWidth)
        .Field("targetHeight", &Camera::targetHeight)
        .Field("cullingMask", &Camera::cullingMask);
    r.Register<Light>("Light")
        .Base<Behaviour>()
        .Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("glowSize", &Light::glowSize);
    // Writing these fields leaves the world's RenderSettings untouched until Apply or OnEnable
    // copies them, so a change made by name must be followed by Apply.
    r.Register<RenderEnvironment>("RenderEnvironment")
        .Base<Behaviour>()
        .Field("ambientColor", &RenderEnvironment::ambientColor)
        .Field("fog", &RenderEnvironment::fog)
        .Field("fogColor", &RenderEnvironment::fogColor)
        .Field("fogStart", &RenderEnvironment::fogStart)
        .Field("fogEnd", &RenderEnvironment::fogEnd)
        .Field("lodBias", &RenderEnvironment::lodBias)
        .Method("Apply", &RenderEnvironment::Apply);
    r.Register<LineRenderer>("LineRenderer")
        .Base<Behaviour>()
        .Field("positions", &LineRenderer::positions)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
    // Seed is read only in Awake, so later writes have no effect. Emission rate and gravity are
    // read in each Simulate, while speed, lifetime and spread act on new particles only. Emit
    // called by name still stops at the particle cap.
    r.Register<ParticleSystem>("ParticleSystem")
        .Base<Behaviour>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("seed", &ParticleSystem::seed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", static_cast<void (ParticleSystem::*)(int)>(&ParticleSystem::Emit));
    r.Register<TrailRenderer>("TrailRenderer")
        .Base<Behaviour>()
        .Field("time", &TrailRenderer::time)
        .Field("width", &TrailRenderer::width)
        .Field("color", &TrailRenderer::color)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("alignToGround", &TrailRenderer::alignToGround)
        .Field("groundOffset", &TrailRenderer::groundOffset)
        .Field("maxPoints", &TrailRenderer::maxPoints)
        .Method("Clear", &TrailRenderer::Clear);
    r.Register<Decal>("Decal")
        .Base<Behaviour>()
        .Field("size", &Decal::size)
        .Field("color", &Decal::color)
        .Field("lifetime", &Decal::lifetime)
        .Field("fadeTime", &Decal::fadeTime)
        .Field("waitForIgnition", &Decal::waitForIgnition)
        .Field("seed", &Decal::seed)
        .Method("Ignite", &Decal::Ignite);
    r.Register<WheelEffects>("WheelEffects")
        .Base<Behaviour>()
        .Field("tyreSmoke", &WheelEffects::tyreSmoke)
        .Field("skidTrail", &WheelEffects::skidTrail)
        .Method("EmitTyreSmoke", &WheelEffects::EmitTyreSmoke)
        .Method("StartSkidTrail", &WheelEffects::StartSkidTrail)
        .Method("EndSkidTrail", &WheelEffects::EndSkidTrail);
}

void InstallRender(World& world, const EngineOptions& options) {
    // What the last drawn frame cost the renderer. It follows the scene, the cameras and the data alone, so it
    // reads the same in two runs of the same input; headless runs draw nothing and say so.
    RunReport::AddSection(world, "render", [](World& w) {
        // Looked up on each run of the callback, since the system is added only further down, or
        // not at all.
        const RenderSystem* render = w.GetSystem<RenderSystem>();
        const RenderCounters c = render ? render->LastCounters() : RenderCounters{};
        // "window" tells whether a RenderSystem is installed, not whether a window is open.
        // Without one, the numbers come from default-constructed counters.
        return nlohmann::json{{"window", render != nullptr}, {"cameras", c.cameras},     {"drawCalls", c.drawCalls},
                              {"triangles", c.Triangles()},   {"meshesDrawn", c.meshesDrawn}, {"batches", c.batches}};
    });
    // Must stay below the report section, otherwise headless runs would lose it.
    if (options.headless) return;
    world.GetOrAddSystem<RenderSystem>();
}

}  // namespace Engine
