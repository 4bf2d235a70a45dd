/*
 * Turns an object's box or triangle list into world-space input for the navigation mesh build.
 * AppendTriangles adds surfaces to buffers shared with other sources, while Solid describes an
 * upright box as a volume with a footprint and a height range. Both check coordinates against the
 * world limit and replace an unsupported area with 0. Creating or destroying a source tells the
 * NavigationSystem that the set of sources has changed.
 */
#include "engine/nav/NavMeshSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/WorldLimits.h"
#include "engine/nav/NavigationSystem.h"

namespace Engine {

namespace {
void PushVertex(std::vector<float>& verts, const Vec3& v) {
    verts.push_back(v.x);
    verts.push_back(v.y);
    verts.push_back(v.z);
}

// The grid is sized from the vertices: one far-flung source would ask for more tiles than memory holds.
bool InsideTheWorld(const std::vector<float>& verts, size_t from) {
    // Written as a negated <= so that NaN, which fails every comparison, counts as outside.
    for (size_t i = from; i < verts.size(); ++i)
        if (!(std::fabs(verts[i]) <= WorldLimits::MaxCoordinate)) return false;
    return true;
}
}  // namespace

// May have filled part of solid before returning false, so the result is usable only on true.
bool NavMeshSource::Solid(NavSolid& solid) const {
    if (shape != Box) return false;
    const Transform& t = GetTransform();
    const Vec3 up = t.TransformDirection(Vec3(0.0f, 1.0f, 0.0f));
    // Scaling the limit by the vector's length avoids a division: a zero-length or NaN up axis
    // simply fails the strict comparison. A box turned upside down has a negative up.y and fails
    // too.
    if (!(up.y > UprightCosine * glm::length(up))) return false;
    const Vec3 h = size * 0.5f;
    // Listed in order around the rectangle, so consecutive corners share an edge.
    const Vec3 footprint[4] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 corner = t.TransformPoint(center + footprint[i]);
        if (!(std::fabs(corner.x) <= WorldLimits::MaxCoordinate && std::fabs(corner.z) <= WorldLimits::MaxCoordinate))
            return false;
        solid.corners[i * 2] = corner.x;
        solid.corners[i * 2 + 1] = corner.z;
    }
    const float bottom = t.TransformPoint(center - Vec3(0.0f, h.y, 0.0f)).y;
    const float top = t.TransformPoint(center + Vec3(0.0f, h.y, 0.0f)).y;
    if (!(std::fabs(bottom) <= WorldLimits::MaxCoordinate && std::fabs(top) <= WorldLimits::MaxCoordinate)) return false;
    // A negative size.y turns the box over: size.y -2 around height 0 gives bottom 1 and top -1,
    // stored as -1..1.
    solid.ymin = std::min(bottom, top);
    solid.ymax = std::max(bottom, top);
    // A bad area is reported by AppendTriangles and built as 0 there too.
    solid.area = static_cast<unsigned char>(area < 0 || area > MaxArea ? 0 : area);
    return true;
}

// All or nothing: every check that can reject the source runs before its first triangle is added.
// tris grows by three indices for each entry in areas, and the two must stay in step.
void NavMeshSource::AppendTriangles(std::vector<float>& verts, std::vector<int>& tris,
                                    std::vector<unsigned char>& areas) const {
    int a = area;
    if (a < 0 || a > MaxArea) {
        Log::Error("NavMeshSource on '" + Name() + "': area " + std::to_string(a) + " is outside 0.." +
                   std::to_string(MaxArea) + "; using 0");
        a = 0;
    }
    const Transform& t = GetTransform();
    // Vertices already in the buffer. With 24 floats present base is 8, so this source's vertex 3
    // is index 11 and starts at float 33.
    const int base = static_cast<int>(verts.size() / 3);
    // Rolls back vertices only, so it has to run after they are pushed and before any triangle
    // refers to them.
    const auto outside = [&] {
        if (InsideTheWorld(verts, static_cast<size_t>(base) * 3)) return false;
        verts.resize(static_cast<size_t>(base) * 3);
        char bound[32];
        std::snprintf(bound, sizeof bound, "%g", WorldLimits::MaxCoordinate);
        Log::Error("NavMeshSource on '" + GetGameObject().FullPath() + "': its geometry reaches outside the world " +
                   "(each coordinate within -" + bound + ".." + bound + "); source skipped");
        return true;
    };
    if (shape == Box) {
        const Vec3 h = size * 0.5f;
        for (int i = 0; i < 8; ++i) {
            // The bits of i choose the signs for x, y and z: corner 5 (binary 101) is +x, -y, +z.
            // The face table below depends on this numbering.
            Vec3 local = center + Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
            PushVertex(verts, t.TransformPoint(local));
        }
        if (outside()) return;
        // Corner quads of the six faces; each triangle is wound so that its normal points away from the box
        // centre, which Recast needs to tell floors from ceilings.
        static constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                            {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        const Vec3 c = t.TransformPoint(center);
        for (const auto& f : faces) {
            const int quad[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
            for (const auto& tri : quad) {
                int i0 = base + tri[0], i1 = base + tri[1], i2 = base + tri[2];
                Vec3 p0(verts[i0 * 3], verts[i0 * 3 + 1], verts[i0 * 3 + 2]);
                Vec3 p1(verts[i1 * 3], verts[i1 * 3 + 1], verts[i1 * 3 + 2]);
                Vec3 p2(verts[i2 * 3], verts[i2 * 3 + 1], verts[i2 * 3 + 2]);
                // Recast's up-facing order is v0 -> v1 -> v2 with cross(v1 - v0, v2 - v0) pointing out.
                Vec3 n = glm::cross(p1 - p0, p2 - p0);
                // On an unscaled box the top face's first triangle, 2, 3, 7, has its normal
                // pointing down while its middle lies above the centre. The dot product is
                // negative, so it becomes 2, 7, 3 and faces up. Testing in world space also
                // handles mirrored transforms, which reverse the winding.
                if (glm::dot(n, (p0 + p1 + p2) / 3.0f - c) < 0.0f) std::swap(i1, i2);
                tris.insert(tris.end(), {i0, i1, i2});
                areas.push_back(static_cast<unsigned char>(a));
            }
        }
        return;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("NavMeshSource on '" + Name() + "': triangle index count " + std::to_string(triangles.size()) +
                   " is not a multiple of 3; source skipped");
        return;
    }
    // All indices are checked before a vertex is appended, so a bad one leaves the buffers as they
    // were.
    for (int index : triangles) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
            Log::Error("NavMeshSource on '" + Name() + "': triangle index " + std::to_string(index) +
                       " is out of range; source skipped");
            return;
        }
    }
    // Vertices that no triangle uses go in as well, because base + index relies on the list
    // keeping its order.
    for (const Vec3& v : vertices) PushVertex(verts, t.TransformPoint(v));
    if (outside()) return;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        int i0 = base + triangles[i], i1 = base + triangles[i + 1], i2 = base + triangles[i + 2];
        Vec3 p0(verts[i0 * 3], verts[i0 * 3 + 1], verts[i0 * 3 + 2]);
        Vec3 p1(verts[i1 * 3], verts[i1 * 3 + 1], verts[i1 * 3 + 2]);
        Vec3 p2(verts[i2 * 3], verts[i2 * 3 + 1], verts[i2 * 3 + 2]);
        // Either winding is accepted for triangle lists: a floor given the other way round still faces up.
        if (glm::cross(p1 - p0, p2 - p0).y < 0.0f) std::swap(i1, i2);
        tris.insert(tris.end(), {i0, i1, i2});
        areas.push_back(static_cast<unsigned char>(a));
    }
}

// Raised on creation only: changing shape, size or area afterwards sends no notice from here.
void NavMeshSource::Awake() {
    if (auto* nav = GetWorld().GetSystem<NavigationSystem>()) nav->MarkSourcesChanged();
}

void NavMeshSource::OnDestroy() {
    if (auto* nav = GetWorld().GetSystem<NavigationSystem>()) nav->MarkSourcesChanged();
}

}  // namespace Engine
