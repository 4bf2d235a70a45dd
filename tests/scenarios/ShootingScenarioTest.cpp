// Shooting in the real city, driven by scripted input at a fixed frame time: the pistol at the punching dummy
// (magazine, reserve, the automatic reload, damage of type Shot from the player), the shotgun's pellets, and a
// rocket's blast (radius damage, pushes, each entity hurt once).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/OrbitCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/spawn/Poolable.h"
#include "game/spawn/SmartPooler.h"
#include "game/weapons/GunLoad.h"
#include "game/weapons/RayShoot.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/ShotTally.h"
#include "game/weapons/VirtualTarget.h"
#include "game/weapons/WeaponInventory.h"
#include "game/weapons/WeaponLauncher.h"
#include "scenarios/PlayerCityScenario.h"
#include "support/TestWorld.h"

using Engine::Vec3;

namespace {

using App::GunType;
using App::Weapons::GunLoad;

class ShootingCity : public Scenario::PlayerCity {
public:
    template <class T>
    T* Get() const {
        Engine::GameObject* p = Player();
        return p ? p->GetComponent<T>() : nullptr;
    }
    Engine::GameObject& Named(const std::string& name) const { return *world->Find(name); }
    App::Weapons::WeaponLauncher* Launcher(GunType type) const {
        return dynamic_cast<App::Weapons::WeaponLauncher*>(Get<App::Weapons::ShotController>()->GetWeapon(type));
    }

    // Puts the character `distance` metres from `target`, facing it, with the camera behind and the cross-hair
    // on the target's chest, and lets it settle.
    void FaceFrom(const Engine::GameObject& target, const Vec3& away, float distance) {
        const Vec3 goal = target.GetTransform().Position();
        Vec3 at = goal + Engine::Math::Normalized(away) * distance;
        at.y = goal.y + 0.1f;
        const Vec3 to = goal - at;
        const float yaw = glm::degrees(std::atan2(to.x, to.z));
        const Engine::Quat facing = Engine::Math::Euler(0.0f, yaw, 0.0f);
        Player()->GetTransform().SetPositionAndRotation(at, facing);
        if (auto* body = Get<Engine::Rigidbody>()) {
            body->SetPosition(at);
            body->SetRotation(facing);
            body->SetVelocity(Vec3(0.0f));
        }
        Run(0.5f);
        AimAt(target, yaw);
    }
    // Tilts the camera until the cross-hair rests on the target.
    void AimAt(const Engine::GameObject& target, float yaw) {
        auto* aim = world->FindObjectOfType<App::Weapons::VirtualTarget>();
        for (float pitch = -5.0f; pitch <= 30.0f; pitch += 1.0f) {
            Rig()->SetYawPitch(yaw, pitch);
            Run(FrameTime * 3);
            const Engine::Collider* struck = aim->Hitting() ? aim->Hit().GetCollider() : nullptr;
            if (struck && struck->GetTransform().IsChildOf(target.GetTransform())) return;
        }
        ADD_FAILURE() << "the cross-hair never rested on " << target.Name();
    }
    void Arm(GunType type, int magazine, int reserve) {
        auto* inventory = Get<App::Weapons::WeaponInventory>();
        ASSERT_TRUE(inventory->AddLoad(GunLoad(type, magazine, reserve)));
        Get<App::Weapons::ShotController>()->gunType = type;
        Run(0.5f);  // the inventory starts the shooting module, the torso layer blends in
        ASSERT_TRUE(Get<App::Weapons::ShotController>()->Running());
    }
};

// What one target went through: every damage with its type and aggressor.
struct DamageLog {
    struct Entry {
        float amount;
        int type;
        Engine::GameObject* by;
    };
    std::vector<Entry> entries;
    void Watch(App::Health& health) {
        health.OnDamage.Subscribe([this](float amount, int type, Engine::GameObject* by) {
            entries.push_back({amount, type, by});
        });
    }
    int Count(float amount) const {
        int n = 0;
        for (const Entry& e : entries) n += e.amount == amount ? 1 : 0;
        return n;
    }
};

// Copies of a template the pool made, and how many of them wait in it.
struct PoolCount {
    int made = 0;
    int spare = 0;
};
PoolCount Pooled(Engine::World& world, const std::string& templateId) {
    PoolCount count;
    auto* pooler = world.FindObjectOfType<App::Spawn::SmartPooler>();
    count.spare = pooler->SpareCount(Engine::TemplateRef{templateId});
    for (Engine::GameObject* root : world.Roots())
        root->Walk([&](Engine::GameObject& go) {
            if (auto* poolable = go.GetComponent<App::Spawn::Poolable>(); poolable && poolable->IsAwake())
                count.made += go.Name() == world.GetOrAddSystem<Engine::AssetDatabase>().Prototype(world, templateId)->Name();
        });
    return count;
}

TEST(ShootingScenario, PistolAtTheDummyCountsRoundsReloadsAndHurtsOnThePlayersAccount) {
    ShootingCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    Engine::GameObject& dummy = city.Named("Punching Dummy");
    city.FaceFrom(dummy, Vec3(-1.0f, 0.0f, 0.3f), 8.0f);
    city.Arm(GunType::Pistol, 12, 36);
    auto* pistol = city.Launcher(GunType::Pistol);
    ASSERT_NE(pistol, nullptr);
    // Three rounds left and five in reserve, so that the reload comes soon and takes what is left.
    pistol->SetAmmo(3);
    pistol->SetAmmoReserve(5);
    auto* health = dummy.GetComponent<App::Health>();
    DamageLog log;
    log.Watch(*health);
    const float before = health->GetCurrentHealthNumeric();

    // Held for a second: a pistol fires once per press. Then two more presses.
    city.Play(R"([{"t": 0, "hold": "AttackButton"}, {"t": 1.0, "release": "AttackButton"},
                  {"t": 1.2, "press": "AttackButton"}, {"t": 1.6, "press": "AttackButton"}])");
    city.Run(1.1f);
    EXPECT_EQ(pistol->GetAmmo(), 2);
    city.Run(0.65f);
    EXPECT_EQ(pistol->GetAmmo(), 0);
    EXPECT_EQ(pistol->GetAmmoReserve(), 5);
    EXPECT_TRUE(pistol->Reloading) << "an empty magazine reloads by itself";

    // Every round hit (the bullets are the same pooled copy each time), as Shot damage from the player.
    ASSERT_EQ(log.entries.size(), 3u);
    for (const auto& e : log.entries) {
        EXPECT_EQ(e.type, App::DamageTypes::Shot);
        EXPECT_EQ(e.by, city.Player());
    }
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), before - 3 * 60.0f);
    EXPECT_EQ(App::Weapons::ShotTally::Of(*city.world).shotsFired, 3);
    EXPECT_EQ(App::Weapons::ShotTally::Of(*city.world).hitsLanded, 3);
    const PoolCount bullets = Pooled(*city.world, "bullet_pistol");
    EXPECT_EQ(bullets.made, 1) << "one bullet, reused for every shot";
    EXPECT_EQ(bullets.spare, 1) << "and back in the pool";

    // The reload takes 1.2 s and fills the magazine with what the reserve holds.
    city.Run(1.3f);
    EXPECT_FALSE(pistol->Reloading);
    EXPECT_EQ(pistol->GetAmmo(), 5);
    EXPECT_EQ(pistol->GetAmmoReserve(), 0);
}

TEST(ShootingScenario, ShotgunReleasesEightPelletsForOneCartridge) {
    ShootingCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    Engine::GameObject& dummy = city.Named("Punching Dummy");
    city.FaceFrom(dummy, Vec3(-1.0f, 0.0f, 0.3f), 5.0f);
    city.Arm(GunType::Shotgun, 6, 18);
    auto* shotgun = city.Launcher(GunType::Shotgun);
    DamageLog log;
    log.Watch(*dummy.GetComponent<App::Health>());

    city.Play(R"([{"t": 0, "press": "AttackButton"}])");
    city.Run(0.03f);
    EXPECT_EQ(shotgun->GetAmmo(), 5);
    // Eight pellets, each on its own line.
    std::vector<Vec3> ends;
    for (auto* pellet : city.world->FindObjectsOfType<App::Weapons::RayShoot>())
        if (pellet->Name() == "ShotgunBullet") ends.push_back(pellet->AimPoint);
    ASSERT_EQ(ends.size(), 8u);
    for (size_t i = 0; i < ends.size(); ++i)
        for (size_t j = i + 1; j < ends.size(); ++j) EXPECT_GT(glm::length(ends[i] - ends[j]), 1e-4f);
    // At five metres most of the cone lands on the dummy, each pellet hurting it on its own.
    EXPECT_GE(log.entries.size(), 4u);
    for (const auto& e : log.entries) EXPECT_EQ(e.amount, 22.0f);
    EXPECT_EQ(App::Weapons::ShotTally::Of(*city.world).shotsFired, 1);
}

TEST(ShootingScenario, RocketBlastHurtsEachEntityInRangeOnceAndPushesThem) {
    ShootingCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    Engine::GameObject& dummy = city.Named("Punching Dummy");
    // A guard with a limb of its own beside the dummy: two colliders, one entity.
    const Vec3 d = dummy.GetTransform().Position();
    TestSupport::BuildScene(*city.world, R"({"objects": [{"name": "Guard", "tag": "Enemy", "position": [)" +
                                             std::to_string(d.x - 1.5f) + ", " + std::to_string(d.y) + ", " +
                                             std::to_string(d.z) + R"(], "components": [
        {"type": "Rigidbody", "mass": 70, "constraints": 112},
        {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
        {"type": "Health", "maxHealth": 500}],
      "children": [{"name": "Arm", "tag": "RagdollPart", "position": [-0.4, 1.2, 0], "scale": [0.2, 0.6, 0.2],
                    "components": [{"type": "BoxCollider"}]}]}]})");
    Engine::GameObject& guard = city.Named("Guard");
    city.FaceFrom(dummy, Vec3(-1.0f, 0.0f, 0.4f), 14.0f);
    city.Arm(GunType::Rpg, 1, 3);
    DamageLog dummyLog, guardLog;
    dummyLog.Watch(*dummy.GetComponent<App::Health>());
    guardLog.Watch(*guard.GetComponent<App::Health>());

    city.Play(R"([{"t": 0, "press": "AttackButton"}])");
    city.Run(1.0f);
    auto* rpg = city.Launcher(GunType::Rpg);
    EXPECT_EQ(rpg->GetAmmo(), 0);
    // The rocket's blast (300) hurt both once: the dummy it struck and the guard beside it, arm and all.
    EXPECT_EQ(dummyLog.Count(300.0f), 1);
    EXPECT_EQ(guardLog.Count(300.0f), 1);
    for (const auto& e : guardLog.entries) EXPECT_EQ(e.by, city.Player());
    // Thrown away from the blast, the guard to the west of the dummy westwards.
    EXPECT_LT(guard.GetComponent<Engine::Rigidbody>()->Velocity().x, -0.5f);
    const PoolCount rockets = Pooled(*city.world, "rocket");
    EXPECT_EQ(rockets.made, 1);
    EXPECT_EQ(rockets.spare, 1) << "the rocket went back to its pool";
}

}  // namespace
