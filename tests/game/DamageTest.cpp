/*
 * Covers the way damage travels: through armour into health, out to listeners, and into the save,
 * together with energy, attack zones and damage redirects. Most tests get a hero from Character,
 * attach a Recorder to its events, apply hits and compare what was reported with what is left.
 * Armour is kept as a fraction in the player's save, so a test sets it by saving before the hero
 * wakes. Time passes only when a test runs frames or calls FixedUpdate itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/core/Log.h"
#include "game/core/ApplyDamageRedirect.h"
#include "game/core/Armor.h"
#include "game/core/AttackZone.h"
#include "game/core/DamageTypes.h"
#include "game/core/EnergyScript.h"
#include "game/core/Health.h"
#include "game/core/Tags.h"
#include "game/economy/SaveEntities.h"

using namespace App;
using Engine::GameObject;

namespace {

constexpr float Frame = 0.02f;
const char* ArmorKey = "SaveRoot>playerSave|Param:armor";

// Holds a world with a store behind it and builds heroes on demand. Character needs the
// SaveEntities object from SetUp, since it passes the armour value through the player's save.
class DamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = env.world.get();
        world->CreateObject("Saves")->AddComponent<SaveSystem::SaveEntities>();
    }
    // A character with health and, when armour is given, a saved armour value and an armour mesh.
    GameObject* Character(float armorValue, float capacity = 200.0f) {
        auto saves = world->FindObjectOfType<SaveSystem::SaveEntities>();
        saves->PlayerSave()->armor = armorValue;
        // Must come before the hero is activated, because the armour takes its starting value from
        // the save.
        saves->PlayerSave()->Save(false);
        GameObject* go = world->CreateObject("Hero");
        go->SetActive(false);  // wire everything before it wakes, as a scene would
        // The member is overwritten on each call, so it refers to the mesh of the latest hero
        // only.
        mesh = world->CreateObject("ArmorMesh", &go->GetTransform());
        auto* armor = go->AddComponent<Armor>();
        armor->armorMesh = mesh->AsRef();
        armor->damageCapacity = capacity;
        go->AddComponent<Health>();
        go->SetActive(true);
        // One frame is run so that the components have started before the caller hits them.
        world->RunFrames(1, Frame);
        return go;
    }
    // Collects what a health reports: the amount passed to each OnDamage call, in order, and the
    // number of OnDie calls.
    struct Recorder {
        std::vector<float> damages;
        int deaths = 0;
    };
    void Record(Health& h, Recorder& r) {
        // The handlers keep a reference to the recorder, so it has to stay alive for as long as
        // the health can still raise events.
        h.OnDamage.Subscribe([&r](float d, int, GameObject*) { r.damages.push_back(d); });
        h.OnDie.Subscribe([&r] { ++r.deaths; });
    }

    GameTests::StoreWorld env;
    Engine::World* world = nullptr;
    GameObject* mesh = nullptr;
};

// With the default capacity of 200 and a health of 500, full armour soaks 200 points. A hit of 150
// uses 0.75 and leaves 0.25; a hit of 300 breaks the armour and passes 100 on. Starting from 0.25,
// which is 50 points, a hit of 100 lets 50 through and the next 40 pass whole, so health ends at
// 500 - 50 - 40 = 410.
TEST_F(DamageTest, ArmourSoaksDamageBeforeHealth) {
    struct Case {
        float armor;
        std::vector<float> hits;
        std::vector<float> reported;  // what OnDamage says got through
        float health;
        float armorLeft;
        int deaths;
    };
    const Case cases[] = {
        {0.0f, {600.0f, 10.0f}, {600.0f}, 0.0f, 0.0f, 1},          // the second hit finds it dead
        {1.0f, {150.0f}, {0.0f}, 500.0f, 0.25f, 0},                // absorbed entirely
        {1.0f, {300.0f}, {100.0f}, 400.0f, 0.0f, 0},               // breaks, passes the remainder
        {1.0f, {200.0f}, {0.0f}, 500.0f, 0.0f, 0},                 // exactly used up
        {0.25f, {100.0f, 40.0f}, {50.0f, 40.0f}, 410.0f, 0.0f, 0}, // half the hit beyond the armour
        {1.0f, {150.0f, 650.0f}, {0.0f, 600.0f}, 0.0f, 0.0f, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        GameObject* hero = Character(c.armor);
        auto* health = hero->GetComponent<Health>();
        auto* armor = hero->GetComponent<Armor>();
        Recorder rec;
        Record(*health, rec);
        for (float hit : c.hits) health->ApplyDamage(hit, DamageTypes::Shot, nullptr);
        // A fully absorbed hit is still reported, with amount 0, and a lethal one with its whole
        // amount, 600 even though only 500 health was left. A hit on the dead is not reported at
        // all.
        EXPECT_EQ(rec.damages, c.reported);
        EXPECT_EQ(rec.deaths, c.deaths);
        EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), c.health);
        EXPECT_FLOAT_EQ(armor->CurrentArmor(), c.armorLeft);
        // Every armour change is saved at once, and the mesh shows only while armour is left.
        EXPECT_FLOAT_EQ(env.store->GetFloat(ArmorKey, -1.0f), c.armorLeft);
        EXPECT_EQ(mesh->ActiveSelf(), c.armorLeft > 0.0f);
        // The hero is removed and a frame run before the next case creates another object with the
        // same name.
        world->Destroy(hero);
        world->RunFrames(1, Frame);
    }
}

// What reaches a health beyond plain blows: listeners of OnDamage that hit or kill it again, amounts that are not
// health points, and saved armour outside 0..1. One OnDie per death is what quests, money drops and the
// ambulance count.
TEST_F(DamageTest, OneDeathPerDeathAndGarbageIsRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A listener can strike while the health is still in the middle of handling a hit, either
    // through Kill or through a second ApplyDamage.
    enum class Listener { None, Kills, HitsAgain };
    struct Case {
        const char* name;
        float armor;               // saved before the character wakes
        std::vector<float> hits;   // of type Shot
        float heal;                // after the hits; 0: none
        Listener listener;         // what the first OnDamage listener does, once
        int deaths;
        int deathType;
        float health;
        float armorLeft;
        size_t errors;             // log lines
    };
    // The first cause of death stands. In the first row the Shot is lethal by itself, so the
    // listener's Laser changes nothing; in the second the Shot only wounds and the Laser is what
    // kills. Refused amounts leave the health as it was and are logged once per character, so nan,
    // -1 and nan give one error. Saved armour below 0 or not finite counts as none, and 1.5 counts
    // as 1, which is why 150 leaves 0.25.
    const Case cases[] = {
        {"lethalHitWhoseListenerKills", 0.0f, {600.0f}, 0.0f, Listener::Kills, 1, DamageTypes::Shot, 0.0f, 0.0f, 0},
        {"woundWhoseListenerKills", 0.0f, {50.0f}, 0.0f, Listener::Kills, 1, DamageTypes::Laser, 0.0f, 0.0f, 0},
        {"woundWhoseListenerHitsToDeath", 0.0f, {50.0f}, 0.0f, Listener::HitsAgain, 1, DamageTypes::Burn, 0.0f, 0.0f, 0},
        {"lethalHitWhoseListenerHitsAgain", 0.0f, {600.0f}, 0.0f, Listener::HitsAgain, 1, DamageTypes::Shot, 0.0f, 0.0f, 0},
        {"nanDamageThenAKillingBlow", 0.0f, {nan, 600.0f}, 0.0f, Listener::None, 1, DamageTypes::Shot, 0.0f, 0.0f, 1},
        {"infiniteDamage", 0.0f, {inf, -inf}, 0.0f, Listener::None, 0, 0, 500.0f, 0.0f, 1},
        {"negativeDamageHealsNothing", 0.0f, {100.0f, -300.0f}, 0.0f, Listener::None, 0, 0, 400.0f, 0.0f, 1},
        {"garbageIsSaidOnce", 0.0f, {nan, -1.0f, nan}, 0.0f, Listener::None, 0, 0, 500.0f, 0.0f, 1},
        {"nanHeal", 0.0f, {100.0f}, nan, Listener::None, 0, 0, 400.0f, 0.0f, 1},
        {"negativeHeal", 0.0f, {100.0f}, -50.0f, Listener::None, 0, 0, 400.0f, 0.0f, 1},
        {"healCappedAtTheMaximum", 0.0f, {50.0f}, 150.0f, Listener::None, 0, 0, 500.0f, 0.0f, 0},
        {"savedArmourMinusOne", -1.0f, {10.0f}, 0.0f, Listener::None, 0, 0, 490.0f, 0.0f, 1},
        {"savedArmourNaN", nan, {10.0f}, 0.0f, Listener::None, 0, 0, 490.0f, 0.0f, 1},
        {"savedArmourInfinite", inf, {10.0f}, 0.0f, Listener::None, 0, 0, 490.0f, 0.0f, 1},
        {"savedArmourHugeNegative", -1e30f, {10.0f}, 0.0f, Listener::None, 0, 0, 490.0f, 0.0f, 1},
        {"savedArmourAboveFull", 1.5f, {150.0f}, 0.0f, Listener::None, 0, 0, 500.0f, 0.25f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing starts before the hero exists, because a bad saved armour value is reported
        // while the hero is being set up.
        Engine::LogCapture log;
        GameObject* hero = Character(c.armor);
        auto* health = hero->GetComponent<Health>();
        auto* armor = hero->GetComponent<Armor>();
        bool reacted = false;
        health->OnDamage.Subscribe([&](float, int, GameObject*) {
            if (reacted || c.listener == Listener::None) return;
            // Set before striking: the second hit raises OnDamage again from inside this handler,
            // and without the flag it would react to its own blow.
            reacted = true;
            if (c.listener == Listener::Kills) health->Kill(DamageTypes::Laser);
            else health->ApplyDamage(600.0f, DamageTypes::Burn, nullptr);
        });
        Recorder rec;
        Record(*health, rec);
        for (float hit : c.hits) health->ApplyDamage(hit, DamageTypes::Shot, nullptr);
        // NaN compares unequal to everything, so the nanHeal case does get past this test and
        // reaches Heal.
        if (c.heal != 0.0f) health->Heal(c.heal);
        EXPECT_EQ(rec.deaths, c.deaths);
        EXPECT_EQ(health->DeathDamageType(), c.deathType);
        EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), c.health);
        EXPECT_EQ(health->Dead(), c.deaths > 0);
        EXPECT_FLOAT_EQ(armor->CurrentArmor(), c.armorLeft);
        EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), c.errors);
        if (c.deaths > 0) {  // what is dead stays dead and silent
            health->ApplyDamage(10.0f, DamageTypes::Shot, nullptr);
            health->Kill(DamageTypes::Punch);
            EXPECT_EQ(rec.deaths, c.deaths);
            EXPECT_EQ(health->DeathDamageType(), c.deathType);
        }
        world->Destroy(hero);
        world->RunFrames(1, Frame);
    }
}

TEST_F(DamageTest, DeathIsFinalUntilReset) {
    GameObject* hero = Character(0.0f);
    auto* health = hero->GetComponent<Health>();
    Recorder rec;
    Record(*health, rec);

    // A fresh health does not count as attacked, even though the world's clock has barely started.
    EXPECT_FALSE(health->AttackedRecently(5.0f));
    health->ApplyDamage(50.0f, DamageTypes::Punch, nullptr);
    health->Heal(150.0f);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), 500.0f);  // 450 + 150 capped
    EXPECT_TRUE(health->AttackedRecently(5.0f));
    // Slightly more than the window of 5 seconds, so the punch has dropped out of it.
    world->RunSeconds(5.1f, Frame);
    EXPECT_FALSE(health->AttackedRecently(5.0f));

    // Only the first of these calls counts: the later Kill does not change the damage type, and
    // neither the hit nor the heal alters a dead health.
    health->Kill(DamageTypes::Laser);
    health->Kill(DamageTypes::Burn);
    health->ApplyDamage(10.0f, DamageTypes::Shot, nullptr);
    health->Heal(100.0f);
    EXPECT_TRUE(health->Dead());
    EXPECT_EQ(health->DeathDamageType(), DamageTypes::Laser);
    EXPECT_EQ(rec.deaths, 1);
    // The one entry is the punch from the start; Kill raises OnDie without an OnDamage.
    EXPECT_EQ(rec.damages.size(), 1u);

    // The argument is a fraction of the maximum, and resetting is what brings a dead health back
    // to life.
    health->ResetHealth(0.5f);
    EXPECT_FALSE(health->Dead());
    EXPECT_FLOAT_EQ(health->GetCurrentHealth(), 0.5f);
    // Goes further than ResetHealth: besides filling the health it forgets the damage type of the
    // death and the time of the last attack.
    health->ResetStates();
    EXPECT_FLOAT_EQ(health->GetCurrentHealth(), 1.0f);
    EXPECT_EQ(health->DeathDamageType(), 0);
    EXPECT_FALSE(health->AttackedRecently(100.0f));
}

TEST_F(DamageTest, DamageWakesADisabledHealthAndWorksBeforeItsStart) {
    GameObject* crate = world->CreateObject("Crate");
    auto* health = crate->AddComponent<Health>();
    // Set after the component was added and before its Start. The hit must count from this
    // maximum, giving 80 - 30 = 50, and not from the default.
    health->maxHealth = 80.0f;
    health->SetEnabled(false);
    health->ApplyDamage(30.0f, 0, crate);  // before any frame ran its Start
    EXPECT_TRUE(health->IsEnabled());
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), 50.0f);
    // With nothing else set up, the target bone is the object's own transform.
    EXPECT_EQ(health->GetTargetBone(), &crate->GetTransform());
}

TEST_F(DamageTest, AnArmourPickUpSavedElsewhereIsFollowed) {
    GameObject* hero = Character(0.0f);
    auto* armor = hero->GetComponent<Armor>();
    EXPECT_FALSE(mesh->ActiveSelf());
    auto save = world->FindObjectOfType<SaveSystem::SaveEntities>()->PlayerSave();
    save->armor = 1.0f;
    // No frame runs between the save and the checks, so the armour has to react to the save itself
    // and not look for changes in an update.
    save->Save(true);
    EXPECT_EQ(armor->CurrentArmor(), 1.0f);
    EXPECT_TRUE(mesh->ActiveSelf());
}

// Recovery goes on during a drain, so over one second both apply: laser 0.5 - 0.35 + 0.08 = 0.23,
// fly 0.5 - 0.13 + 0.08 = 0.45, and without a drain 0.58.
TEST_F(DamageTest, EnergyRegeneratesWhileItIsDrained) {
    struct Case {
        const char* drain;
        float expected;
    };
    const Case cases[] = {{"laser", 0.5f - 0.35f + 0.08f}, {"fly", 0.5f - 0.13f + 0.08f}, {"none", 0.58f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drain);
        GameObject* hero = world->CreateObject("Hero");
        auto* energy = hero->AddComponent<EnergyScript>();
        // Energy starts full at 1, so this leaves 0.5, with room to move both ways without
        // touching a bound.
        energy->ConsumeEnergy(0.5f);
        std::string drain = c.drain;
        for (int i = 0; i < 50; ++i) {  // one second
            if (drain == "laser") energy->ConsumeLaserEnergy(Frame);
            if (drain == "fly") energy->ConsumeFlyEnergy(Frame);
            world->RunFrames(1, Frame);
        }
        // Fifty small float steps add up some rounding, hence a tolerance instead of an exact
        // comparison.
        EXPECT_NEAR(energy->GetCurrentEnergy(), c.expected, 1e-4f);
        world->Destroy(hero);
    }
}

TEST_F(DamageTest, EnergyStaysWithinItsBoundsAndKeepsItsFraction) {
    auto* energy = world->CreateObject("Hero")->AddComponent<EnergyScript>();
    EXPECT_TRUE(energy->Full());
    energy->ConsumeEnergy(5.0f);
    EXPECT_EQ(energy->GetCurrentEnergy(), 0.0f);
    energy->Recover(0.25f);
    // Raising the maximum keeps the fraction and not the points: 0.25 of the new maximum 2 is 0.5.
    energy->SetMaxEnergySmoothly(2.0f);
    EXPECT_FLOAT_EQ(energy->GetCurrentEnergy(), 0.25f);
    EXPECT_FLOAT_EQ(energy->GetCurrentEnergyNumeric(), 0.5f);
    // Far more than is missing; the energy stops at its maximum of 2.
    energy->Recover(10.0f);
    EXPECT_FLOAT_EQ(energy->GetCurrentEnergyNumeric(), 2.0f);
}

// The zone is driven by hand, with FixedUpdate as the physics tick and ColliderStayed as the
// contact, so the number of ticks a target stays latched can be seen exactly.
TEST_F(DamageTest, AttackZoneLatchesTargetsAndFollowsRedirects) {
    GameObject* attacker = world->CreateObject("Attacker");
    GameObject* zoneObject = world->CreateObject("Zone", &attacker->GetTransform());
    auto* zone = zoneObject->AddComponent<AttackZone>();
    GameObject* hero = world->CreateObject("Hero");
    hero->SetTag(Tags::Player);
    auto* heroHealth = hero->AddComponent<Health>();
    GameObject* limb = world->CreateObject("Limb");
    limb->SetTag(Tags::Player);
    // The limb carries the right tag but no health of its own; the redirect leads the zone to the
    // hero's.
    limb->AddComponent<ApplyDamageRedirect>()->targetGO = hero->AsRef();
    GameObject* bystander = world->CreateObject("Bystander");
    bystander->SetTag(Tags::Enemy);
    bystander->AddComponent<Health>();

    zone->FixedUpdate();
    // The bystander has health but not a tag the zone accepts by default, so it is ignored.
    zone->ColliderStayed(bystander->GetTransform());
    EXPECT_FALSE(zone->IsIn());
    zone->ColliderStayed(limb->GetTransform());
    EXPECT_TRUE(zone->IsIn());
    EXPECT_EQ(zone->IsInPrimary(), zone->IsIn());  // no preferred tag
    EXPECT_EQ(zone->TargetHealth(), heroHealth);
    // A contact survives the first tick after it and is dropped on the second, together with the
    // target's health.
    zone->FixedUpdate();
    EXPECT_TRUE(zone->IsIn());
    zone->FixedUpdate();
    EXPECT_FALSE(zone->IsIn());
    EXPECT_EQ(zone->TargetHealth(), nullptr);
    EXPECT_EQ(zone->IsInPrimary(), zone->IsIn());

    // Both tags are now valid targets, but only the primary one sets IsInPrimary: the hero alone
    // gives IsIn, and the enemy's contact in the same tick adds the other.
    zone->primaryTargetTag = Tags::Enemy;
    zone->targetTags = {Tags::Enemy, Tags::Player};
    zone->FixedUpdate();
    zone->ColliderStayed(hero->GetTransform());
    EXPECT_TRUE(zone->IsIn());
    EXPECT_FALSE(zone->IsInPrimary());
    zone->ColliderStayed(bystander->GetTransform());
    EXPECT_TRUE(zone->IsInPrimary());
}

// HandZone hangs two levels below the attacker and BodyZone directly under it; only the deeper one
// switches off. The checks at 2.9 and 3.1 seconds put the moment close to three.
TEST_F(DamageTest, AttackZoneBelowABoneSwitchesItselfOffAfterThreeSeconds) {
    GameObject* attacker = world->CreateObject("Attacker");
    GameObject* hand = world->CreateObject("Hand", &attacker->GetTransform());
    GameObject* handZone = world->CreateObject("HandZone", &hand->GetTransform());
    handZone->AddComponent<AttackZone>();
    GameObject* bodyZone = world->CreateObject("BodyZone", &attacker->GetTransform());
    bodyZone->AddComponent<AttackZone>();
    world->RunSeconds(2.9f, Frame);
    EXPECT_TRUE(handZone->ActiveSelf());
    world->RunSeconds(0.2f, Frame);
    EXPECT_FALSE(handZone->ActiveSelf());
    EXPECT_TRUE(bodyZone->ActiveSelf());
}

TEST_F(DamageTest, ARedirectWithoutHealthLogsTheStandardLine) {
    GameObject* target = world->CreateObject("Statue");
    auto* redirect = world->CreateObject("Part")->AddComponent<ApplyDamageRedirect>();
    redirect->targetGO = target->AsRef();
    Engine::LogCapture log;
    // Asked twice on purpose: both calls return null, but the missing component is logged only
    // once. The line names the target, Statue, and not the part that holds the redirect.
    EXPECT_EQ(redirect->GetHealth(), nullptr);
    EXPECT_EQ(redirect->GetHealth(), nullptr);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"Component 'Health' not found on game object with name 'Statue'."});
}

}  // namespace
