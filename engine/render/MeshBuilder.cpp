/*
 * Generates the built-in meshes as interleaved position and normal floats with triangle indices.
 * Flat shapes are written out directly, while round ones sweep a profile of radius, height and
 * normal around the y axis. Faces wind counter-clockwise about their outward normal, which the
 * renderer's culling relies on. Helpers append to the same mesh and offset their indices by the
 * vertices already there, so shapes can be combined; the bounding radius is measured last.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine {

MeshData MeshBuilder::Build(MeshKind kind, int lod) {
    // Out-of-range levels fall back to the nearest valid one.
    lod = std::clamp(lod, 0, MeshLodCount - 1);
    // Coarse on purpose: a city of thousands of these has to stay interactive on a software rasteriser.
    const int segments = lod == 0 ? 16 : (lod == 1 ? 8 : 6);
    const int rings = lod == 0 ? 4 : (lod == 1 ? 2 : 1);
    MeshData m;
    switch (kind) {
        case MeshKind::Box: AddBox(m); break;
        case MeshKind::Plane: AddPlane(m, 10.0f); break;
        case MeshKind::Quad: AddPlane(m, 1.0f); break;
        case MeshKind::Sphere: {
            auto top = Hemisphere(0.5f, 0.0f, true, rings);
            auto bottom = Hemisphere(0.5f, 0.0f, false, rings);
            // Both halves contain the equator, so the second copy is skipped. With 4 rings that
            // gives 5 + 4 = 9 profile points.
            top.insert(top.end(), bottom.begin() + 1, bottom.end());
            AddLathe(m, top, segments);
            break;
        }
        case MeshKind::Capsule:
        case MeshKind::Limb: {
            const bool limb = kind == MeshKind::Limb;
            const float r = limb ? 0.25f : 0.5f;
            // The capsule's caps are centred at y 0.5 and -0.5, so it spans 1 to -1. The limb's
            // are at -0.25 and -0.75, so it hangs from the origin down to -1.
            const float topY = limb ? -r : 1.0f - r;
            const float bottomY = limb ? -1.0f + r : -1.0f + r;
            auto profile = Hemisphere(r, topY, true, rings);
            auto bottom = Hemisphere(r, bottomY, false, rings);
            // Here both equators are kept, as they lie at different heights and the strip between
            // them forms the straight wall.
            profile.insert(profile.end(), bottom.begin(), bottom.end());
            AddLathe(m, profile, segments);
            break;
        }
        case MeshKind::Cylinder: {
            AddLathe(m, {{0.5f, 1.0f, 1.0f, 0.0f}, {0.5f, -1.0f, 1.0f, 0.0f}}, segments);
            // The discs bring their own rim vertices, because the wall's normals point sideways
            // and sharing them would smooth the edge.
            AddDisc(m, 0.5f, 1.0f, true, segments);
            AddDisc(m, 0.5f, -1.0f, false, segments);
            break;
        }
    }
    Finish(m);
    return m;
}

void MeshBuilder::AddVertex(MeshData& m, const Vec3& p, const Vec3& n) {
    m.vertices.insert(m.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

void MeshBuilder::AddBox(MeshData& m) {
    // Each face spans u and v with u x v = n, so the corner order below winds counter-clockwise about n.
    const Vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    // Corners are not shared between faces, so each face keeps a flat normal: 24 vertices in all.
    for (const auto& f : faces) {
        const Vec3 n = f[0], u = f[1], v = f[2];
        const auto base = static_cast<uint32_t>(m.VertexCount());
        AddVertex(m, (n - u - v) * 0.5f, n);
        AddVertex(m, (n + u - v) * 0.5f, n);
        AddVertex(m, (n + u + v) * 0.5f, n);
        AddVertex(m, (n - u + v) * 0.5f, n);
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

void MeshBuilder::AddPlane(MeshData& m, float size) {
    const float h = size * 0.5f;
    const Vec3 n{0, 1, 0};
    const auto base = static_cast<uint32_t>(m.VertexCount());
    // u = +z, v = +x: z x x = +y.
    AddVertex(m, {-h, 0, -h}, n);
    AddVertex(m, {-h, 0, h}, n);
    AddVertex(m, {h, 0, h}, n);
    AddVertex(m, {h, 0, -h}, n);
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::vector<MeshBuilder::ProfilePoint> MeshBuilder::Hemisphere(float radius, float centreY, bool top, int rings) {
    std::vector<ProfilePoint> out;
    for (int i = 0; i <= rings; ++i) {
        // Top: from the pole (angle 90°) down to the equator; bottom: from the equator down to the pole.
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        const float a = top ? (1.0f - t) * Math::Pi * 0.5f : -t * Math::Pi * 0.5f;
        // Cosine and sine serve both as the point on the arc and as its unit normal. With 2 rings
        // the top half samples 90, 45 and 0 degrees.
        const float c = std::cos(a), s = std::sin(a);
        out.push_back({radius * c, centreY + radius * s, c, s});
    }
    return out;
}

// The profile must run from top to bottom, or the faces would wind inwards. Each row has segments
// + 1 vertices; the last repeats the first, so the closing quad needs no wrap-around.
void MeshBuilder::AddLathe(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<uint32_t>(m.VertexCount());
    const auto columns = static_cast<uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile) {
        for (int j = 0; j <= segments; ++j) {
            const float a = 2.0f * Math::Pi * static_cast<float>(j) / static_cast<float>(segments);
            const float sx = std::sin(a), cz = std::cos(a);
            AddVertex(m, {p.radius * sx, p.y, p.radius * cz}, {p.normalRadial * sx, p.normalY, p.normalRadial * cz});
        }
    }
    for (uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            // a and d lie on the upper row, b and c below them. The radius checks use a small
            // tolerance because the cosine of 90 degrees is not exactly zero in floats.
            const uint32_t a = base + i * columns + j, b = a + columns, c = b + 1, d = a + 1;
            // At a pole one triangle of the quad collapses; leaving it out saves the rasteriser the work.
            if (profile[i + 1].radius > 1e-6f) m.indices.insert(m.indices.end(), {a, b, c});
            if (profile[i].radius > 1e-6f) m.indices.insert(m.indices.end(), {a, c, d});
        }
    }
}

void MeshBuilder::AddDisc(MeshData& m, float radius, float y, bool facingUp, int segments) {
    const Vec3 n{0, facingUp ? 1.0f : -1.0f, 0};
    const auto centre = static_cast<uint32_t>(m.VertexCount());
    AddVertex(m, {0, y, 0}, n);
    for (int j = 0; j <= segments; ++j) {
        const float a = 2.0f * Math::Pi * static_cast<float>(j) / static_cast<float>(segments);
        AddVertex(m, {radius * std::sin(a), y, radius * std::cos(a)}, n);
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
        // The rim also repeats its first vertex, so q exists for the last segment. The order of p
        // and q flips with the facing.
        const uint32_t p = centre + 1 + j, q = p + 1;
        if (facingUp) m.indices.insert(m.indices.end(), {centre, p, q});
        else m.indices.insert(m.indices.end(), {centre, q, p});
    }
}

// Measures from the origin, not from the shape's middle: a box gives about 0.87, and a limb gives
// 1 because it hangs from its end. Call it after all vertices are added.
void MeshBuilder::Finish(MeshData& m) {
    float r2 = 0.0f;
    for (size_t i = 0; i + 5 < m.vertices.size(); i += 6) {
        const Vec3 p{m.vertices[i], m.vertices[i + 1], m.vertices[i + 2]};
        r2 = std::max(r2, glm::dot(p, p));
    }
    m.boundingRadius = std::sqrt(r2);
}

}  // namespace Engine
