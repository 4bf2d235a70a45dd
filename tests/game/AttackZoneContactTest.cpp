/*
 * Runs an attack zone, a stay sensor and a target with health through real physics steps, to show
 * that contact reaches the zone without any test code passing it on. The hero first stands inside
 * the reach, is then moved far away, and finally enough time passes to see whether the zone
 * switches itself off.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/GameModule.h"
#include "game/core/AttackZone.h"
#include "game/core/Health.h"
#include "game/core/TriggerStaySensor.h"
#include "support/TestWorld.h"

using namespace App;

namespace {

// A melee attacker's reach volume and a player that walks into it and out again, through the physics step.
constexpr const char* Scene = R"({"objects": [
  {"name": "Attacker", "tag": "Enemy", "layer": 12, "children": [
     {"name": "Reach", "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 1.0},
                                       {"type": "AttackZone"}, {"type": "TriggerStaySensor"}]}]},
  {"name": "Hero", "tag": "Player", "layer": 11, "position": [0, 0, 0.8], "components": [
     {"type": "Rigidbody", "useGravity": false, "isKinematic": true},
     {"type": "SphereCollider", "radius": 0.3},
     {"type": "Health"}]}]})";

TEST(AttackZoneContactTest, ATargetInReachIsLatchedAndReleasedAfterItLeaves) {
    auto world = TestSupport::MakeWorld();
    RegisterGameTypes();
    // Only the two top-level objects are counted; Reach is a child of Attacker.
    ASSERT_EQ(TestSupport::BuildScene(*world, Scene), 2);
    Engine::GameObject* hero = world->Find("Hero");
    auto* zone = world->Find("Attacker/Reach")->GetComponent<AttackZone>();
    ASSERT_TRUE(hero && zone);

    int stays = 0;
    zone->GetComponent<TriggerStaySensor>()->TriggerStayed.Subscribe([&](Engine::Collider& other) {
        EXPECT_EQ(&other.GetGameObject(), hero);
        ++stays;
    });
    // The centres are 0.8 apart and the radii add up to 1.3, so the spheres overlap from the start
    // and no movement is needed.
    world->RunFrames(5, 0.02f);
    EXPECT_GT(stays, 0);
    EXPECT_TRUE(zone->IsIn());
    EXPECT_TRUE(zone->IsInPrimary());
    EXPECT_EQ(zone->TargetHealth(), hero->GetComponent<Health>());

    hero->GetTransform().SetPosition({0, 0, 10});
    world->RunFrames(5, 0.02f);
    EXPECT_FALSE(zone->IsIn());
    EXPECT_EQ(zone->TargetHealth(), nullptr);
    // The counter is cleared only after the hero has left and the steps have settled, so any later
    // stay event shows up as a count above 0.
    stays = 0;
    world->RunFrames(2, 0.02f);
    EXPECT_EQ(stays, 0);
    // The zone hangs directly under its attacker's root, so it stays on.
    world->RunSeconds(3.5f, 0.02f);
    EXPECT_TRUE(zone->GetGameObject().ActiveSelf());
}

}  // namespace
