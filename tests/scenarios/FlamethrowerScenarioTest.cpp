// The flamethrower in the real city: a held trigger is a steady flame on frames of any length, the fuel burns
// at its rate, the flame stops at walls, and a person held in it catches fire and burns to a skeleton.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "FireCityScenario.h"
#include "engine/anim/Animator.h"
#include "game/core/DamageTypes.h"
#include "game/weapons/FlamethrowerWeapon.h"
#include "game/weapons/HumanFireManager.h"
#include "game/weapons/SkeletonEmitter.h"

using Engine::Vec3;
using App::Weapons::FlamethrowerWeapon;
using App::Player::SkeletonEffect::HumanFireManager;

namespace {

// Holds the trigger from a behaviour that runs after every other one (a holder updated late), so the weapon only
// ever sees the shot of the frame before.
class TriggerFinger : public Engine::Behaviour {
public:
    Engine::Ref<FlamethrowerWeapon> weapon;
    Engine::Ref<Engine::Transform> target;
    bool held = false;
    void Update() override {
        if (!held || !weapon) return;
        // As the shooting module does: the nozzle to the aim point, then the trigger.
        if (target) weapon->FocusMissileOuterTo(target->Position());
        weapon->Shoot();
    }
};

class FlameCity : public Scenario::FireCity {
public:
    FlameCity() {
        Engine::TypeRegistry::Instance().Register<TriggerFinger>("TriggerFinger").Base<Engine::Behaviour>().Order(10000);
        PlaceOnRoad();
        // Owned with a full tank, as its pick-up gives it, and held out.
        HoldGun(App::GunType::Flamethrower, 100);
        weapon = GetInChildren<FlamethrowerWeapon>();
        finger = Player()->AddComponent<TriggerFinger>();
        finger->weapon.Reset(weapon);
    }
    // The aim point at a height above a spot of the road.
    void AimAt(const Vec3& point) {
        Engine::GameObject* aim = Scenario::FireCity::AimAt(point);
        finger->target.Reset(&aim->GetTransform());
    }
    FlamethrowerWeapon* weapon = nullptr;
    TriggerFinger* finger = nullptr;
};

}  // namespace

TEST(FlamethrowerScenario, AHeldTriggerIsASteadyFlameOnFramesOfVaryingLength) {
    FlameCity city;
    ASSERT_TRUE(city.loaded);
    ASSERT_NE(city.weapon, nullptr);
    // Fuel for the whole run: the flame must not go out for want of it.
    city.weapon->ammo = 1000.0f;
    city.finger->held = true;
    // Frames as a phone gives them: never the same length twice in a row.
    const float frames[] = {1 / 60.0f, 1 / 47.0f, 1 / 90.0f, 1 / 31.0f, 0.0123f, 1 / 75.0f, 0.0211f};
    city.world->Frame(frames[0]);
    int dark = 0;
    float fired = 0.0f;
    // Twenty seconds of them, so that the clock passes several powers of two, where its rounding changes.
    for (int i = 0; i < 1200; ++i) {
        const float dt = frames[i % 7];
        city.world->Frame(dt);
        fired += dt;
        if (!city.weapon->FlameActive() || !city.weapon->Shooting()) ++dark;
    }
    EXPECT_EQ(dark, 0) << "frames without flame while the trigger was held";
    // 16 units of fuel a second of flame (the first frame only lit it).
    EXPECT_NEAR(city.weapon->ammo, 1000.0f - 16.0f * fired, 1.0f);

    // Let go: the flame is out the frame after next, and the fuel stays.
    city.finger->held = false;
    city.world->Frame(1 / 60.0f);
    city.world->Frame(1 / 60.0f);
    EXPECT_FALSE(city.weapon->FlameActive());
    const float left = city.weapon->ammo;
    city.Run(0.5f);
    EXPECT_FLOAT_EQ(city.weapon->ammo, left);
}

TEST(FlamethrowerScenario, APersonHeldInTheFlameCatchesFireAndBurnsForElevenSeconds) {
    FlameCity city;
    ASSERT_TRUE(city.loaded);
    Engine::GameObject* person = city.Sturdy(city.Spawn("pedestrian", city.Ahead(4.0f)));
    auto* fire = person->GetComponent<HumanFireManager>();
    ASSERT_NE(fire, nullptr);
    Scenario::DamageLog log;
    log.Watch(*person->GetComponent<App::Health>());
    city.Run(0.3f);
    city.AimAt(city.Ahead(4.0f, 0.0f, 1.2f));

    // Heat builds at 1.4 a second and cools at 0.2: about 0.83 s of flame lights the person.
    city.Play(R"([{"t": 0, "hold": "AttackButton"}])");
    float flamed = 0.0f;
    for (int frame = 0; frame < 300 && !fire->IsBurning(); ++frame) {
        city.Run(1 / 60.0f);
        if (city.weapon->FlameActive()) flamed += 1 / 60.0f;
    }
    EXPECT_TRUE(fire->IsBurning());
    EXPECT_GT(flamed, 0.75f);
    EXPECT_LT(flamed, 1.0f);
    EXPECT_GT(log.byType[App::DamageTypes::Burn], 10) << "the heat itself burns, step by step";
    EXPECT_EQ(log.lastAggressor, city.Player());
    city.Play(R"([{"t": 0, "release": "AttackButton"}])");

    // Eleven seconds of fire after the last flame: 25 burn damage at once and every two seconds.
    int fireHits = 0;
    person->GetComponent<App::Health>()->OnDamage.Subscribe([&](float amount, int type, Engine::GameObject*) {
        if (type == App::DamageTypes::Burn && amount == 25.0f) ++fireHits;
    });
    city.Run(10.5f);
    EXPECT_TRUE(fire->IsBurning());
    city.Run(0.8f);
    EXPECT_FALSE(fire->IsBurning());
    EXPECT_EQ(fireHits, 5) << "at 2, 4, 6, 8 and 10 s (the first came with the flame)";
    EXPECT_FALSE(person->GetComponent<App::Health>()->Dead());
}

TEST(FlamethrowerScenario, TheFlameStopsAtAWallAndBurnsAVehicleAHundredPointsASecond) {
    FlameCity city;
    ASSERT_TRUE(city.loaded);
    TestSupport::BuildScene(*city.world, R"({"objects": [
        {"name": "Wall", "position": [7, 1.5, 0], "components": [{"type": "BoxCollider", "size": [0.4, 3, 6]}]},
        {"name": "Parked Car", "tag": "Vehicle", "layer": 14, "position": [3.5, 0.9, 0], "components": [
          {"type": "BoxCollider", "size": [1.2, 1.6, 1.2]}, {"type": "Health", "maxHealth": 1000}]}]})");
    Engine::GameObject* car = city.world->Find("Parked Car");
    Scenario::DamageLog log;
    log.Watch(*car->GetComponent<App::Health>());
    city.AimAt(city.Ahead(20.0f, 0.0f, 1.0f));
    city.Play(R"([{"t": 0, "hold": "AttackButton"}])");
    city.Run(0.2f);
    const float before = car->GetComponent<App::Health>()->GetCurrentHealthNumeric();
    city.Run(2.0f);
    const float lost = before - car->GetComponent<App::Health>()->GetCurrentHealthNumeric();
    EXPECT_NEAR(lost, 200.0f, 5.0f);
    EXPECT_EQ(log.byType[0], log.hits) << "the flame's damage to vehicles has no type";
    EXPECT_EQ(log.lastAggressor, city.Player());
    // Reaching the wall, not through it: from the nozzle to the wall's face, and 0.2 m more.
    const Engine::Transform* nozzle = city.weapon->flameOuter.Get();
    const float toWall = 6.8f - nozzle->Position().x;
    EXPECT_NEAR(city.weapon->FlameLength(), toWall / std::abs(nozzle->Forward().x) + 0.2f, 0.15f);
}

TEST(FlamethrowerScenario, AnEmptyTankIsSwappedForASpareInTwoAndAHalfSeconds) {
    FlameCity city;
    ASSERT_TRUE(city.loaded);
    // The fuel shows to the nearest unit, halves to the even one.
    const std::pair<float, int> shown[] = {{12.5f, 12}, {13.5f, 14}, {0.4f, 0}, {99.6f, 100}};
    for (const auto& [fuel, rounds] : shown) {
        city.weapon->ammo = fuel;
        EXPECT_EQ(city.weapon->GetAmmo(), rounds) << fuel;
    }

    city.weapon->ammo = 0.5f;
    city.weapon->SetAmmoReserve(1);
    city.finger->held = true;
    city.Run(0.2f);
    EXPECT_EQ(city.weapon->GetAmmo(), 0);
    EXPECT_TRUE(city.weapon->Reloading());
    EXPECT_FALSE(city.weapon->FlameActive()) << "no flame from an empty tank";
    city.Run(2.1f);
    EXPECT_EQ(city.weapon->GetAmmo(), 0);
    city.Run(0.4f);
    EXPECT_FALSE(city.weapon->Reloading());
    EXPECT_EQ(city.weapon->GetAmmoReserve(), 0);
    EXPECT_GT(city.weapon->ammo, 95.0f) << "a full tank, already burning";
    EXPECT_TRUE(city.weapon->FlameActive());

    // Without a spare tank the empty one stays empty.
    city.weapon->ammo = 0.3f;
    city.Run(3.0f);
    EXPECT_FLOAT_EQ(city.weapon->ammo, 0.0f);
    EXPECT_FALSE(city.weapon->Reloading());
    EXPECT_FALSE(city.weapon->FlameActive());
}
