// The same scene and inputs give the same trajectories, bit for bit.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// Builds a fresh world with 30 tumbling bodies over a static ground box, pushes one of them, and
// returns sampled positions. No random source is used: position, rotation, mass and shape all come
// from the index. For i = 7 the body starts at x = 0, y = 5.2, z = 0.7, has mass 2 and, being odd,
// is a box.
std::vector<Vec3> RunPile() {
    PhysicsTest::RegisterTestTypes();
    auto world = TestSupport::MakeWorld();
    std::string objects = R"({"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]})";
    // Each object's text starts with a comma because Ground already stands first in the list.
    for (int i = 0; i < 30; ++i) {
        float x = static_cast<float>(i % 5) * 0.7f - 1.4f, z = static_cast<float>(i / 5 % 3) * 0.7f;
        objects += R"(, {"name": "B)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) + ", " +
                   std::to_string(1.0f + static_cast<float>(i) * 0.6f) + ", " + std::to_string(z) +
                   R"(], "rotation": [)" + std::to_string(i * 17) + ", " + std::to_string(i * 29) +
                   R"(, 0], "components": [{"type": "Rigidbody", "mass": )" + std::to_string(1 + i % 3) + "}, " +
                   (i % 2 ? R"({"type": "BoxCollider", "size": [0.6, 0.4, 0.8]})" : R"({"type": "SphereCollider", "radius": 0.3})") +
                   "]}";
    }
    TestSupport::BuildScene(*world, "{\"objects\": [" + objects + "]}");
    // B3 starts about 2.9 from the blast centre, well inside the radius of 20.
    world->Find("B3")->GetComponent<Rigidbody>()->AddExplosionForce(50, Vec3(0, 0, 0), 20, 1, ForceMode::Impulse);
    std::vector<Vec3> trace;
    for (int f = 0; f < 150; ++f) {
        world->Frame(0.02f);
        // Samples B0, B7, B14, B21 and B28, so each frame adds 5 positions and a run returns 750.
        for (int i = 0; i < 30; i += 7) trace.push_back(world->Find("B" + std::to_string(i))->GetTransform().Position());
    }
    return trace;
}

}  // namespace

TEST(PhysicsDeterminism, SameSceneTwiceGivesTheSameTrajectories) {
    std::vector<Vec3> a = RunPile();
    std::vector<Vec3> b = RunPile();
    ASSERT_EQ(a.size(), b.size());
    // Compared without tolerance. A failing index gives frame i / 5 and body 7 * (i % 5), so
    // sample 12 is B14 in frame 2, counting from zero.
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "sample " << i;
    // Something actually happened: the pile moved.
    EXPECT_NE(a.front(), a.back());
}
