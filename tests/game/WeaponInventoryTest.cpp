// The player's guns and ammunition: cycling, the save entries and their refresh, pick-ups, and what the shooting
// module is allowed to do.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "WeaponTestSupport.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameStore.h"
#include "game/economy/SaveEntities.h"
#include "game/vehicles/CarDriver.h"
#include "game/weapons/GrenadeThrowController.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/WeaponInventory.h"

using namespace App;
using namespace App::Weapons;
using GameTests::TestWeapon;

namespace {

// Builds the store key of one gun value, for example "SaveRoot>playerSave>Gun@Pistol|Param:ammo".
// It must match the keys the save entries use, or the seeded values would not be found.
std::string Key(const std::string& gun, const std::string& param) {
    return "SaveRoot>playerSave>Gun@" + gun + "|Param:" + param;
}

// The type is written as its enumeration number; the object's name has no influence on it.
std::string Weapon(const char* name, GunType type) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "TestWeapon", "gunType": )" +
           std::to_string(static_cast<int>(type)) + "}]}";
}

// A character with two colliders on one body and five weapon objects; `extra` adds objects (with a comma).
std::string Scene(const std::string& extra = "") {
    return R"({"objects": [
      {"name": "Services", "components": [{"type": "ConfigContainer"}, {"type": "SaveEntities"}]},
      {"name": "Hero", "tag": "Player", "layer": 11, "components": [
         {"type": "Rigidbody", "useGravity": false, "mass": 70},
         {"type": "BoxCollider", "size": [0.6, 1.8, 0.6]},
         {"type": "ShotController"}, {"type": "GrenadeThrowController"}, {"type": "CarDriver"},
         {"type": "CharacterModesHandler"}, {"type": "WeaponInventory"}],
       "children": [
         {"name": "Shoulder", "position": [0.4, 0.5, 0], "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.3]}]},
         )" + Weapon("Pistol", GunType::Pistol) + "," + Weapon("Revolver", GunType::Revolver) + "," +
           Weapon("Cq16", GunType::Cq16) + "," + Weapon("Carbine", GunType::Carbine) + "," +
           Weapon("Shotgun", GunType::Shotgun) + "]}" + extra + "]}";
}

// The text begins with a comma so that it can be appended to an object list. The position lets the
// trigger box overlap both the hero's body box and the shoulder box, which gives two contacts for
// one pick-up.
std::string PickUp(const char* name, GunType type, int ammo, int reserve) {
    return std::string(R"(, {"name": ")") + name + R"(", "tag": "GunLoad", "position": [0.3, 0.3, 0], "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1]},
        {"type": "CollectableGunLoad", "gunLoad": {"gunType": )" +
           std::to_string(static_cast<int>(type)) + R"(, "ammo": )" + std::to_string(ammo) +
           R"(, "reserveAmmo": )" + std::to_string(reserve) + "}}]}";
}

class WeaponInventoryTest : public ::testing::Test {
protected:
    void Build(const std::string& extra = "") {
        // The types must be registered before the scene text names them.
        GameTests::RegisterWeaponTestTypes();
        // Where a test replaces env, the new world is constructed before the old one is destroyed,
        // so it is made current explicitly before anything is built in it.
        env->world->MakeCurrent();
        TestSupport::BuildScene(*env->world, Scene(extra));
        env->world->RunFrames(1, 0.02f);
    }
    // The app closed and started again on the same store file.
    void Restart() {
        const std::string path = env->path;
        // The world goes first because it was given a plain pointer to the store. The old store is
        // then released before a new one opens the same file.
        env->world.reset();
        env->store.reset();
        env->store = std::make_unique<Engine::KeyValueStore>();
        ASSERT_TRUE(env->store->Open(path));
        env->world = TestSupport::MakeWorld();
        App::RegisterGameTypes();
        // The store has to be in place before the scene is built, since the inventory and weapons
        // take their starting values from it.
        GameStore::Set(*env->world, env->store.get());
        Build();
    }
    // Only the store is changed, so this has to be called before Build for the entries to load as
    // owned.
    void Own(const std::vector<std::string>& guns) {
        for (const std::string& gun : guns) env->store->SetInt(Key(gun, "buyed"), 1);
    }
    // These helpers search on every call instead of keeping a pointer, so they stay correct after
    // Restart has replaced the world. They expect the object to be in the scene.
    WeaponInventory& Inventory() { return *env->world->FindObjectOfType<WeaponInventory>(); }
    ShotController& Shot() { return *env->world->FindObjectOfType<ShotController>(); }
    GrenadeThrowController& Thrower() { return *env->world->FindObjectOfType<GrenadeThrowController>(); }
    // Works only for the five gun types placed in the scene, because the result is dereferenced
    // without a check.
    TestWeapon& WeaponOf(GunType type) { return *dynamic_cast<TestWeapon*>(Shot().GetWeapon(type)); }
    std::shared_ptr<SaveSystem::GunSaveEntity> Entry(GunType type) { return Inventory().PlayerSave()->GetGunSave(type); }

    std::unique_ptr<GameTests::StoreWorld> env = std::make_unique<GameTests::StoreWorld>();
};

TEST_F(WeaponInventoryTest, SwitchingCyclesOverOwnedGunsInSaveOrder) {
    struct Case {
        std::vector<std::string> owned;
        GunType start;
        std::vector<GunType> switches;
    };
    // After the last owned gun comes Unknown, meaning bare hands, and then the first gun again.
    // With nothing owned, switching stays at Unknown.
    const Case cases[] = {
        // The save order (Revolver before Cq16), not the enumeration's.
        {{"Cq16", "Shotgun", "Revolver"}, GunType::Unknown,
         {GunType::Revolver, GunType::Cq16, GunType::Shotgun, GunType::Unknown, GunType::Revolver}},
        {{"Pistol", "Shotgun"}, GunType::Pistol, {GunType::Shotgun, GunType::Unknown, GunType::Pistol}},
        {{}, GunType::Unknown, {GunType::Unknown, GunType::Unknown}},
    };
    for (const Case& c : cases) {
        env = std::make_unique<GameTests::StoreWorld>();
        Own(c.owned);
        Build();
        // The starting gun is set after the scene is built and is not part of the stored data.
        Shot().gunType = c.start;
        std::vector<GunType> seen;
        for (size_t i = 0; i < c.switches.size(); ++i) {
            Inventory().SwitchGun();
            seen.push_back(Shot().gunType);
        }
        EXPECT_EQ(seen, c.switches) << c.owned.size() << " owned";
    }
}

TEST_F(WeaponInventoryTest, GrenadeSwitchingSkipsEmptyKindsAndWrapsAround) {
    struct Case {
        int grenades, molotovs;
        GunType start;
        std::vector<GunType> switches;
    };
    // Unlike guns, grenades have no empty-handed stop in the cycle. With 2 grenades and 3 molotovs
    // it alternates between the two, with one kind left it returns to that kind, and only with
    // none does it give Unknown.
    const Case cases[] = {
        {0, 3, GunType::Molotov, {GunType::Molotov, GunType::Molotov}},
        {2, 3, GunType::Unknown, {GunType::Grenade, GunType::Molotov, GunType::Grenade}},
        {0, 0, GunType::Grenade, {GunType::Unknown}},
    };
    for (const Case& c : cases) {
        env = std::make_unique<GameTests::StoreWorld>();
        env->store->SetInt(Key("Grenade", "ammo"), c.grenades);
        env->store->SetInt(Key("Molotov", "ammo"), c.molotovs);
        Build();
        std::vector<GunType> seen;
        for (size_t i = 0; i < c.switches.size(); ++i) {
            // The start value is applied in the first round only. Later rounds assign the current
            // value to itself, so each switch continues from the previous result.
            Thrower().grenadeType = i == 0 ? c.start : Thrower().grenadeType;
            Inventory().SwitchGrenade();
            seen.push_back(Thrower().grenadeType);
        }
        EXPECT_EQ(seen, c.switches) << c.grenades << " grenades, " << c.molotovs << " molotovs";
    }
    // The last molotov thrown: the next frame has nothing selected.
    env = std::make_unique<GameTests::StoreWorld>();
    env->store->SetInt(Key("Molotov", "ammo"), 1);
    Build();
    Thrower().grenadeType = GunType::Molotov;
    // Only the entry in memory is changed, so the reaction on the next frame does not depend on
    // the store.
    Entry(GunType::Molotov)->ammo = 0;
    env->world->RunFrames(1, 0.02f);
    EXPECT_EQ(Thrower().grenadeType, GunType::Unknown);
}

TEST_F(WeaponInventoryTest, APickUpTouchedByTwoCollidersInOneStepCountsOnce) {
    // Counters the carbine had before it was owned are replaced, not added to.
    env->store->SetInt(Key("Carbine", "ammo"), 5);
    env->store->SetInt(Key("Carbine", "ammoReserve"), 7);
    Build(PickUp("Carbine Load", GunType::Carbine, 30, 60));
    std::vector<std::string> events;
    // The first load of a gun not yet owned raises this event and not the ammunition one. Both
    // handlers write to one list, so a double count or a wrong event would show up there.
    Inventory().OnCollectWeapon.Subscribe([&](const GunLoad& l, IWeapon* w) {
        events.push_back("weapon " + GunTypeName(l.gunType) + " " + GunTypeName(w->GetGunType()));
    });
    Inventory().OnCollectAmmo.Subscribe([&](const GunLoad& l, IWeapon*) { events.push_back("ammo " + GunTypeName(l.gunType)); });
    // Further frames are run so that a repeated collection in a later step would also be noticed.
    env->world->RunFrames(3, 0.05f);
    EXPECT_EQ(env->world->Find("Carbine Load"), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"weapon Carbine Carbine"});
    // The load's 30 and 60 replace the old 5 and 7; adding them would have given 35 and 67.
    EXPECT_EQ(WeaponOf(GunType::Carbine).ammo, 30);
    EXPECT_EQ(WeaponOf(GunType::Carbine).ammoReserve, 60);
    // Written at once, not at the next refresh.
    EXPECT_EQ(env->store->GetInt(Key("Carbine", "buyed")), 1);
    EXPECT_EQ(env->store->GetInt(Key("Carbine", "ammo")), 30);
    EXPECT_EQ(env->store->GetInt(Key("Carbine", "ammoReserve")), 60);

    // A second load of an owned gun goes whole into the reserve.
    TestSupport::BuildScene(*env->world, R"({"objects": [)" + PickUp("Carbine Load", GunType::Carbine, 30, 60).substr(1) + "]}");
    env->world->RunFrames(3, 0.05f);
    EXPECT_EQ(events, (std::vector<std::string>{"weapon Carbine Carbine", "ammo Carbine"}));
    EXPECT_EQ(WeaponOf(GunType::Carbine).ammo, 30);
    // The reserve grows by magazine and reserve together, 60 + 30 + 60 = 150, while the loaded 30
    // stay as they are.
    EXPECT_EQ(WeaponOf(GunType::Carbine).ammoReserve, 150);
    EXPECT_EQ(env->store->GetInt(Key("Carbine", "ammoReserve")), 150);
}

TEST_F(WeaponInventoryTest, TheRefreshWritesOnlyChangedEntriesAndAmmunitionSurvivesARestart) {
    Own({"Pistol", "Shotgun"});
    env->store->SetInt(Key("Pistol", "ammo"), 12);
    env->store->SetInt(Key("Pistol", "ammoReserve"), 24);
    Build();
    // The weapons start with the stored counters.
    EXPECT_EQ(WeaponOf(GunType::Pistol).ammo, 12);
    EXPECT_EQ(WeaponOf(GunType::Pistol).ammoReserve, 24);
    std::map<GunType, int> saves;
    // The gun type is copied into the handler under its own name, because the handler outlives the
    // loop variable. The map gets an entry only when a save happens, so an empty map means nothing
    // was saved.
    for (const auto& [type, entry] : Inventory().PlayerSave()->Guns())
        entry->OnSave.Subscribe([&saves, type = type](SaveSystem::AbstractSaveEntity&) { ++saves[type]; });

    WeaponOf(GunType::Pistol).ammo = 3;     // shots fired
    WeaponOf(GunType::Carbine).ammo = 9;    // not owned: never written
    // Two seconds are too short for the refresh, and half a second more is enough. Until then the
    // store keeps the old 12 although the weapon already holds 3.
    env->world->RunSeconds(2.0f, 0.05f);
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(env->store->GetInt(Key("Pistol", "ammo")), 12);
    env->world->RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(saves, (std::map<GunType, int>{{GunType::Pistol, 1}}));
    EXPECT_EQ(env->store->GetInt(Key("Pistol", "ammo")), 3);
    // This is long enough for another refresh, so the count staying at 1 shows that an unchanged
    // entry is skipped.
    env->world->RunSeconds(2.5f, 0.05f);  // nothing changed since
    EXPECT_EQ(saves, (std::map<GunType, int>{{GunType::Pistol, 1}}));

    // Another part saving an entry (the gun shop) hands its counters to the weapon.
    Inventory().SynchronizeGunSave(*Entry(GunType::Shotgun));
    // The shotgun's reserve starts at 0, so the entry now holds 50. No frame runs before the
    // check, so the weapon has to receive the value through the save itself.
    Entry(GunType::Shotgun)->ammoReserve += 50;
    Entry(GunType::Shotgun)->Save(true);
    EXPECT_EQ(WeaponOf(GunType::Shotgun).ammoReserve, 50);

    Restart();
    // After the restart only the file is left to read from, so the 3 proves that the refresh
    // reached it and not just the entry in memory.
    EXPECT_EQ(WeaponOf(GunType::Pistol).ammo, 3);
    EXPECT_EQ(WeaponOf(GunType::Pistol).ammoReserve, 24);
    EXPECT_EQ(WeaponOf(GunType::Shotgun).ammoReserve, 50);
    Inventory().SwitchGun();
    EXPECT_EQ(Shot().gunType, GunType::Pistol);
}

TEST_F(WeaponInventoryTest, AGunIsDrawnOnlyOnFootWithNothingElseGoingOn) {
    Own({"Pistol"});
    Build();
    env->world->RunFrames(1, 0.02f);
    EXPECT_FALSE(Shot().Running());  // bare hands

    // From bare hands the first switch selects the pistol. The shooting module is then started on
    // the next frame and not by the switch itself.
    Inventory().SwitchGun();
    env->world->RunFrames(1, 0.02f);
    EXPECT_TRUE(Shot().Running());
    // Putting the gun away by setting the type directly is noticed on the next frame as well.
    Shot().gunType = GunType::Unknown;
    env->world->RunFrames(1, 0.02f);
    EXPECT_FALSE(Shot().Running());

    // In a vehicle the gun stays away; during a throw nothing is started or stopped.
    Shot().gunType = GunType::Pistol;
    env->world->FindObjectOfType<Vehicles::CarDriver>()->running = true;
    env->world->RunFrames(1, 0.02f);
    EXPECT_FALSE(Shot().Running());
    env->world->FindObjectOfType<Vehicles::CarDriver>()->running = false;
    // The car flag is cleared and the throw flag set before the same frame, so there is no moment
    // in which the pistol could be drawn.
    Thrower().active = true;
    env->world->RunFrames(1, 0.02f);
    EXPECT_FALSE(Shot().Running());
    // The opposite direction: the module is forced to run with no gun selected, which would
    // normally stop it, and the throw keeps that from happening.
    Shot().running = true;
    Shot().gunType = GunType::Unknown;
    env->world->RunFrames(1, 0.02f);
    EXPECT_TRUE(Shot().Running());
}

}  // namespace
