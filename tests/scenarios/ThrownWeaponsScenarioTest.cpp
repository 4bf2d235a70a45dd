// Grenades and molotovs thrown by the player in the real city with the grenade button: the throw takes one from
// the save, a grenade's blast hurts everyone in reach once and throws them back, a molotov sets people alight,
// and a person burned to death turns into a burned skeleton lying as the body lay; the grenade bar shows the kind
// in hand with its icon and count, and with none left hides the switch.
#include <gtest/gtest.h>

#include "FireCityScenario.h"
#include "engine/anim/Animator.h"
#include "engine/data/RunReport.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchControl.h"
#include "game/SaveTestSupport.h"
#include "game/core/DamageTypes.h"
#include "game/weapons/GrenadeThrowController.h"
#include "game/weapons/HumanFireManager.h"
#include "game/weapons/MolotovExplosion.h"
#include "game/weapons/Skeleton.h"
#include "game/weapons/SkeletonEmitter.h"

using Engine::Vec3;
using App::GunType;
using App::Weapons::GrenadeThrowController;
using App::Player::SkeletonEffect::HumanFireManager;

namespace {

std::string StoredCount(const char* kind) { return std::string("SaveRoot>playerSave>Gun@") + kind + "|Param:ammo"; }

// A saving city with the player on the open road, looking level along it.
struct ThrowingCity {
    GameTests::TempDir dir;
    Engine::KeyValueStore store;
    std::unique_ptr<Scenario::FireCity> city;
    ThrowingCity(int grenades, int molotovs) {
        store.Open(dir.File("store.sqlite"));
        store.SetInt(StoredCount("Grenade"), grenades);
        store.SetInt(StoredCount("Molotov"), molotovs);
        city = std::make_unique<Scenario::FireCity>(&store);
        city->Place(Vec3(Scenario::FireCity::RoadX, 0.1f, Scenario::FireCity::RoadZ), 90.0f, 0.0f);
    }
    GrenadeThrowController& Thrower() { return *city->Get<GrenadeThrowController>(); }
    void Throw() {
        city->Play(R"([{"t": 0, "press": "GrenadeButton"}])");
        city->Run(0.1f);
    }
};

}  // namespace

TEST(ThrownWeaponsScenario, AGrenadeHurtsEveryoneInReachOnceAndThrowsThemBack) {
    ThrowingCity t(3, 0);
    Scenario::FireCity& city = *t.city;
    ASSERT_TRUE(city.loaded);
    EXPECT_EQ(t.Thrower().grenadeType, GunType::Grenade);

    // A person (eleven limbs and a body, all in reach), the dummy, and a dummy well out of reach.
    Engine::GameObject* person = city.Sturdy(city.Spawn("pedestrian", city.Ahead(9.0f, -1.5f)));
    Engine::GameObject* dummy = city.Spawn("dummy", city.Ahead(9.0f, 1.5f));
    Engine::GameObject* far = city.Spawn("dummy", city.Ahead(40.0f));
    Scenario::DamageLog personLog, dummyLog, farLog;
    personLog.Watch(*person->GetComponent<App::Health>());
    dummyLog.Watch(*dummy->GetComponent<App::Health>());
    farLog.Watch(*far->GetComponent<App::Health>());
    city.Run(0.3f);
    const Vec3 personAt = person->GetTransform().Position();
    const Vec3 dummyAt = dummy->GetTransform().Position();

    t.Throw();
    EXPECT_TRUE(t.Thrower().active);
    city.Run(1.0f);
    Engine::GameObject* grenade = t.Thrower().LastThrown();
    ASSERT_NE(grenade, nullptr) << "the release of the throw";
    EXPECT_FALSE(t.Thrower().active);
    // One grenade less, in the save at once.
    EXPECT_EQ(city.Grenades(GunType::Grenade)->ammo, 2);
    EXPECT_EQ(t.store.GetInt(StoredCount("Grenade"), -1), 2);
    EXPECT_EQ(personLog.hits + dummyLog.hits, 0) << "nothing is hurt before the fuse has burned";

    city.Run(2.5f);
    for (Scenario::DamageLog* log : {&personLog, &dummyLog}) {
        EXPECT_EQ(log->hits, 1) << "one blast hurts each entity once, however many colliders it has";
        EXPECT_FLOAT_EQ(log->total, 250.0f);
        EXPECT_EQ(log->byType[App::DamageTypes::Shot], 1);
        EXPECT_EQ(log->lastAggressor, city.Player());
    }
    EXPECT_EQ(farLog.hits, 0);
    city.Run(0.5f);
    // Thrown back from the blast, away from where the grenade went off.
    EXPECT_GT(Engine::Math::Distance(dummy->GetTransform().Position(), dummyAt), 0.5f);
    EXPECT_GT(Engine::Math::Distance(person->GetTransform().Position(), personAt), 0.5f);
    EXPECT_FALSE(grenade->ActiveInHierarchy()) << "a grenade that went off is back in its pool";
}

TEST(ThrownWeaponsScenario, AMolotovBurnsAPersonToASkeletonLyingAsTheBodyLay) {
    ThrowingCity t(0, 2);
    Scenario::FireCity& city = *t.city;
    ASSERT_TRUE(city.loaded);
    EXPECT_EQ(t.Thrower().grenadeType, GunType::Molotov);

    Engine::GameObject* person = city.Spawn("pedestrian", city.Ahead(7.0f));
    auto* health = person->GetComponent<App::Health>();
    auto* fire = person->GetComponent<HumanFireManager>();
    auto* emitter = person->GetComponent<App::Player::SkeletonEffect::SkeletonEmitter>();
    ASSERT_TRUE(health && fire && emitter);
    city.Run(0.3f);
    health->ApplyDamage(health->GetCurrentHealthNumeric() - 40.0f, 0, nullptr);  // two hits of the fire left
    Scenario::DamageLog log;
    log.Watch(*health);

    t.Throw();
    for (int i = 0; i < 120 && !fire->IsBurning(); ++i) city.Run(1 / 60.0f);
    ASSERT_TRUE(fire->IsBurning()) << "the molotov's fire reached the person";
    auto* molotov = t.Thrower().LastThrown()->GetComponent<App::Weapons::MolotovExplosion>();
    EXPECT_TRUE(molotov->Exploded());
    EXPECT_EQ(molotov->owner.Get(), city.Player());
    EXPECT_EQ(t.store.GetInt(StoredCount("Molotov"), -1), 1);
    EXPECT_EQ(log.byType[App::DamageTypes::Burn], 1) << "the fire burns at once";
    EXPECT_EQ(log.lastAggressor, city.Player());
    EXPECT_FALSE(health->Dead());

    city.Run(2.1f);  // the second burn, two seconds on, kills
    EXPECT_EQ(log.byType[App::DamageTypes::Burn], 2);
    ASSERT_TRUE(health->Dead());
    EXPECT_EQ(health->DeathDamageType(), App::DamageTypes::Burn);
    EXPECT_TRUE(person->ActiveInHierarchy()) << "the body lies burning for a second";
    EXPECT_EQ(emitter->LastSkeleton(), nullptr);

    city.Run(1.1f);
    Engine::GameObject* skeleton = emitter->LastSkeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->Name(), "Burned Skeleton");
    EXPECT_TRUE(skeleton->CompareTag(App::Tags::Skeleton));
    EXPECT_TRUE(skeleton->ActiveInHierarchy());
    EXPECT_FALSE(person->ActiveInHierarchy()) << "the body is back with the pedestrians' pool";
    // Every bone where the dead body's was: the skeleton lies as the body fell.
    const auto* bodyBones = person->GetComponent<Engine::Animator>();
    const auto* bones = skeleton->GetComponent<App::Player::SkeletonEffect::Skeleton>();
    for (int b = 0; b < Engine::HumanBoneCount; ++b) {
        const auto bone = static_cast<Engine::HumanBodyBones>(b);
        ASSERT_TRUE(bodyBones->GetBoneTransform(bone) && bones->Bone(bone));
        EXPECT_LT(Engine::Math::Distance(bodyBones->GetBoneTransform(bone)->Position(), bones->Bone(bone)->Position()), 1e-3f)
            << Engine::HumanBones::Name(bone);
    }
    EXPECT_LT(bones->Bone(Engine::HumanBodyBones::Head)->Position().y, 1.0f) << "lying, not standing";

    // The run report: the molotov thrown and the one left, the fire and what it left behind.
    const nlohmann::json report = Engine::RunReport::Build(*city.world);
    EXPECT_EQ(report["weapons"]["grenades"]["Molotov"], 1);
    EXPECT_EQ(report["weapons"]["grenadesThrown"]["Molotov"], 1);
    EXPECT_EQ(report["fire"]["ignitions"], 1);
    EXPECT_EQ(report["fire"]["skeletons"], 1);
}

TEST(ThrownWeaponsScenario, TheGrenadeSwitchTakesTheNextKindAndTheBarCountsWhatIsLeft) {
    ThrowingCity t(2, 1);
    Scenario::FireCity& city = *t.city;
    ASSERT_TRUE(city.loaded);
    // The last kind in save order that has any is in hand at the start.
    EXPECT_EQ(t.Thrower().grenadeType, GunType::Molotov);
    Engine::GameObject* bar = city.world->Find("HUD/Grenade Bar");
    ASSERT_NE(bar, nullptr);
    auto text = [&](const char* name) { return bar->GetTransform().Find(name)->GetGameObject().GetComponent<Engine::Text>()->GetText(); };
    EXPECT_EQ(text("Kind"), "Molotov");
    EXPECT_EQ(text("Count"), "1");

    city.Play(R"([{"t": 0, "press": "SwitchGrenadeButton"}])");
    city.Run(0.1f);
    EXPECT_EQ(t.Thrower().grenadeType, GunType::Grenade);
    EXPECT_EQ(text("Kind"), "Grenade");
    EXPECT_EQ(text("Count"), "2");
    // The kind's icon on the shared switch and on the on-foot panel's throw button.
    auto sprite = [&](const char* path) {
        Engine::GameObject* button = city.world->Find(path);
        return button ? button->GetComponent<Engine::TouchControl>()->normalSprite : std::string("(hidden)");
    };
    EXPECT_EQ(sprite("HUD/Shared/Switch Grenade Button"), "grenade");
    EXPECT_EQ(sprite("HUD/Panels/Game/Throw Button"), "grenade");
    t.Throw();
    city.Run(1.0f);
    EXPECT_EQ(text("Count"), "1");

    // Every grenade and molotov thrown: the switch goes, and stays gone when the on-foot panel comes back after a
    // pause.
    for (int i = 0; i < 2; ++i) {
        t.Throw();
        city.Run(1.0f);
    }
    EXPECT_EQ(city.world->Find("HUD/Shared/Switch Grenade Button"), nullptr);
    EXPECT_FALSE(bar->GetTransform().Find("Count")->GetGameObject().GetComponent<Engine::Text>()->IsEnabled());
    city.Play(R"([{"t": 0, "press": "PauseButton"}, {"t": 0.2, "press": "ResumeButton"}])");
    city.Run(0.4f);
    ASSERT_NE(city.world->Find("HUD/Panels/Game"), nullptr);
    EXPECT_EQ(city.world->Find("HUD/Shared/Switch Grenade Button"), nullptr);
}
