// Named poses of a group of objects: stored from where the objects stand, applied by index or by name, one pose
// per index and object, and objects without a stored pose left alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/GameModule.h"
#include "game/spawn/GroupSnapperScript.h"
#include "game/spawn/SnapAsset.h"
#include "support/TestWorld.h"

using namespace App::Spawn;
using Engine::Vec3;

// Stores the poses of three objects under two indices, changes what is stored, then applies the
// poses and compares the transforms. SnapToIndex writes the current transforms into the asset, and
// ApplySnap reads them back by index or by name. The steps build on each other: each check relies
// on where the previous apply left the objects.
TEST(Snapping, PosesAreStoredPerIndexAndAppliedByIndexOrName) {
    App::RegisterGameTypes();
    auto world = TestSupport::MakeWorld();
    world->MakeCurrent();
    TestSupport::BuildScene(*world, R"({"objects": [
      {"name": "Gate", "children": [{"name": "Left"}, {"name": "Right"}, {"name": "Sign", "position": [0, 3, 0]}]},
      {"name": "Snapper", "components": [{"type": "GroupSnapperScript", "snappedObjects": [
        {"tid": "left", "snapTarget": "/Gate/Left"}, {"tid": "right", "snapTarget": "/Gate/Right"},
        {"tid": "sign", "snapTarget": "/Gate/Sign"}, {"tid": "nothing"}]}]}]})");
    auto& snapper = *world->FindObjectOfType<GroupSnapperScript>();
    // The scene gives the snapper no asset, so one is attached before the first SnapToIndex needs
    // somewhere to store.
    snapper.snapData.asset = std::make_shared<SnapAsset>();
    // A name's place in this list is its index: "closed" is 0 and "open" is 1.
    snapper.snapData->snapNames = {"closed", "open"};
    Engine::Transform& left = world->Find("Gate/Left")->GetTransform();
    Engine::Transform& right = world->Find("Gate/Right")->GetTransform();
    Engine::Transform& sign = world->Find("Gate/Sign")->GetTransform();

    snapper.SnapToIndex(0);
    left.SetLocalPosition(Vec3(-2, 0, 0));
    right.SetLocalPosition(Vec3(5, 0, 0));
    snapper.SnapToIndex(1);
    // Stored again under the same index: only the last pose is kept.
    right.SetLocalPosition(Vec3(2, 0, 0));
    right.SetLocalRotation(Engine::Math::Euler(0, 90, 0));
    snapper.SnapToIndex(1);
    ASSERT_EQ(snapper.snapData->groups.size(), 3u) << "one group per object with a target";
    // Three stores leave two poses, for 0 and 1, because the second store under 1 replaced the
    // first.
    EXPECT_EQ(snapper.snapData->groups[1].snaps.size(), 2u);
    // The sign has no "open" pose any more.
    std::erase_if(snapper.snapData->groups[2].snaps, [](const SnapItem& item) { return item.index == 1; });

    snapper.ApplySnap("closed", false);
    EXPECT_EQ(left.LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(right.LocalPosition(), Vec3(0, 0, 0));
    EXPECT_NEAR(Engine::Math::Angle(right.LocalRotation(), Engine::Quat(1, 0, 0, 0)), 0.0f, 1e-3f);
    // Height 4 differs from the sign's one remaining pose at height 3, so a wrongly applied pose
    // would show.
    sign.SetLocalPosition(Vec3(0, 4, 0));
    snapper.ApplySnap(1, false);
    EXPECT_EQ(left.LocalPosition(), Vec3(-2, 0, 0));
    EXPECT_EQ(right.LocalPosition(), Vec3(2, 0, 0));
    EXPECT_NEAR(Engine::Math::Angle(right.LocalRotation(), Engine::Math::Euler(0, 90, 0)), 0.0f, 1e-3f);
    EXPECT_EQ(sign.LocalPosition(), Vec3(0, 4, 0)) << "no pose of that index: left as it is";

    Engine::LogCapture log;
    snapper.ApplySnap("ajar", false);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>{"Snap 'ajar' was not found."});
    // Still at the "open" place, so the unknown name moved nothing.
    EXPECT_EQ(left.LocalPosition(), Vec3(-2, 0, 0));
}
