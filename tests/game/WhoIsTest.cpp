// Which entity a touched collider or a collision belongs to, from tags only.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/GameModule.h"
#include "game/core/WhoIs.h"
#include "support/TestWorld.h"

using namespace App;

namespace {

// Roots carry the kind's tag, collider parts their child tags; every object has a collider.
constexpr const char* Scene = R"({"objects": [
  {"name": "WhoIs", "components": [{"type": "WhoIsInitializer"}]},
  {"name": "Walker", "tag": "Enemy", "components": [{"type": "BoxCollider"}],
   "children": [{"name": "Arm", "tag": "RagdollPart", "components": [{"type": "BoxCollider"}]},
                {"name": "Leg", "tag": "RagdollPart", "components": [{"type": "BoxCollider"}]}]},
  {"name": "Hero", "tag": "Player", "position": [10, 0, 0], "components": [{"type": "BoxCollider"}]},
  {"name": "Car", "tag": "Vehicle", "position": [20, 0, 0], "components": [{"type": "BoxCollider"}],
   "children": [{"name": "Body", "children": [
                  {"name": "Door", "tag": "VehicleCollider", "components": [{"type": "BoxCollider"}]}]},
                {"name": "Bonnet", "tag": "VehicleCollider", "components": [{"type": "BoxCollider"}]}]},
  {"name": "Bicycle", "tag": "Bicycle", "position": [30, 0, 0], "components": [{"type": "BoxCollider"}],
   "children": [{"name": "Frame", "tag": "BicycleCollider", "components": [{"type": "BoxCollider"}]}]},
  {"name": "Stray Frame", "tag": "BicycleCollider", "position": [40, 0, 0], "components": [{"type": "BoxCollider"}]},
  {"name": "Lamp", "tag": "Lamp", "position": [50, 0, 0], "components": [{"type": "BoxCollider"}],
   "children": [{"name": "Post", "components": [{"type": "BoxCollider"}]}]}]})";

class WhoIsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        App::RegisterGameTypes();
        world->MakeCurrent();
        TestSupport::BuildScene(*world, Scene);
    }
    const Engine::Collider& Collider(const std::string& path) {
        Engine::GameObject* go = world->Find(path);
        EXPECT_NE(go, nullptr) << path;
        return *go->GetComponent<Engine::Collider>();
    }
    std::string RootName(const WhoIsResult& r) { return r.IsEmpty() ? "" : r.entityObject->Name(); }

    std::unique_ptr<Engine::World> world;
};

TEST_F(WhoIsTest, CollidersResolveToTheirEntityRootAndKind) {
    const WhoIsEntities& e = WhoIs::Entities();
    const WhoIsMasks& m = WhoIs::Masks();
    struct Case {
        const char* collider;
        std::function<WhoIsResult(const Engine::Collider&)> resolve;
        const char* root;  // "" when nothing is identified
        WhoIsKind kind;
    };
    const Case cases[] = {
        // A limb under an enemy is the ragdollable enemy...
        {"Walker/Arm", [&](auto& c) { return WhoIs::Resolve(c, e.RagdollableEnemy); }, "Walker", e.RagdollableEnemy},
        // ...but bullets see the limb itself: the plain human kinds have no child tags.
        {"Walker/Arm", [&](auto& c) { return WhoIs::Resolve(c, m.BulletImpactResolving); }, "Arm", e.RagdollPart},
        {"Walker/Arm", [&](auto& c) { return WhoIs::Resolve(c, e.Enemy); }, "", nullptr},
        {"Walker", [&](auto& c) { return WhoIs::Resolve(c, m.Flamethrower); }, "Walker", e.RagdollableEnemy},
        {"Hero", [&](auto& c) { return WhoIs::Resolve(c, m.AIScanner); }, "Hero", e.Player},
        {"Hero", [&](auto& c) { return WhoIs::Resolve(c, m.GarageInterior); }, "Hero", e.Player},
        // Collider parts climb any number of levels to the tagged root.
        {"Car/Body/Door", [&](auto& c) { return WhoIs::Resolve(c, m.AllVehicles); }, "Car", e.Vehicle},
        {"Car", [&](auto& c) { return WhoIs::Resolve(c, e.Vehicle); }, "Car", e.Vehicle},
        {"Bicycle/Frame", [&](auto& c) { return WhoIs::Resolve(c, m.AllStreetVehicles); }, "Bicycle", e.Bicycle},
        // A bicycle is not identified by a collider on its root...
        {"Bicycle", [&](auto& c) { return WhoIs::Resolve(c, m.AllVehicles); }, "", nullptr},
        // ...nor by a frame that belongs to no bicycle.
        {"Stray Frame", [&](auto& c) { return WhoIs::Resolve(c, e.Bicycle); }, "", nullptr},
        {"Lamp", [&](auto& c) { return WhoIs::Resolve(c, m.BulletImpactResolving); }, "Lamp", e.Lamp},
        // The lamp's kind has no child tags: its untagged post is nothing.
        {"Lamp/Post", [&](auto& c) { return WhoIs::Resolve(c, m.BulletImpactResolving); }, "", nullptr},
        {"Lamp", [&](auto& c) { return WhoIs::Resolve(c, m.FiretruckWater); }, "", nullptr},
    };
    for (const Case& c : cases) {
        const WhoIsResult r = c.resolve(Collider(c.collider));
        EXPECT_EQ(RootName(r), c.root) << c.collider;
        EXPECT_EQ(r.definition, c.kind) << c.collider;
        EXPECT_FALSE(r.skipped) << c.collider;
        if (c.kind) {
            EXPECT_TRUE(r.Compare(c.kind)) << c.collider;
        }
    }
    EXPECT_TRUE(WhoIs::Compare(Collider("Car/Bonnet"), m.BulletImpactResolving));
    EXPECT_FALSE(WhoIs::Compare(Collider("Stray Frame"), m.BulletImpactResolving));
    EXPECT_TRUE(WhoIs::Resolve(Collider("Car/Bonnet"), m.AIScanner).Compare(m.AllVehicles));
    EXPECT_FALSE(WhoIs::Resolve(Collider("Car/Bonnet"), m.AIScanner).Compare(m.AllHumans));
}

TEST_F(WhoIsTest, AnAreaEffectHitsEachEntityOnce) {
    const WhoIsEntities& e = WhoIs::Entities();
    const WhoIsMasks& m = WhoIs::Masks();
    WhoIs::UsedTransforms used;
    // Two parts of one car: one full result, then a skipped one.
    const WhoIsResult first = WhoIs::Resolve(Collider("Car/Bonnet"), e.Vehicle, &used);
    const WhoIsResult second = WhoIs::Resolve(Collider("Car/Body/Door"), e.Vehicle, &used);
    EXPECT_EQ(RootName(first), "Car");
    EXPECT_TRUE(second.skipped);
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_EQ(second.definition, e.Vehicle);
    EXPECT_FALSE(WhoIs::Compare(Collider("Car"), m.AllVehicles, &used));

    // Against a mask, a seen entity falls through to the later kinds: the second limb is a limb.
    const WhoIsMask limbs = WhoIsMasks::MergeMasks({m.AllRagdollableHumans, {e.RagdollPart}});
    EXPECT_EQ(limbs.size(), 3u);
    const WhoIsResult arm = WhoIs::Resolve(Collider("Walker/Arm"), limbs, &used);
    const WhoIsResult leg = WhoIs::Resolve(Collider("Walker/Leg"), limbs, &used);
    EXPECT_EQ(RootName(arm), "Walker");
    EXPECT_EQ(RootName(leg), "Leg");
    EXPECT_EQ(leg.definition, e.RagdollPart);
    EXPECT_EQ(used.size(), 3u);  // the car, the walker and the leg
}

TEST_F(WhoIsTest, CollisionsResolveByTheStruckRootTagOnly) {
    const WhoIsEntities& e = WhoIs::Entities();
    const WhoIsMasks& m = WhoIs::Masks();
    auto struck = [&](const char* path) {
        Engine::Collision c;
        c.transform.Reset(&world->Find(path)->GetTransform());
        return c;
    };
    EXPECT_EQ(RootName(WhoIs::ResolveCollision(struck("Car"), m.BulletImpactResolving)), "Car");
    // Child tags are not consulted.
    EXPECT_FALSE(WhoIs::CompareCollision(struck("Car/Bonnet"), e.Vehicle));
    EXPECT_FALSE(WhoIs::CompareCollision(struck("Car/Bonnet"), m.AllVehicles));
    EXPECT_FALSE(WhoIs::CompareCollision(Engine::Collision{}, m.AllVehicles));

    // A seen root gives the skipped result of the first kind with that root tag; later kinds are not tried.
    const WhoIsMask humans = WhoIsMasks::MergeMasks({m.AllHumans, m.AllRagdollableHumans});
    WhoIs::UsedTransforms used;
    EXPECT_EQ(WhoIs::ResolveCollision(struck("Hero"), humans, &used).definition, e.Player);
    const WhoIsResult again = WhoIs::ResolveCollision(struck("Hero"), humans, &used);
    EXPECT_TRUE(again.skipped);
    EXPECT_EQ(again.definition, e.Player);
}

TEST_F(WhoIsTest, ASecondInitializeMakesNewKinds) {
    const WhoIsKind before = WhoIs::Entities().Vehicle;
    const WhoIsResult made = WhoIs::Resolve(Collider("Car"), before);
    WhoIs::Initialize();
    const WhoIsKind after = WhoIs::Entities().Vehicle;
    EXPECT_NE(before, after);
    EXPECT_EQ(after->rootTag, before->rootTag);
    EXPECT_FALSE(made.Compare(after));
    EXPECT_TRUE(WhoIs::Resolve(Collider("Car"), WhoIs::Masks().AllVehicles).Compare(after));
    // The forced collider-on-root of a kind without child tags.
    EXPECT_TRUE(WhoIsItemDefinition("Lamp", "", false).hasColliderOnRoot);
    EXPECT_FALSE(WhoIsItemDefinition("Bicycle", "BicycleCollider", false).hasColliderOnRoot);
}

}  // namespace
