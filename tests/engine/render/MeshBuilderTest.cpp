/*
 * Checks generated mesh data without drawing it. Vertices are read as runs of six floats, position
 * then normal, which At and NormalAt unpack for the tests. The parameterised test covers winding,
 * normals and culling radius for seven kinds at three levels of detail; the plain tests cover
 * extents, shrinking index counts and kind names.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/MeshBuilder.h"

using namespace Engine;

namespace {

Vec3 At(const MeshData& m, uint32_t i) { return {m.vertices[i * 6], m.vertices[i * 6 + 1], m.vertices[i * 6 + 2]}; }
Vec3 NormalAt(const MeshData& m, uint32_t i) {
    return {m.vertices[i * 6 + 3], m.vertices[i * 6 + 4], m.vertices[i * 6 + 5]};
}

// Combining seven kinds with levels 0, 1 and 2 gives 21 cases.
class EveryMesh : public ::testing::TestWithParam<std::tuple<MeshKind, int>> {};

// Culling and lighting both rely on it: each face must wind counter-clockwise about the normals of its corners.
TEST_P(EveryMesh, FacesWindOutwardAndNormalsAreUnit) {
    const auto [kind, lod] = GetParam();
    const MeshData m = MeshBuilder::Build(kind, lod);
    ASSERT_GT(m.indices.size(), 0u);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    int faces = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        // Asserted before the corners are read, since a bad index would make At read past the
        // vertex array.
        ASSERT_LT(std::max({a, b, c}), m.VertexCount());
        // The cross product points to the side from which a, b, c run counter-clockwise, and its
        // length is twice the triangle's area.
        const Vec3 face = glm::cross(At(m, b) - At(m, a), At(m, c) - At(m, a));
        if (glm::length(face) < 1e-7f) continue;  // pole triangles collapse to a line
        // The sum is not normalised because only the sign of the dot product matters.
        const Vec3 n = NormalAt(m, a) + NormalAt(m, b) + NormalAt(m, c);
        EXPECT_GT(glm::dot(face, n), 0.0f) << MeshKindName(kind) << " lod " << lod << " triangle " << t / 3;
        ++faces;
    }
    // Catches a mesh whose triangles were all skipped as degenerate, which would otherwise pass
    // the loop unchecked.
    EXPECT_GT(faces, 0);
    for (uint32_t i = 0; i < m.VertexCount(); ++i) EXPECT_NEAR(glm::length(NormalAt(m, i)), 1.0f, 1e-4f);
    // The culling radius must enclose the mesh.
    EXPECT_GE(DrawListBuilder::MeshRadius(kind) + 1e-3f, m.boundingRadius) << MeshKindName(kind);
}

INSTANTIATE_TEST_SUITE_P(Meshes, EveryMesh,
                         ::testing::Combine(::testing::Values(MeshKind::Box, MeshKind::Sphere, MeshKind::Capsule,
                                                              MeshKind::Cylinder, MeshKind::Plane, MeshKind::Limb,
                                                              MeshKind::Quad),
                                            ::testing::Values(0, 1, 2)));

TEST(MeshShapes, ExtentsFollowTheConventions) {
    struct Case {
        MeshKind kind;
        Vec3 min, max;
    };
    // Capsule and Cylinder are 2 tall, Plane is a flat 10 by 10, and Limb hangs from its origin,
    // from y = 0 down to -1.
    const Case cases[] = {
        {MeshKind::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MeshKind::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MeshKind::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {MeshKind::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {MeshKind::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
        {MeshKind::Limb, {-0.25f, -1.0f, -0.25f}, {0.25f, 0.0f, 0.25f}},
    };
    for (const Case& c : cases) {
        const MeshData m = MeshBuilder::Build(c.kind, 0);
        // The bounds start inside out so that the first vertex replaces both.
        Vec3 lo(1e9f), hi(-1e9f);
        for (uint32_t i = 0; i < m.VertexCount(); ++i) {
            lo = glm::min(lo, At(m, i));
            hi = glm::max(hi, At(m, i));
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(lo[k], c.min[k], 1e-4f) << MeshKindName(c.kind) << " axis " << k;
            EXPECT_NEAR(hi[k], c.max[k], 1e-4f) << MeshKindName(c.kind) << " axis " << k;
        }
    }
    // Starts at 1 because each level is compared with the one before it and must have fewer
    // indices.
    for (int lod = 1; lod < MeshLodCount; ++lod)
        EXPECT_LT(MeshBuilder::Build(MeshKind::Sphere, lod).indices.size(),
                  MeshBuilder::Build(MeshKind::Sphere, lod - 1).indices.size());
}

TEST(MeshShapes, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i < MeshKindCount; ++i) {
        MeshKind k = MeshKind::Box;
        ASSERT_TRUE(ParseMeshKind(MeshKindName(static_cast<MeshKind>(i)), k));
        EXPECT_EQ(static_cast<int>(k), i);
    }
    // Preset to a known kind so the last check can show that a refused name leaves the output
    // untouched.
    MeshKind k = MeshKind::Sphere;
    // The enumerator's spelling is not the name that MeshKindName gives, and it is refused.
    EXPECT_FALSE(ParseMeshKind("Box", k));
    EXPECT_FALSE(ParseMeshKind("", k));
    EXPECT_EQ(k, MeshKind::Sphere);
}

}  // namespace
