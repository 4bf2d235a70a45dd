// The launcher's rules on a small rig (a shooter with launchers, pellets from the pool): presses against held
// buttons and the fire rate, pellets per cartridge, the automatic reload, endless ammunition, two muzzles, the
// module's blend out, the lock-on handed to homing rockets, and the helicopter's gun rack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WeaponTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameModule.h"
#include "game/weapons/Gun.h"
#include "game/weapons/MoverMissile.h"
#include "game/weapons/PlayerGunHandle.h"
#include "game/weapons/RayShoot.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponLauncher.h"
#include "support/TestWorld.h"

namespace {

using App::GunType;
using App::Weapons::RayShoot;
using App::Weapons::ShotController;
using App::Weapons::WeaponLauncher;
using Engine::Vec3;

constexpr float Frame = 1.0f / 60.0f;

// SetUp makes the world, then each test calls Build, which fills shot and launcher. Both belong to
// that world: a test that replaces it must make the new one current, set the asset root and call
// Build again before using them.
class WeaponLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        App::RegisterGameTypes();
        world->MakeCurrent();
        // The pellet lives 0.05 s, which is 3 frames, so a wait of 0.1 s between shots is enough
        // for the previous one to be gone.
        assets.Template("pellet", R"({"name": "Pellet", "components": [
            {"type": "RayShoot", "Damage": 5, "Range": 50, "LifeTime": 0.05}, {"type": "Poolable"}]})");
        assets.Template("homing", R"({"name": "Homing", "components": [
            {"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.05, "isTrigger": true},
            {"type": "MoverMissile", "Speed": 1000, "SpeedMax": 1000, "LifeTime": 3}, {"type": "Poolable"}]})");
        world->GetOrAddSystem<Engine::AssetDatabase>().SetRoot(assets.Root());
    }
    // A shooter with one launcher of the given fields (JSON members), in front of nothing.
    void Build(const std::string& launcherFields, const std::string& extraObjects = "") {
        // launcherFields lands right after a comma, so it must not be empty, while extraObjects
        // has to bring its own leading comma. A test that names another Missile repeats the key
        // and relies on the later value winning.
        TestSupport::BuildScene(*world, R"({"objects": [
          {"name": "Services", "components": [{"type": "WhoIsInitializer"}, {"type": "SmartPooler"}]},
          {"name": "Shooter", "components": [{"type": "ShotController"}], "children": [
            {"name": "Gun", "components": [{"type": "WeaponLauncher", "gunType": 1, "OnActive": true,
                                            "Missile": "pellet", )" + launcherFields + R"(}],
             "children": [{"name": "Muzzle A", "position": [0.2, 0, 0.5]}, {"name": "Muzzle B", "position": [-0.2, 0, 0.5]}]}]})" +
                                             extraObjects + "]}");
        shot = world->FindObjectOfType<ShotController>();
        launcher = world->FindObjectOfType<WeaponLauncher>();
        ASSERT_TRUE(shot && launcher);
        shot->gunType = GunType::Pistol;
        shot->Run();
        world->RunFrames(2, Frame);
        shot->Control(false, false);  // shows the selected gun
        world->RunFrames(1, Frame);
    }
    // Frames of the button: held throughout, pressed on the first frame only; the times of the shots.
    std::vector<float> Hold(float seconds) {
        std::vector<float> shots;
        const int token = launcher->OnShot.Subscribe([&] { shots.push_back(world->GetTime().FrameTime()); });
        // Adding 0.5 rounds to the nearest frame: 1.0 s must give 60, and a quotient of 59.99
        // would otherwise be cut to 59.
        const int frames = static_cast<int>(seconds / Frame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            world->RunFrames(1, Frame);
            shot->Control(true, i == 0);
        }
        // The handler writes to the local shots by reference, so it has to go before the function
        // returns; the launcher lives on.
        launcher->OnShot.Unsubscribe(token);
        return shots;
    }
    std::vector<RayShoot*> PelletsInFlight() {
        std::vector<RayShoot*> out;
        for (RayShoot* pellet : world->FindObjectsOfType<RayShoot>()) out.push_back(pellet);
        return out;
    }

    // Declared before world, so it is destroyed after it and the folder outlasts the world that
    // reads it.
    GameTests::AssetFolder assets;
    std::unique_ptr<Engine::World> world;
    ShotController* shot = nullptr;
    WeaponLauncher* launcher = nullptr;
};

struct HoldCase {
    const char* name;
    bool automatic;
    float fireRate;
    float seconds;
    int fewest, most;
};

TEST_F(WeaponLauncherTest, HeldButtonFiresOncePerPressOrAtMostEveryTwoFireRates) {
    // At FireRate 0.1 the gap is at least 0.2 s, or 12 frames, so 60 held frames fire on frames 0,
    // 12, 24, 36 and 48: five shots. At 0.05 a gap of 6 frames gives ten shots and a gap of 7
    // gives nine, hence the ranges.
    const HoldCase cases[] = {
        {"single shots held", false, 0.1f, 1.0f, 1, 1},
        {"automatic held", true, 0.1f, 1.0f, 5, 6},
        {"fast automatic held", true, 0.05f, 1.0f, 9, 11},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps ammunition and the fire clock from carrying over. The
        // asset root was set on the old world, so it is set again.
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        world->GetOrAddSystem<Engine::AssetDatabase>().SetRoot(assets.Root());
        Build(std::string(R"("isAutomat": )") + (c.automatic ? "true" : "false") + R"(, "FireRate": )" +
              std::to_string(c.fireRate) + R"(, "Ammo": 100, "AmmoMax": 100)");
        world->RunSeconds(0.5f, Frame);  // the rate's clock starts at 0
        const std::vector<float> shots = Hold(c.seconds);
        EXPECT_GE(static_cast<int>(shots.size()), c.fewest);
        EXPECT_LE(static_cast<int>(shots.size()), c.most);
        for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], 2.0f * c.fireRate - 1e-4f);
        EXPECT_EQ(launcher->GetAmmo(), 100 - static_cast<int>(shots.size()));
    }
}

TEST_F(WeaponLauncherTest, OneCartridgeReleasesEveryPelletOnItsOwnLine) {
    Build(R"("NumBullet": 8, "Spread": 6, "Ammo": 6, "AmmoMax": 6, "FireRate": 0.4)");
    world->RunSeconds(1.0f, Frame);
    launcher->Shoot();
    EXPECT_EQ(launcher->GetAmmo(), 5);
    const std::vector<RayShoot*> pellets = PelletsInFlight();
    ASSERT_EQ(pellets.size(), 8u);
    for (size_t i = 0; i < pellets.size(); ++i) {
        EXPECT_TRUE(pellets[i]->Fired());
        // Compares each pair once, 28 pairs for eight pellets, so two pellets sharing an aim point
        // fail even when the rest are spread.
        for (size_t j = i + 1; j < pellets.size(); ++j)
            EXPECT_GT(glm::length(pellets[i]->AimPoint - pellets[j]->AimPoint), 1e-3f);
    }
}

struct ReloadCase {
    const char* name;
    int reserve;
    bool reloads;
    // The reload moves the smaller of AmmoMax and the reserve: 25 gives 10 and leaves 15, while 4
    // gives 4 and leaves 0.
    int magazineAfter, reserveAfter;
};

TEST_F(WeaponLauncherTest, LastCartridgeStartsTheReloadThatFillsFromTheReserve) {
    const ReloadCase cases[] = {
        {"a full magazine's worth in reserve", 25, true, 10, 15},
        {"less than a magazine in reserve", 4, true, 4, 0},
        {"nothing in reserve", 0, false, 0, 0},
    };
    for (const ReloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        world->GetOrAddSystem<Engine::AssetDatabase>().SetRoot(assets.Root());
        Build(R"("Ammo": 1, "AmmoMax": 10, "ReloadTime": 1.0, "AmmoReserve": )" + std::to_string(c.reserve));
        int reloads = 0;
        launcher->OnReload.Subscribe([&] { ++reloads; });
        world->RunSeconds(0.5f, Frame);
        launcher->Shoot();
        EXPECT_EQ(launcher->GetAmmo(), 0);
        world->RunFrames(1, Frame);
        EXPECT_EQ(launcher->Reloading, c.reloads);
        EXPECT_EQ(reloads, c.reloads ? 1 : 0);
        launcher->Shoot();  // nothing in the magazine during the reload
        EXPECT_EQ(launcher->GetAmmo(), 0);
        // With the frame above, this ends about 0.92 s after the shot, short of ReloadTime 1.0;
        // the next 0.2 s carries it past, to about 1.12 s.
        world->RunSeconds(0.9f, Frame);
        EXPECT_EQ(launcher->GetAmmo(), 0) << "not before the reload time";
        world->RunSeconds(0.2f, Frame);
        EXPECT_EQ(launcher->GetAmmo(), c.magazineAfter);
        EXPECT_EQ(launcher->GetAmmoReserve(), c.reserveAfter);
        EXPECT_FALSE(launcher->Reloading);
    }
}

TEST_F(WeaponLauncherTest, EndlessAmmunitionNeverStopsTheGun) {
    // One round loaded and three in reserve would be gone after four shots if they were counted,
    // so a long burst with the reserve still at 3 shows that neither is spent.
    Build(R"("isAutomat": true, "InfinityAmmo": true, "Ammo": 1, "AmmoMax": 1, "AmmoReserve": 3, "FireRate": 0.02)");
    world->RunSeconds(0.5f, Frame);
    const std::vector<float> shots = Hold(3.0f);
    // Two fire rates are 0.04 s, which at 60 frames a second allows a shot on every third frame:
    // 180 frames give 60 shots.
    EXPECT_GE(shots.size(), 60u);
    EXPECT_FALSE(launcher->Reloading);
    EXPECT_EQ(launcher->GetAmmoReserve(), 3);
}

TEST_F(WeaponLauncherTest, TwoMuzzlesTakeTurns) {
    Build(R"("MissileOuter": ["Muzzle A", "Muzzle B"], "FireRate": 0.01, "Ammo": 10, "AmmoMax": 10)");
    // The muzzles stand at x = 0.2 and x = -0.2, so the sign of a pellet's x tells which one
    // released it.
    std::vector<float> sides;
    for (int i = 0; i < 4; ++i) {
        world->RunSeconds(0.1f, Frame);
        launcher->Shoot();
        // The last pellet is back in the pool by now; the one in flight is this shot's.
        const std::vector<RayShoot*> pellets = PelletsInFlight();
        ASSERT_EQ(pellets.size(), 1u);
        sides.push_back(pellets[0]->GetTransform().Position().x);
    }
    ASSERT_EQ(sides.size(), 4u);
    EXPECT_GT(sides[0], 0.0f);
    EXPECT_LT(sides[1], 0.0f);
    EXPECT_GT(sides[2], 0.0f);
    EXPECT_LT(sides[3], 0.0f);
}

TEST_F(WeaponLauncherTest, BareHandsHideTheGunAndTheLayerBlendsOutBeforeTheModuleSwitchesOff) {
    Build(R"("Ammo": 10, "AmmoMax": 10)");
    shot->Control(false, false);
    world->RunSeconds(0.5f, Frame);
    EXPECT_TRUE(launcher->GetGameObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(shot->LayerWeight(), 1.0f);
    shot->Stop();
    EXPECT_FALSE(launcher->GetGameObject().ActiveInHierarchy());
    // Half of a 0.25 s blend. A frame moves the weight by 1/15 and 0.125 s is 7.5 frames, so 7
    // frames leave 0.53 and 8 leave 0.47; the tolerance takes both.
    world->RunSeconds(0.125f, Frame);
    EXPECT_NEAR(shot->LayerWeight(), 0.5f, 0.08f);
    // Stop hides the gun at once, yet the module stays enabled until the weight is 0. Without this
    // check a module that switched off too early could pass.
    EXPECT_TRUE(shot->IsEnabled());
    world->RunSeconds(0.2f, Frame);
    EXPECT_FLOAT_EQ(shot->LayerWeight(), 0.0f);
    EXPECT_FALSE(shot->IsEnabled());
}

TEST_F(WeaponLauncherTest, LockOnWaitsForItsClockThenHandsTheTargetToTheRocket) {
    Build(R"("Missile": "homing", "Seeker": true, "TimeToLock": 1.0, "DistanceLock": 50, "AimDirection": 0.9,
             "Ammo": 5, "AmmoMax": 5, "FireRate": 0.05)",
          R"(, {"name": "Mark", "tag": "Enemy", "position": [0, 0, 20]})");
    Engine::GameObject* mark = world->Find("Mark");
    world->RunSeconds(0.5f, Frame);
    // Build has already run 3 frames, so about 0.55 s have passed of TimeToLock 1.0; the next wait
    // brings it to about 1.15 s.
    EXPECT_EQ(launcher->target.Get(), nullptr) << "the clock has not run out";
    world->RunSeconds(0.6f, Frame);
    EXPECT_EQ(launcher->target.Get(), mark);
    launcher->Shoot();
    auto* rocket = world->FindObjectOfType<App::Weapons::MoverMissile>();
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->Target.Get(), mark);
    // Out of the cone: the lock is dropped and the clock starts again.
    mark->GetTransform().SetPosition(Vec3(20.0f, 0.0f, 0.0f));
    // The mark is still 20 m away, well inside DistanceLock 50, so only its direction, now at a
    // right angle to the gun, can drop the lock.
    world->RunFrames(1, Frame);
    EXPECT_EQ(launcher->target.Get(), nullptr);
    // timetolockcount holds the moment the clock started, not the time elapsed, so after a drop it
    // must match the present frame time to within about a frame.
    EXPECT_NEAR(launcher->timetolockcount, world->GetTime().FrameTime(), Frame * 1.5f);
}

TEST_F(WeaponLauncherTest, HomingRocketFliesSpeedTimesStepAndGoesOffBeforeItsLifeEnds) {
    Build(R"("Missile": "homing", "Ammo": 5, "AmmoMax": 5)");
    world->RunSeconds(0.5f, Frame);
    launcher->Shoot();
    auto* rocket = world->FindObjectOfType<App::Weapons::MoverMissile>();
    ASSERT_NE(rocket, nullptr);
    world->RunSeconds(0.2f, Frame);
    // Speed 1000 at 50 steps a second: 20 m/s along the muzzle.
    EXPECT_NEAR(rocket->GetComponent<Engine::Rigidbody>()->Velocity().z, 1000.0f * 0.02f, 0.01f);
    // The rocket must still be live 2.45 s after the shot; 0.6 s later, at 3.05 s, its LifeTime of
    // 3 has passed.
    world->RunSeconds(2.25f, Frame);
    EXPECT_TRUE(rocket->GetGameObject().ActiveInHierarchy());
    world->RunSeconds(0.6f, Frame);
    EXPECT_FALSE(rocket->GetGameObject().ActiveInHierarchy()) << "back in the pool after its life";
}

TEST(GunRack, CurrentLauncherIsLiveAndFiresWhileTheButtonIsHeldInTheFlyingVehicle) {
    auto world = TestSupport::MakeWorld();
    App::RegisterGameTypes();
    world->MakeCurrent();
    // Neither launcher sets OnActive here, so the checks on it below show what the rack itself
    // switched on.
    TestSupport::BuildScene(*world, R"({"objects": [
      {"name": "Services", "components": [{"type": "SmartPooler"}]},
      {"name": "Aim", "tag": "VirtualTarget", "position": [10, 0, 0]},
      {"name": "Manager", "components": [{"type": "AudioSource"}]},
      {"name": "Mount", "components": [{"type": "PlayerGunHandle", "helicopterManager": "/Manager"}], "children": [
        {"name": "Rack", "components": [{"type": "WeaponController"}], "children": [
          {"name": "Left", "components": [{"type": "WeaponLauncher", "Ammo": 50, "AmmoMax": 50, "FireRate": 0.01}]},
          {"name": "Right", "components": [{"type": "WeaponLauncher", "Ammo": 50, "AmmoMax": 50, "FireRate": 0.01}]}]}]},
      {"name": "Speaker", "components": [{"type": "AudioSource"}, {"type": "Gun", "fireClip": "synth:shot", "audioSource": ""}]}]})");
    auto* rack = world->FindObjectOfType<App::Guns::WeaponController>();
    ASSERT_NE(rack, nullptr);
    ASSERT_EQ(rack->WeaponLists.size(), 2u);
    world->RunFrames(2, Frame);
    EXPECT_TRUE(rack->WeaponLists[0]->OnActive);
    EXPECT_FALSE(rack->WeaponLists[1]->OnActive);
    rack->SwitchWeapon();
    rack->SwitchWeapon();
    EXPECT_EQ(rack->CurrentWeapon, 0) << "past the last launcher comes the first";
    // An index past the list must give null. No frame runs until a valid index is back in place.
    rack->CurrentWeapon = 5;
    EXPECT_EQ(rack->GetCurrentWeapon(), nullptr);
    rack->CurrentWeapon = 1;

    auto& input = world->Slot<Engine::Input>();
    // Input sits in a slot of this same world, so the captured reference stays good for as long as
    // the world calls the hook.
    world->SetInputHook([&input](Engine::World& w) { input.Update(w.GetTime().UnscaledTime()); });
    input.SetButton("MiniGunButton", true);
    world->RunSeconds(0.5f, Frame);
    EXPECT_LT(rack->WeaponLists[1]->GetAmmo(), 50) << "held in the flying vehicle: it fires";
    EXPECT_EQ(rack->WeaponLists[0]->GetAmmo(), 50);
    Engine::Transform& mount = world->Find("Mount")->GetTransform();
    EXPECT_NEAR(mount.Forward().x, 1.0f, 1e-3f) << "turned to the aim point";
    const int fired = rack->WeaponLists[1]->GetAmmo();
    // The button is still held, so only the disabled AudioSource, which marks the vehicle as
    // flying, can be what stops the fire.
    world->Find("Manager")->GetComponent<Engine::AudioSource>()->SetEnabled(false);
    world->RunSeconds(0.5f, Frame);
    EXPECT_EQ(rack->WeaponLists[1]->GetAmmo(), fired) << "no vehicle, no fire";

    auto* gun = world->FindObjectOfType<App::Weapons::Gun>();
    gun->Fire();
    EXPECT_TRUE(world->Find("Speaker")->GetComponent<Engine::AudioSource>()->IsPlaying());
}

}  // namespace
