// The laser eyes in the real city, held on the "oci" button: the beam burns what stays in it at the physics rate,
// passes over objects that have no health to burn, drains the energy, stops when it runs low and waits for a
// fifth of it to come back.
#include <gtest/gtest.h>

#include "FireCityScenario.h"
#include "engine/data/RunReport.h"
#include "game/ai/AIScanner.h"
#include "game/core/DamageTypes.h"
#include "game/core/EnergyScript.h"
#include "game/player/LaserEyesController.h"
#include "game/player/laser.h"
#include "game/weapons/SkeletonEmitter.h"

using Engine::Vec3;

TEST(LaserScenario, TheBeamBurnsWhatItTouchesDrainsTheEnergyAndRestartsAtAFifth) {
    Scenario::FireCity city;
    ASSERT_TRUE(city.loaded);
    city.PlaceOnRoad();
    auto* eyes = city.Get<App::Player::LaserEyesController>();
    auto* energy = city.Get<App::EnergyScript>();
    ASSERT_TRUE(eyes && energy && eyes->laser);
    EXPECT_FALSE(eyes->laser->ActiveSelf()) << "no beam until the eyes fire";

    // Along the beam: scenery tagged as a lamp, a vehicle and a person, none with a health of its own; a lamp
    // that can burn; and the dummy, where the aim point is.
    TestSupport::BuildScene(*city.world, R"({"objects": [
        {"name": "Scenery Lamp", "tag": "Lamp", "position": [2.5, 1.2, 0], "components": [{"type": "BoxCollider"}]},
        {"name": "Wreck", "tag": "Vehicle", "position": [3.2, 1.2, 0], "components": [{"type": "BoxCollider"}]},
        {"name": "Cardboard Man", "tag": "Enemy", "position": [3.9, 1.2, 0], "components": [{"type": "BoxCollider"}]},
        {"name": "Street Lamp", "tag": "Lamp", "position": [4.6, 1.2, 0], "components": [
          {"type": "BoxCollider", "size": [0.3, 3, 0.3]}, {"type": "Health", "maxHealth": 100000}]}]})");
    Engine::GameObject* dummy = city.Spawn("dummy", city.Ahead(7.0f));
    Scenario::DamageLog lampLog, dummyLog;
    lampLog.Watch(*city.world->Find("Street Lamp")->GetComponent<App::Health>());
    dummyLog.Watch(*dummy->GetComponent<App::Health>());
    city.AimAt(city.Ahead(7.0f, 0.0f, 1.2f));
    city.Run(0.2f);
    ASSERT_FLOAT_EQ(energy->GetCurrentEnergy(), 1.0f);

    city.Play(R"([{"t": 0, "hold": "oci"}])");
    city.Run(0.5f);
    EXPECT_TRUE(eyes->Running());
    EXPECT_TRUE(eyes->laser->ActiveSelf());
    EXPECT_FLOAT_EQ(App::AI::AIScanner::LastNoiseTime(), city.world->GetTime().FrameTime()) << "heard this frame";
    // Every physics step of contact: 70 to the lamp, 30 to the dummy, all of the laser's kind, from the player.
    EXPECT_GT(lampLog.hits, 15);
    EXPECT_FLOAT_EQ(lampLog.total, 70.0f * static_cast<float>(lampLog.hits));
    EXPECT_EQ(lampLog.byType[App::DamageTypes::Laser], lampLog.hits);
    EXPECT_EQ(lampLog.lastAggressor, city.Player());
    EXPECT_EQ(dummyLog.byType[App::DamageTypes::Laser], dummyLog.hits);
    EXPECT_NEAR(static_cast<float>(dummyLog.hits), static_cast<float>(lampLog.hits), 1.0f);

    // A thousand points at 1500 a second: the dummy is dead and, a second later, a plain skeleton.
    city.Run(0.4f);
    EXPECT_TRUE(dummy->GetComponent<App::Health>()->Dead());
    EXPECT_EQ(dummy->GetComponent<App::Health>()->DeathDamageType(), App::DamageTypes::Laser);
    city.Run(1.1f);
    Engine::GameObject* skeleton = dummy->GetComponent<App::Player::SkeletonEffect::SkeletonEmitter>()->LastSkeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->Name(), "Skeleton");
    EXPECT_FALSE(dummy->ActiveInHierarchy());

    // 0.35 a second drained against 0.08 recovered.
    EXPECT_NEAR(energy->GetCurrentEnergy(), 1.0f - 0.27f * 2.0f, 0.02f);
    // Below 5 % the beam stops, and stays off while the button is still held...
    int frames = 0;
    while (eyes->Running() && frames++ < 400) city.Run(1 / 60.0f);
    EXPECT_FALSE(eyes->Running());
    EXPECT_FALSE(eyes->laser->ActiveSelf());
    EXPECT_LT(energy->GetCurrentEnergy(), 0.06f);
    EXPECT_FALSE(eyes->min);
    city.Run(1.5f);
    EXPECT_FALSE(eyes->Running()) << "locked until a fifth of the energy is back";
    // ... until a fifth of the energy is back (0.15 at 0.08 a second).
    frames = 0;
    while (!eyes->Running() && frames++ < 120) city.Run(1 / 60.0f);
    EXPECT_TRUE(eyes->Running());
    EXPECT_NEAR(energy->GetCurrentEnergy(), 0.2f, 0.02f);

    // Letting go switches it off.
    city.Play(R"([{"t": 0, "release": "oci"}])");
    city.Run(0.1f);
    EXPECT_FALSE(eyes->Running());
    const auto* beam = eyes->laser->GetComponent<App::Player::laser>();
    EXPECT_EQ(beam->Hits(), lampLog.hits + dummyLog.hits) << "the props without health were passed over";

    const nlohmann::json report = Engine::RunReport::Build(*city.world)[App::Player::LaserEyesController::SectionName];
    EXPECT_EQ(report["on"], false);
    EXPECT_EQ(report["hits"], beam->Hits());
    EXPECT_NEAR(report["energy"].get<float>(), energy->GetCurrentEnergy(), 1e-6f);
}
