// Blasts and fused explosives: each entity in range is hurt once however many colliders it has, bodies are
// pushed away, tagged friends and anything out of range are spared; a fused projectile taken from the pool again
// gets a new fuse and goes back to the pool when it goes off.
#include <gtest/gtest.h>

#include <string>

#include "WeaponTestSupport.h"
#include "engine/data/AssetDatabase.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameModule.h"
#include "game/core/Health.h"
#include "game/spawn/Poolable.h"
#include "game/spawn/SmartPooler.h"
#include "game/weapons/Damage.h"
#include "game/weapons/ExplosionDamage.h"
#include "support/TestWorld.h"

namespace {

using App::Health;
using App::Weapons::ExplosionDamage;

class ExplosionTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        App::RegisterGameTypes();
        world->MakeCurrent();
        assets.Template("fused_charge", R"({"name": "Charge", "components": [
            {"type": "Rigidbody", "mass": 0.5, "useGravity": false},
            {"type": "SphereCollider", "radius": 0.05},
            {"type": "Damage", "Explosive": true, "HitedActive": false, "TimeActive": 1.0, "Damage": 50,
             "ExplosionRadius": 5, "ExplosionForce": 100}]})");
        world->GetOrAddSystem<Engine::AssetDatabase>().SetRoot(assets.Root());
        TestSupport::BuildScene(*world, R"({"objects": [
          {"name": "Services", "components": [{"type": "WhoIsInitializer"}, {"type": "SmartPooler"}]},
          {"name": "Ground", "position": [0, -0.5, 0], "scale": [100, 1, 100], "components": [{"type": "BoxCollider"}]},
          {"name": "Guy", "tag": "Enemy", "position": [2, 0, 0], "components": [
             {"type": "Rigidbody", "mass": 70, "constraints": 112},
             {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
             {"type": "Health", "maxHealth": 500}],
           "children": [{"name": "Arm", "tag": "RagdollPart", "position": [0.4, 1.2, 0], "scale": [0.2, 0.6, 0.2],
                         "components": [{"type": "BoxCollider"}]}]},
          {"name": "Barrel", "position": [-2, 0.5, 0], "components": [
             {"type": "Rigidbody", "mass": 30}, {"type": "BoxCollider"}, {"type": "Health", "maxHealth": 400}],
           "children": [{"name": "Lid", "position": [0, 0.6, 0], "scale": [0.9, 0.2, 0.9],
                         "components": [{"type": "BoxCollider"}]}]},
          {"name": "Crate", "position": [0, 0.5, 2], "components": [{"type": "Rigidbody", "mass": 20},
                                                                    {"type": "BoxCollider"}]},
          {"name": "Far", "tag": "Enemy", "position": [30, 0, 0], "components": [
             {"type": "CapsuleCollider", "center": [0, 0.9, 0]}, {"type": "Health", "maxHealth": 500}]},
          {"name": "Shooter", "tag": "Player", "position": [0, 0, -2], "components": [
             {"type": "CapsuleCollider", "center": [0, 0.9, 0]}, {"type": "Health", "maxHealth": 500}]}]})");
        world->RunFrames(1, 0.02f);
    }
    Engine::GameObject& Named(const std::string& name) { return *world->Find(name); }
    float Hp(const std::string& name) { return Named(name).GetComponent<Health>()->GetCurrentHealthNumeric(); }
    Engine::Vec3 Velocity(const std::string& name) {
        return Named(name).GetComponent<Engine::Rigidbody>()->Velocity();
    }

    GameTests::AssetFolder assets;
    std::unique_ptr<Engine::World> world;
};

TEST_F(ExplosionTest, HurtsEachEntityInRangeOnceAndPushesBodiesAway) {
    ExplosionDamage blast;
    blast.damage = 100.0f;
    blast.radius = 8.0f;
    blast.force = 400.0f;
    blast.aggressor = Named("Shooter").AsRef();
    blast.ignoreTags = {"Player"};
    int damages = 0;
    Engine::GameObject* aggressorSeen = nullptr;
    Named("Guy").GetComponent<Health>()->OnDamage.Subscribe([&](float, int type, Engine::GameObject* by) {
        ++damages;
        EXPECT_EQ(type, App::DamageTypes::Shot);
        aggressorSeen = by;
    });
    const ExplosionDamage::Outcome outcome = blast.Explode(*world, Engine::Vec3(0.0f, 0.5f, 0.0f));

    // The guy's body and arm, the barrel and its lid: two entities, one hit each.
    EXPECT_EQ(outcome.entitiesHurt, 2);
    EXPECT_EQ(damages, 1);
    EXPECT_EQ(aggressorSeen, &Named("Shooter"));
    EXPECT_FLOAT_EQ(Hp("Guy"), 400.0f);
    EXPECT_FLOAT_EQ(Hp("Barrel"), 300.0f);
    EXPECT_FLOAT_EQ(Hp("Far"), 500.0f);
    EXPECT_FLOAT_EQ(Hp("Shooter"), 500.0f);
    // Every body pushed once, away from the centre.
    EXPECT_EQ(outcome.bodiesPushed, 3);
    EXPECT_GT(Velocity("Guy").x, 0.5f);
    EXPECT_LT(Velocity("Barrel").x, -0.5f);
    EXPECT_GT(Velocity("Crate").z, 0.5f);
    // One push is the impulse at the distance, not one per collider: the barrel (two colliders, 30 kg, 2 m from
    // the centre of an 8 m blast) takes 400 * (1 - d/8) / 30 in all.
    EXPECT_LT(glm::length(Velocity("Barrel")), 400.0f / 30.0f);
}

TEST_F(ExplosionTest, FusedChargeTakenFromThePoolAgainGetsANewFuseAndReturnsToThePool) {
    auto* pooler = world->FindObjectOfType<App::Spawn::SmartPooler>();
    ASSERT_NE(pooler, nullptr);
    const Engine::TemplateRef charge{"fused_charge"};
    for (int flight = 1; flight <= 2; ++flight) {
        SCOPED_TRACE("flight " + std::to_string(flight));
        // Long after the first flight the second copy must still wait for its own fuse. Beside the guy, wherever
        // the first blast pushed him.
        const Engine::Vec3 beside = Named("Guy").GetTransform().Position() + Engine::Vec3(0.0f, 1.0f, 1.0f);
        Engine::GameObject* copy = pooler->Pop(charge, beside, Engine::Math::Identity);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(pooler->SpareCount(charge), 0);
        world->RunSeconds(0.9f, 0.02f);
        EXPECT_FLOAT_EQ(Hp("Guy"), 500.0f - 50.0f * static_cast<float>(flight - 1));
        EXPECT_TRUE(copy->ActiveInHierarchy());
        world->RunSeconds(0.2f, 0.02f);
        EXPECT_FLOAT_EQ(Hp("Guy"), 500.0f - 50.0f * static_cast<float>(flight));
        // Back in its pool, not destroyed: the next pop hands out the same copy.
        EXPECT_FALSE(copy->ActiveInHierarchy());
        EXPECT_FALSE(copy->IsDestroying());
        EXPECT_EQ(pooler->SpareCount(charge), 1);
        world->RunSeconds(1.5f, 0.02f);
        EXPECT_FLOAT_EQ(Hp("Guy"), 500.0f - 50.0f * static_cast<float>(flight));
    }
}

}  // namespace
