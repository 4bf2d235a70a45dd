/*
 * Fills a DrawList for one camera. Meshes are culled by layer, frustum and apparent size, then
 * sorted into batches by mesh, detail level and lighting. Effects become plain triangles, appended
 * in the order decals, lines, trails, light glows, particles; AddQuad is the common end of all
 * five, with ribbons passing through AddRibbonSegment first. The uv range handed to AddQuad picks
 * the shape the effect shader draws.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {

// Radius of a sphere about the unscaled mesh's origin. It must not be too small, or meshes vanish
// at the screen edge while still partly in view; 0.8661, for instance, lies just above the
// half-diagonal of a unit cube.
float DrawListBuilder::MeshRadius(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box: return 0.8661f;
        case MeshKind::Sphere: return 0.5f;
        case MeshKind::Capsule: return 1.0f;
        case MeshKind::Cylinder: return 1.1181f;
        case MeshKind::Plane: return 7.0711f;
        case MeshKind::Limb: return 1.0f;
        case MeshKind::Quad: return 0.7072f;
    }
    return 1.0f;
}

void DrawListBuilder::Build(const RenderScene& scene, const RenderSettings& settings, const CameraView& camera,
                            DrawList& out) {
    // Everything below appends, so the previous contents must go first.
    out.Reset();
    AddMeshes(scene, settings, camera, out);
    AddEffects(scene, camera, out);
}

void DrawListBuilder::AddMeshes(const RenderScene& scene, const RenderSettings& settings, const CameraView& camera,
                                DrawList& out) {
    // The floor guards the division below. A larger bias keeps fine detail farther out and lets
    // smaller meshes through.
    const float bias = std::max(settings.lodBias, 0.01f);
    const float lodDistance = settings.lodDistance * bias;
    // Sphere radius over distance that covers minScreenSize of the view height: projection[1][1] is
    // 1 / tan(fov / 2), so the covered fraction is radius / distance * projection[1][1] / 2.
    const float minRatio = camera.orthographic ? 0.0f
                                               : settings.minScreenSize / bias * 2.0f /
                                                     std::max(std::abs(camera.projection[1][1]), 1e-6f);
    scene.meshes.ForEach([&](const MeshRenderer& r) {
        ++out.meshesConsidered;
        const GameObject& go = r.GetGameObject();
        // The cast to unsigned makes the shift fill with zeros, even for the mask -1 that shows
        // all layers.
        if (((static_cast<unsigned>(camera.cullingMask) >> go.Layer()) & 1u) == 0) {
            ++out.meshesCulled;
            return;
        }
        const Mat4 model = r.DrawMatrix();
        const Vec3 centre{model[3]};
        // The longest matrix column is the largest axis scale, so the sphere still encloses a mesh
        // stretched along one axis.
        const float scale = std::sqrt(std::max({glm::dot(Vec3(model[0]), Vec3(model[0])),
                                                glm::dot(Vec3(model[1]), Vec3(model[1])),
                                                glm::dot(Vec3(model[2]), Vec3(model[2]))}));
        const float radius = MeshRadius(r.Mesh()) * scale;
        if (!camera.SphereVisible(centre, radius)) {
            ++out.meshesCulled;
            return;
        }
        int lod = 0;
        if (camera.orthographic) {
            // Distance does not change apparent size here, so the level is fixed and the size test
            // is skipped.
            lod = 1;
        } else {
            const float distance = glm::distance(centre, camera.position);
            // With minScreenSize 0.01, bias 1 and a 60 degree view, minRatio is about 0.0115, so a
            // radius of 0.5 is dropped beyond some 43 m.
            if (radius < distance * minRatio) {
                ++out.meshesCulled;
                return;
            }
            // Large meshes keep their detail longer: lodDistance 20 and radius 2 give a reach of
            // 40, so level 0 holds up to 40, level 1 up to 120 and level 2 after that. Radii below
            // 1 count as 1.
            const float reach = lodDistance * std::max(radius, 1.0f);
            lod = distance > 3.0f * reach ? 2 : (distance > reach ? 1 : 0);
        }
        out.batches[static_cast<size_t>(DrawList::BatchIndex(r.Mesh(), lod, r.IsUnlit()))].instances.push_back(
            {model, r.Color()});
    });
}

void DrawListBuilder::AddQuad(std::vector<EffectVertex>& out, const Vec3& a0, const Vec3& a1, const Vec3& b1,
                              const Vec3& b0, const Vec4& ca, const Vec4& cb, Vec2 uvMin, Vec2 uvMax) {
    // `ca` colours the a edge and `cb` the b edge, which lets a trail fade along its length. The
    // two triangles share the diagonal v0 to v2.
    const EffectVertex v0{a0, ca, {uvMin.x, uvMin.y}}, v1{a1, ca, {uvMax.x, uvMin.y}};
    const EffectVertex v2{b1, cb, {uvMax.x, uvMax.y}}, v3{b0, cb, {uvMin.x, uvMax.y}};
    out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
}

void DrawListBuilder::AddRibbonSegment(std::vector<EffectVertex>& out, const CameraView& camera, const Vec3& a,
                                       const Vec3& b, float width, const Vec4& ca, const Vec4& cb,
                                       const Vec3* groundUp) {
    const Vec3 along = b - a;
    // A segment without length has no direction to widen across.
    if (glm::dot(along, along) < 1e-12f) return;
    Vec3 facing;
    if (groundUp) facing = *groundUp;
    else if (camera.orthographic) facing = -camera.forward;
    else facing = camera.position - (a + b) * 0.5f;
    // Perpendicular to both the segment and the facing direction, so the ribbon shows its full
    // width. When the two are parallel the product vanishes and the camera's up stands in.
    Vec3 side = glm::cross(along, facing);
    const float len = glm::length(side);
    if (len < 1e-9f) side = camera.up;
    else side /= len;
    side *= width * 0.5f;
    AddQuad(out, a - side, a + side, b + side, b - side, ca, cb, {-1.0f, -1.0f}, {-1.0f, -1.0f});
}

void DrawListBuilder::AddEffects(const RenderScene& scene, const CameraView& camera, DrawList& out) {
    std::vector<EffectVertex>& v = out.effects;
    scene.decals.ForEach([&](const Decal& d) {
        const float opacity = d.Opacity();
        if (opacity <= 0.0f) return;
        const Transform& t = d.GetTransform();
        const Vec3 up = t.Up();
        // The seed turns the ragged outline so that neighbouring splashes differ.
        const float turn = static_cast<float>((d.seed * 2654435761u) % 360u) * Math::Deg2Rad;
        const Vec3 r0 = t.Right(), f0 = t.Forward();
        // Turns both axes within the decal's plane by the same angle, so they stay perpendicular;
        // half the size, since they reach from the centre.
        const Vec3 r = (r0 * std::cos(turn) + f0 * std::sin(turn)) * (d.size * 0.5f);
        const Vec3 f = (f0 * std::cos(turn) - r0 * std::sin(turn)) * (d.size * 0.5f);
        // Raised 2 cm so that the mark does not fight with the surface for the same depth.
        const Vec3 c = t.Position() + up * 0.02f;
        Vec4 col = d.color;
        col.a *= opacity;
        AddQuad(v, c - r - f, c + r - f, c + r + f, c - r + f, col, col, {2.0f, 2.0f}, {3.0f, 3.0f});
    });
    scene.lines.ForEach([&](const LineRenderer& l) {
        if (l.positions.size() < 2 || l.width <= 0.0f) return;
        const std::vector<Vec3> pts = l.WorldPositions();
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            AddRibbonSegment(v, camera, pts[i], pts[i + 1], l.width, l.color, l.color, nullptr);
    });
    scene.trails.ForEach([&](const TrailRenderer& tr) {
        const auto& pts = tr.Points();
        if (pts.size() < 2 || tr.time <= 0.0f) return;
        const float now = tr.Now();
        const Vec3 up = Math::Up;
        const Vec3 lift = up * tr.groundOffset;
        auto colourAt = [&](const TrailPoint& p) {
            Vec4 c = tr.color;
            // Each point fades by its own age: with a time of 2 s, a point 0.5 s old keeps 75% of
            // the alpha.
            c.a *= std::clamp(1.0f - (now - p.birth) / tr.time, 0.0f, 1.0f);
            return c;
        };
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            // A point that starts a strip is not joined to the one before it, which leaves the gap
            // open.
            if (pts[i + 1].startsStrip) continue;
            AddRibbonSegment(v, camera, pts[i].position + lift, pts[i + 1].position + lift, tr.width,
                             colourAt(pts[i]), colourAt(pts[i + 1]), tr.alignToGround ? &up : nullptr);
        }
    });
    scene.lights.ForEach([&](const Light& l) {
        // A directional light has no place where a glow could sit.
        if (l.IsDirectional() || l.intensity <= 0.0f || l.glowSize <= 0.0f) return;
        const float strength = std::min(l.intensity, 1.0f);
        // The glow shrinks with the light, but not below half size: intensity 0.5 gives 75% of
        // glowSize, and anything above 1 counts as 1.
        const float half = l.glowSize * 0.5f * (0.5f + 0.5f * strength);
        const Vec3 p = l.GetTransform().Position();
        const Vec3 r = camera.right * half, u = camera.up * half;
        const Vec4 c{l.color, strength};
        AddQuad(v, p - r - u, p + r - u, p + r + u, p - r + u, c, c, {0.0f, 0.0f}, {1.0f, 1.0f});
    });
    scene.particles.ForEach([&](const ParticleSystem& ps) {
        for (const Particle& p : ps.Particles()) {
            // A particle without a lifetime takes its end size and colour, which avoids dividing
            // by zero.
            const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
            const float half = Math::LerpUnclamped(ps.startSize, ps.endSize, t) * 0.5f;
            const Vec4 c = ps.startColor + (ps.endColor - ps.startColor) * t;
            // Spanned by the camera's own axes, so the quad is parallel to the picture from any
            // angle.
            const Vec3 r = camera.right * half, u = camera.up * half;
            AddQuad(v, p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, c, c,
                    {0.0f, 0.0f}, {1.0f, 1.0f});
        }
    });
}

}  // namespace Engine
