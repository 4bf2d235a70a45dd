// The real city at three stars: the police helicopter flies its ring round the middle of the city with its nose
// on the middle, turns its gun mount toward the player and fires at him while its line of fire reaches him, and
// only then; shot down, it leaves its burnt wreck on the ground.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "game/ai/CrimeManager.h"
#include "game/core/Health.h"
#include "game/vehicles/enemy/EnemyExplosion.h"
#include "game/vehicles/enemy/HelicopterAI.h"
#include "game/vehicles/enemy/HelicopterAIConfig.h"
#include "game/vehicles/enemy/HelicopterAim.h"
#include "game/vehicles/helicopter/HelicopterCrashAnimation.h"
#include "game/vehicles/helicopter/SplineCircuit.h"
#include "tests/scenarios/PlayerCityScenario.h"

using App::Vehicles::HelicopterAim;
using App::Vehicles::SplineCircuit;

namespace {

class WantedCity : public Scenario::PlayerCity {
public:
    WantedCity() {
        police = world->Find("Police Helicopter");
        circuit = world->FindObjectOfType<SplineCircuit>();
        crime = world->FindObjectOfType<App::AI::CrimeManager>();
        if (!police || !circuit || !crime) return;
        ai = police->GetComponent<App::Vehicles::HelicopterAI>();
        config = police->GetComponent<App::Vehicles::HelicopterAIConfig>();
        aim = police->GetComponentInChildren<HelicopterAim>(true);
        health = Player()->GetComponentInChildren<App::Health>(true);
    }
    bool Ready() const { return loaded && police && circuit && crime && ai && config && aim && health; }

    // Three stars: within the next check the helicopter flies its ring.
    bool Wanted() {
        Settle();
        crime->SetCrime(1000.0f);
        for (float t = 0.0f; t < SplineCircuit::CheckInterval + 1.0f && !circuit->Active(); t += FrameTime)
            Run(FrameTime);
        return circuit->Active() && crime->StarCount() >= SplineCircuit::MinStars;
    }

    Engine::GameObject* police = nullptr;
    SplineCircuit* circuit = nullptr;
    App::AI::CrimeManager* crime = nullptr;
    App::Vehicles::HelicopterAI* ai = nullptr;
    App::Vehicles::HelicopterAIConfig* config = nullptr;
    HelicopterAim* aim = nullptr;
    App::Health* health = nullptr;
};

bool WithinMountLimits(const Engine::Vec3& angles) {
    const bool pitch = angles.x <= HelicopterAim::MaxXBottomAngle + 0.01f || angles.x >= 360.0f - HelicopterAim::MaxXTopAngle - 0.01f;
    const bool yaw = angles.y <= HelicopterAim::MaxYAngle + 0.01f || angles.y >= 360.0f - HelicopterAim::MaxYAngle - 0.01f;
    return pitch && yaw;
}

}  // namespace

// The player stands in the middle of the city; round the ring the roofs hide him from the helicopter, then its
// line of fire finds him. The nose gun fires only while it does, and he loses health; so do the rockets (made to
// come every frame they may); once he is dead the helicopter holds fire.
TEST(PoliceHelicopterScenario, AtThreeStarsItTurnsItsMountAndFiresAtThePlayerOnlyWhileHeIsInItsLineOfFire) {
    WantedCity city;
    ASSERT_TRUE(city.Ready());
    city.config->rocketsPerMinute = 0.0f;
    ASSERT_TRUE(city.Wanted());
    const float full = city.health->GetCurrentHealthNumeric();

    // One lap of the ring at most: the gun fires only in frames in which the player is in the line of fire.
    int hiddenFrames = 0, openFrames = 0, rounds = 0;
    bool turned = false;
    for (float t = 0.0f; t < 30.0f && city.health->GetCurrentHealthNumeric() > full - 100.0f; t += city.FrameTime) {
        city.Run(city.FrameTime);
        const int now = city.ai->RoundsFired();
        if (now > rounds) {
            EXPECT_TRUE(city.ai->PlayerInLineOfFire()) << "a round fired at " << t << " s";
        }
        rounds = now;
        ++(city.ai->PlayerInLineOfFire() ? openFrames : hiddenFrames);
        EXPECT_TRUE(WithinMountLimits(city.aim->angles)) << city.aim->angles.x << ", " << city.aim->angles.y;
        turned = turned || city.aim->angles.x > 1.0f;
    }
    EXPECT_GT(hiddenFrames, 0) << "the roofs hide him for part of the ring";
    EXPECT_GT(openFrames, 0);
    EXPECT_TRUE(turned) << "the mount looks down at him";
    EXPECT_GT(rounds, 0);
    EXPECT_LE(city.health->GetCurrentHealthNumeric(), full - 100.0f) << "the nose gun's rounds hit him";
    EXPECT_EQ(city.ai->RocketsFired(), 0);

    // Rockets at every chance: they leave the pods only in frames in which he is in the line of fire.
    city.config->rocketsPerMinute = 1.0e6f;
    int rockets = 0, pairs = 0;
    for (float t = 0.0f; t < 30.0f && city.health->GetCurrentHealthNumeric() > 0.0f; t += city.FrameTime) {
        city.Run(city.FrameTime);
        if (city.ai->RocketPairs() > pairs) {
            EXPECT_TRUE(city.ai->PlayerInLineOfFire()) << "rockets fired at " << t << " s";
        }
        pairs = city.ai->RocketPairs();
        rockets = city.ai->RocketsFired();
    }
    EXPECT_GT(rockets, 0);
    ASSERT_EQ(city.health->GetCurrentHealthNumeric(), 0.0f) << "the rockets got him";

    // Dead, he is left alone.
    rounds = city.ai->RoundsFired();
    city.Run(3.0f);
    EXPECT_EQ(city.ai->RoundsFired(), rounds);
    EXPECT_EQ(city.ai->RocketPairs(), pairs);
}

// Shot down over the city, the helicopter is gone once it explodes, and its burnt wreck falls on and lies on
// the ground where it came down; the circuit is over.
TEST(PoliceHelicopterScenario, ShotDownItLeavesItsBurntWreckOnTheGround) {
    WantedCity city;
    ASSERT_TRUE(city.Ready());
    city.config->rocketsPerMinute = 0.0f;
    ASSERT_TRUE(city.Wanted());
    Engine::Ref<Engine::GameObject> police(city.police);
    Engine::GameObject* wreck = city.police->GetComponent<App::Vehicles::EnemyExplosion>()->burnedObject.Get();
    ASSERT_NE(wreck, nullptr);
    Engine::Ref<Engine::GameObject> burnt(wreck);
    EXPECT_FALSE(wreck->ActiveSelf());

    const float delay = city.police->GetComponent<App::Vehicles::HelicopterCrashAnimation>()->explosionDelay;
    city.police->GetComponent<App::Health>()->Kill(0);
    city.Run(delay + 1.0f);
    EXPECT_FALSE(police) << "the helicopter is gone";
    ASSERT_TRUE(burnt);
    EXPECT_TRUE(burnt->ActiveInHierarchy());
    EXPECT_EQ(burnt->GetTransform().Parent(), nullptr) << "the wreck stands on its own";
    city.Run(6.0f);
    ASSERT_TRUE(burnt);
    EXPECT_LT(burnt->GetTransform().Position().y, 40.0f) << "it fell from the ring's 62 m onto the city";
    EXPECT_EQ(city.circuit->GetState(), SplineCircuit::State::Gone);
}
