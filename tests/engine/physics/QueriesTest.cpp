// Ray, sphere, line and overlap queries against known geometry.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// Along +x from the origin: a trigger box face at x = 4.5, wall A face at 9.5 (layer 0), wall B face at 19.5
// (layer 12), and a two-ball body above it all.
constexpr const char* Range = R"({"objects": [
    {"name": "Zone", "position": [5, 0, 0], "components": [{"type": "BoxCollider", "isTrigger": true}]},
    {"name": "WallA", "position": [10, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 4, 4]}]},
    {"name": "WallB", "layer": 12, "position": [20, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 4, 4]}]},
    {"name": "Pair", "position": [0, 10, 0], "components": [{"type": "Rigidbody", "isKinematic": true}],
     "children": [{"name": "L", "position": [-1, 0, 0], "components": [{"type": "SphereCollider", "radius": 0.5}]},
                  {"name": "R", "position": [1, 0, 0], "components": [{"type": "SphereCollider", "radius": 0.5}]}]},
    {"name": "Floor", "position": [0, -5, 0], "components": [{"type": "MeshCollider",
        "vertices": [[-50, 0, -50], [50, 0, -50], [50, 0, 50], [-50, 0, 50]], "triangles": [0, 2, 1, 0, 3, 2]}]}]})";

// Gives each test its own world built from Range, already stepped once.
class PhysicsQueries : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        // The Physics calls below take no world argument, so this world has to be the current one
        // before a test queries it.
        world->MakeCurrent();
        TestSupport::BuildScene(*world, Range);
        // Pair is kinematic, so it is still at y = 10 after this frame.
        world->RunFrames(1, 0.02f);
    }
    std::unique_ptr<World> world;
};

}  // namespace

// Fires the same ray along +x with different masks, trigger modes and lengths, then repeats it
// with the global trigger switch off.
TEST_F(PhysicsQueries, RaycastFirstHitHonoursTriggersMasksAndDistance) {
    struct Case {
        uint32_t mask;
        QueryTriggerInteraction triggers;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // The rows take away one obstacle at a time: ignoring triggers exposes WallA, and a mask of
    // layer 12 alone exposes WallB. A length of 19 then stops just short of WallB's face at 19.5,
    // and no object is on layer 3.
    const Case cases[] = {
        {LayerMasks::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, 100, "Zone", 4.5f},
        {LayerMasks::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, 100, "WallA", 9.5f},
        {LayerMasks::Layer(12), QueryTriggerInteraction::UseGlobal, 100, "WallB", 19.5f},
        {LayerMasks::Layer(12), QueryTriggerInteraction::UseGlobal, 19, nullptr, 0},
        {LayerMasks::Layer(3), QueryTriggerInteraction::Collide, 100, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 2 on purpose. Distances must still come out in world units, 4.5
        // for Zone and not 2.25.
        bool found = Physics::Raycast(Vec3(0), Vec3(2, 0, 0), hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr) << (c.expected ? c.expected : "none");
        // After a miss the fields of hit are not read.
        if (!found) continue;
        EXPECT_EQ(hit.collider->Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
        // These boxes have no rigidbody, so the hit reports the collider's own transform; for a
        // compound body it is the body's, as the Pair test shows.
        EXPECT_EQ(hit.transform.Get(), &hit.collider->GetTransform());
    }
    // The global switch.
    Physics::SetQueriesHitTriggers(false);
    // The switch goes off only after the table has run, because the first row needs UseGlobal to
    // hit the trigger box.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.collider->Name(), "WallA");
    // An explicit Collide overrides the switch, so Zone is in front again.
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(1, 0, 0), hit, 100, LayerMasks::All, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->Name(), "Zone");
}

// The horizontal ray passes below Pair and above Floor, which leaves three faces at 4.5, 9.5 and
// 19.5. The full mask is needed to include WallB on layer 12.
TEST_F(PhysicsQueries, RaycastAllListsHitsNearestFirst) {
    auto hits = Physics::RaycastAll(Vec3(0), Vec3(1, 0, 0), 100, LayerMasks::All);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->Name(), "Zone");
    EXPECT_EQ(hits[1].collider->Name(), "WallA");
    EXPECT_EQ(hits[2].collider->Name(), "WallB");
    // At length 15 WallB drops out.
    EXPECT_EQ(Physics::RaycastAll(Vec3(0), Vec3(1, 0, 0), 15, LayerMasks::All).size(), 2u);
}

// Drops vertical rays on the two-ball body and the mesh floor to check which part each hit names.
TEST_F(PhysicsQueries, CompoundChildrenAndMeshTrianglesAreIdentified) {
    RaycastHit hit;
    // R's centre is at (1, 10, 0) with radius 0.5, so its top is at 10.5 and the ray travels 20 -
    // 10.5 = 9.5.
    ASSERT_TRUE(Physics::Raycast(Vec3(1, 20, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->Name(), "R");
    EXPECT_EQ(hit.rigidbody.Get(), world->Find("Pair")->GetComponent<Rigidbody>());
    // The collider is the child that was struck, but the transform belongs to the parent that
    // carries the rigidbody.
    EXPECT_EQ(hit.transform->Name(), "Pair");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(Vec3(-1, 20, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->Name(), "L");
    // This point is clear of the walls and the pair, so only the floor lies below it.
    ASSERT_TRUE(Physics::Raycast(Vec3(30, 20, -20), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider->Name(), "Floor");
    EXPECT_NEAR(hit.point.y, -5.0f, 1e-3f);
    // The floor's index order 0, 2, 1 makes its faces point up.
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_GE(hit.triangleIndex, 0);
}

TEST_F(PhysicsQueries, SphereCastAndLinecast) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vec3(0), 0.5f, Vec3(1, 0, 0), hit, 100, LayerMasks::All,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->Name(), "WallA");
    // The distance is how far the centre moves: the sphere touches the face at 9.5 when its centre
    // is at 9.0. The hit point is on the face itself.
    EXPECT_NEAR(hit.distance, 9.0f, 0.02f);
    EXPECT_NEAR(hit.point.x, 9.5f, 0.02f);
    // A sphere passing beside the wall's edge (2 m half-height) still touches it with its radius.
    ASSERT_TRUE(Physics::SphereCast(Vec3(0, 2.4f, 0), 0.5f, Vec3(1, 0, 0), hit, 100, LayerMasks::All,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->Name(), "WallA");
    // At the same height a thin ray passes 0.4 above the wall's top, so it was the radius of 0.5
    // that made the hit.
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 2.4f, 0), Vec3(1, 0, 0), 15, LayerMasks::All, QueryTriggerInteraction::Ignore));

    // A linecast takes an end point, not a direction and length. Ending at x = 8 it stays short of
    // WallA; ending at 12 it crosses the face.
    EXPECT_FALSE(Physics::Linecast(Vec3(0), Vec3(8, 0, 0), LayerMasks::All, QueryTriggerInteraction::Ignore));
    ASSERT_TRUE(Physics::Linecast(Vec3(0), Vec3(12, 0, 0), hit, LayerMasks::All, QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsQueries, OverlapSphereReturnsCollidersInCreationOrder) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->Name());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(10, 0, 0), 1)), (std::vector<std::string>{"WallA"}));
    // The sphere spans x = 4.5 to 10.5. Zone's near face at 5.5 and WallA's at 9.5 are both 2 from
    // the centre, so distance cannot decide the order.
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(7.5f, 0, 0), 3)), (std::vector<std::string>{"Zone", "WallA"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(7.5f, 0, 0), 3, LayerMasks::All, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"WallA"}));
    // Both balls come within 0.5 of the centre, and each child collider is listed separately.
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(0, 10, 0), 1.2f)), (std::vector<std::string>{"L", "R"}));
    // Spanning y = 4 to 6, this sphere lies between the floor and the balls, which start at 9.5.
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0, 5, 0), 1).empty());
    EXPECT_FALSE(Physics::CheckSphere(Vec3(0, 5, 0), 1));
    // The centre is 0.5 below the floor, so the mesh must also be found from its underside.
    EXPECT_TRUE(Physics::CheckSphere(Vec3(0, -5.5f, 0), 1));
    // WallB is there, but on layer 12, which this mask leaves out.
    EXPECT_FALSE(Physics::CheckSphere(Vec3(20, 0, 0), 1, LayerMasks::Layer(0)));
}

// Uses an 800 by 400 screen, matching the aspect of 2, with a vertical field of view of 60
// degrees.
TEST_F(PhysicsQueries, ScreenPointToRayGoesThroughThePixel) {
    Quat look = Math::Euler(0, 90, 0);  // looking along +x
    Ray centre = Physics::ScreenPointToRay(Vec3(0), look, 60, 2.0f, Vec2(400, 200), Vec2(800, 400));
    EXPECT_NEAR(centre.direction.x, 1.0f, 1e-5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(centre, hit, 100, LayerMasks::All, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->Name(), "WallA");
    // The top edge of the screen is half the vertical field of view up.
    Ray top = Physics::ScreenPointToRay(Vec3(0), look, 60, 2.0f, Vec2(400, 400), Vec2(800, 400));
    EXPECT_NEAR(Math::Angle(top.direction, Vec3(1, 0, 0)), 30.0f, 1e-3f);
    // The angle has no sign, so this check is what shows that larger pixel y means up.
    EXPECT_GT(top.direction.y, 0.0f);
}
