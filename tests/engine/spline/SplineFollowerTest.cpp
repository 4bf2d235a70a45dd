/*
 * Checks two cooperating components in a small world built from JSON: a path that turns points
 * into a curve, and a follower that moves its object along such a path as frames run. The first
 * test samples the path directly and by its segment count and length. The second advances time
 * only through RunFrames, so expected positions come from speed times elapsed seconds. Both
 * followers there share one path but keep their own distance.
 */
#include <gtest/gtest.h>

#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// Compares axis by axis, so eps bounds each coordinate and not the distance between the points.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(Spline, CurvePassesThroughItsPointsFromChildrenOrList) {
    auto world = TestSupport::MakeWorld();
    TestSupport::BuildScene(*world, R"({"objects": [
        {"name": "Listed", "position": [0, 10, 0], "components": [{"type": "SplinePath",
          "points": [[0, 0, 0], [10, 0, 0], [10, 0, 10], [0, 0, 10]], "closed": true}]},
        {"name": "Kids", "components": [{"type": "SplinePath"}], "children": [
          {"name": "A", "position": [0, 0, 0]}, {"name": "B", "position": [5, 0, 0]}, {"name": "C", "position": [5, 5, 0]}]}]})");
    // Four listed points make 4 segments because the closed path joins the last to the first;
    // three children on an open path make 2.
    auto* listed = world->Find("Listed")->GetComponent<SplinePath>();
    auto* kids = world->Find("Kids")->GetComponent<SplinePath>();
    EXPECT_EQ(listed->SegmentCount(), 4);
    EXPECT_EQ(kids->SegmentCount(), 2);
    // The whole part of the parameter picks a point: 2 is the third one, (10, 0, 10), lifted by
    // the object's own y of 10.
    ExpectNear(listed->Evaluate(2.0f), Vec3(10, 10, 10));  // local points follow the path's transform
    ExpectNear(listed->Evaluate(4.0f), Vec3(0, 10, 0));   // closed: back at the start
    ExpectNear(kids->Evaluate(1.0f), Vec3(5, 0, 0));
    ExpectNear(kids->Evaluate(9.0f), Vec3(5, 5, 0));      // clamped at the end
    // Moving a point child reshapes the path.
    world->Find("Kids/C")->GetTransform().SetPosition(Vec3(5, 0, 5));
    ExpectNear(kids->Evaluate(2.0f), Vec3(5, 0, 5));
    // A straight path's length is its span.
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Line", "components": [{"type": "SplinePath",
        "points": [[0, 0, 0], [4, 0, 0], [8, 0, 0]]}]}]})");
    EXPECT_NEAR(world->Find("Line")->GetComponent<SplinePath>()->Length(), 8.0f, 1e-3f);
}

TEST(Spline, FollowerMovesAtItsSpeedLoopsOrStopsAndPausesWhenDisabled) {
    auto world = TestSupport::MakeWorld();
    TestSupport::BuildScene(*world, R"({"objects": [
        {"name": "Line", "components": [{"type": "SplinePath", "points": [[0, 0, 0], [4, 0, 0], [8, 0, 0]]}]},
        {"name": "Once", "components": [{"type": "SplineFollower", "path": "/Line", "speed": 2, "loop": false}]},
        {"name": "Round", "components": [{"type": "SplineFollower", "path": "/Line", "speed": 2, "distance": 1}]}]})");
    auto* once = world->Find("Once")->GetComponent<SplineFollower>();
    auto* round = world->Find("Round")->GetComponent<SplineFollower>();
    int ends = 0;
    once->OnEnd.Subscribe([&] { ++ends; });

    world->RunFrames(50, 0.02f);  // 1 s: 2 m along
    ExpectNear(world->Find("Once")->GetTransform().Position(), Vec3(2, 0, 0));
    ExpectNear(world->Find("Once")->GetTransform().Forward(), Vec3(1, 0, 0));
    ExpectNear(world->Find("Round")->GetTransform().Position(), Vec3(3, 0, 0));

    // At speed 2 the 100 disabled frames would cover 4 m; the follower must neither move now nor
    // catch up later.
    round->SetEnabled(false);
    world->RunFrames(100, 0.02f);  // 3 s total
    ExpectNear(world->Find("Round")->GetTransform().Position(), Vec3(3, 0, 0));
    round->SetEnabled(true);
    // The path is 8 m long, so Once needs 4 s and then stays put, with OnEnd raised a single time.
    // Round goes from 3 to 9, and 9 - 8 leaves 1.
    world->RunFrames(150, 0.02f);  // 6 s total: once has stopped at the end, round went on 6 m more and wrapped
    ExpectNear(world->Find("Once")->GetTransform().Position(), Vec3(8, 0, 0));
    EXPECT_TRUE(once->Finished());
    EXPECT_EQ(ends, 1);
    ExpectNear(world->Find("Round")->GetTransform().Position(), Vec3(1, 0, 0), 2e-3f);
}
