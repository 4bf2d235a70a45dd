// The wanted level: what each attack on a pedestrian adds (punches, shots and the laser whoever dealt them; burns
// and vehicle hits only the player's), the stars the city's thresholds give for so many crimes, the decay, the
// cap, and being busted, which keeps down whatever character the player has at that moment.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/ai/CrimeType.h"
#include "game/core/DamageTypes.h"
#include "game/player/PlayerModel.h"
#include "game/player/RagdollInteractor.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "tests/game/ai/PerceptionSupport.h"

using App::DamageTypes;
using App::AI::CrimeManager;
using App::AI::CrimeType;
using Engine::Vec3;
using PerceptionTests::PerceptionWorld;

namespace {

std::string TwoPedestrians() {
    return PerceptionTests::Pedestrian("Victim", {0, 0.05f, 5.0f}) + PerceptionTests::Pedestrian("Other", {3.0f, 0.05f, 5.0f});
}

// Stars for the criminality as it stands, without a frame's decay.
int StarsNow(PerceptionWorld& w) {
    w.world->GetTime().SetTimeScale(0.0f);
    w.world->RunFrames(1, PerceptionTests::Frame);
    w.world->GetTime().SetTimeScale(1.0f);
    return w.Crime().StarCount();
}

}  // namespace

TEST(CrimeTest, EachAttackMarksItsCrimeAndRemembersItsKind) {
    struct Case {
        const char* name;
        int type;
        const char* by;  // "player", "other" (another pedestrian) or "" (nobody)
        float crime;
        bool aggressed, shot, punched;
    } cases[] = {
        {"punch by the player", DamageTypes::Punch, "player", 5.0f, true, false, true},
        // Punches, shots and the laser count whoever dealt them.
        {"punch by another pedestrian", DamageTypes::Punch, "other", 5.0f, true, false, true},
        {"shot by another pedestrian", DamageTypes::Shot, "other", 25.0f, true, true, false},
        {"shot by nobody", DamageTypes::Shot, "", 25.0f, true, true, false},
        {"laser by the player", DamageTypes::Laser, "player", 25.0f, true, true, false},
        {"burn by the player", DamageTypes::Burn, "player", 0.0f, true, false, false},
        {"burn by another pedestrian", DamageTypes::Burn, "other", 0.0f, false, false, false},
        {"run over by nobody's car", DamageTypes::HitByVehicle, "", 0.0f, false, false, false},
        {"untyped", 0, "player", 0.0f, false, false, false},
        {"unknown type", 9, "player", 0.0f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PerceptionWorld w(TwoPedestrians());
        w.Run(0.1f);
        Engine::GameObject* by = std::string(c.by) == "player" ? w.Player()
                                 : std::string(c.by) == "other" ? &w.Named("Other")
                                                                : nullptr;
        w.HealthOf("Victim").ApplyDamage(1.0f, c.type, by);
        EXPECT_FLOAT_EQ(w.Crime().criminalityValue, c.crime);
        auto& tracker = w.Tracker("Victim");
        EXPECT_EQ(tracker.AttackedRecently(1.0f), c.aggressed);
        EXPECT_EQ(tracker.ShotRecently(1.0f), c.shot);
        EXPECT_EQ(tracker.PunchedRecently(1.0f), c.punched);
        EXPECT_FALSE(w.Tracker("Other").AttackedRecently(1.0f));
        if (c.aggressed) {
            w.Run(1.1f);
            EXPECT_FALSE(tracker.AttackedRecently(1.0f)) << "a second later it is no longer recent";
            EXPECT_TRUE(tracker.AttackedRecently(1.5f));
        }
        tracker.ResetStates();
        EXPECT_FALSE(tracker.AttackedRecently(1e6f)) << "a recycled pedestrian was never attacked";
    }
}

// Run over: a crime only when the player drives. Pulled out of its car by the player: the car is stolen.
TEST(CrimeTest, VehicleHitsCountWhenThePlayerDrivesAndATakenCarIsStolen) {
    PerceptionWorld w(TwoPedestrians() + R"(, {"name": "Car", "components": [{"type": "VehicleComponents"}]})");
    w.Run(0.1f);
    auto* car = w.Named("Car").GetComponent<App::Vehicles::VehicleComponents>();
    auto& tracker = w.Tracker("Victim");
    struct Case {
        const char* name;
        Engine::GameObject* driver;
        float crime;
    } cases[] = {{"rolling empty", nullptr, 0.0f}, {"driven by another pedestrian", &w.Named("Other"), 0.0f},
                 {"driven by the player", w.Player(), 5.0f}};
    for (const Case& c : cases) {
        w.Crime().SetCrime(0.0f);
        tracker.ResetStates();
        car->driver.Reset(c.driver ? &c.driver->GetTransform() : nullptr);
        w.HealthOf("Victim").ApplyDamage(1.0f, DamageTypes::HitByVehicle, &w.Named("Car"));
        EXPECT_FLOAT_EQ(w.Crime().criminalityValue, c.crime) << c.name;
        EXPECT_EQ(tracker.HitByVehicleRecently(1.0f), c.crime > 0.0f) << c.name;
        EXPECT_EQ(tracker.AttackedRecently(1.0f), c.crime > 0.0f) << c.name;
    }

    // Thrown out by a crash or a blast: nobody's crime, and the victim does not take it as an attack.
    auto* victimDriver = w.Named("Victim").GetComponent<App::Vehicles::CarDriver>();
    w.Crime().SetCrime(0.0f);
    tracker.ResetStates();
    victimDriver->HandleKickOutOffVehicle(false, false);
    EXPECT_FLOAT_EQ(w.Crime().criminalityValue, 0.0f);
    EXPECT_FALSE(tracker.KickedOutOffVehicleRecently(1.0f));
    EXPECT_FALSE(tracker.AttackedRecently(1.0f));

    w.Crime().SetCrime(0.0f);
    tracker.ResetStates();
    victimDriver->HandleKickOutOffVehicle(false, true);
    EXPECT_FLOAT_EQ(w.Crime().criminalityValue, 35.0f);
    EXPECT_TRUE(tracker.KickedOutOffVehicleRecently(1.0f));
    EXPECT_TRUE(tracker.AttackedRecently(1.0f)) << "having its car taken counts as an attack";
    EXPECT_FALSE(w.Tracker("Other").AttackedRecently(1.0f));
}

TEST(CrimeTest, KillingAGangMemberWeighsLessThanKillingACivilian) {
    PerceptionWorld w(TwoPedestrians());
    w.Tracker("Other").Ganster = true;
    w.Run(0.1f);
    w.HealthOf("Victim").Kill(0);
    EXPECT_FLOAT_EQ(w.Crime().criminalityValue, 110.0f);
    w.HealthOf("Other").Kill(0);
    EXPECT_FLOAT_EQ(w.Crime().criminalityValue, 145.0f);
    w.HealthOf("Other").Kill(0);
    EXPECT_FLOAT_EQ(w.Crime().criminalityValue, 145.0f) << "one death each";
}

// The city's thresholds 40, 180, 450 and 750: how many crimes in quick succession reach each star.
TEST(CrimeTest, TheCitysThresholdsGiveStarsForSoManyCrimes) {
    struct Case {
        CrimeType crime;
        int count;
        int stars;
    } cases[] = {
        {CrimeType::PunchPerson, 7, 0},  {CrimeType::PunchPerson, 8, 1},   {CrimeType::PunchPerson, 36, 2},
        {CrimeType::PunchPerson, 90, 3}, {CrimeType::PunchPerson, 150, 4}, {CrimeType::ShotPerson, 1, 0},
        {CrimeType::ShotPerson, 2, 1},   {CrimeType::ShotPerson, 7, 1},    {CrimeType::ShotPerson, 8, 2},
        {CrimeType::ShotPerson, 18, 3},  {CrimeType::ShotPerson, 30, 4},   {CrimeType::KillPerson, 1, 1},
        {CrimeType::KillPerson, 2, 2},   {CrimeType::KillPerson, 4, 2},    {CrimeType::KillPerson, 5, 3},
        {CrimeType::KillPerson, 7, 4},   {CrimeType::StealVehicle, 2, 1},  {CrimeType::KillPersonGanster, 6, 2},
    };
    PerceptionWorld w("");
    for (const Case& c : cases) {
        w.Crime().ResetStates();
        for (int i = 0; i < c.count; ++i) w.Crime().MarkCrime(c.crime);
        EXPECT_EQ(StarsNow(w), c.stars) << c.count << " crimes of type " << static_cast<int>(c.crime);
    }
}

TEST(CrimeTest, StarsCountTheThresholdsReachedAndTheValueIsCapped) {
    PerceptionWorld w("");
    CrimeManager& crime = w.Crime();
    crime.criminalityTresholds = {50, 150, 300, 600};
    struct Case {
        float value;
        int stars;
    } cases[] = {{0.0f, 0}, {49.9f, 0}, {50.0f, 1}, {149.9f, 1}, {150.0f, 2}, {300.0f, 3}, {599.0f, 3}, {600.0f, 4}, {1000.0f, 4}};
    for (const Case& c : cases) {
        crime.SetCrime(c.value);
        EXPECT_EQ(StarsNow(w), c.stars) << c.value;
    }
    crime.SetCrime(990.0f);
    crime.MarkCrime(CrimeType::KillPerson);
    EXPECT_FLOAT_EQ(crime.criminalityValue, 1000.0f);
    crime.SetCrime(990.0f);
    crime.MarkCrime(static_cast<CrimeType>(77));
    EXPECT_FLOAT_EQ(crime.criminalityValue, 990.0f) << "an unknown crime adds nothing";
    crime.maxCrime = 500.0f;
    crime.MarkCrime(static_cast<CrimeType>(77));
    EXPECT_FLOAT_EQ(crime.criminalityValue, 500.0f) << "but still caps";
}

// 2 a second of game time: two kills and 20 s of peace leave 180; a kill wears off in 55 s; nothing below 0;
// nothing while the game is stopped.
TEST(CrimeTest, CriminalityWearsOffAtTwoASecondOfGameTime) {
    struct Case {
        float start;
        float seconds;
        float left;
        int stars;  // -1: on a threshold, not asked
    } cases[] = {{220.0f, 20.0f, 180.0f, -1}, {230.0f, 20.0f, 190.0f, 2}, {110.0f, 34.0f, 42.0f, 1},
                 {110.0f, 36.0f, 38.0f, 0},    {110.0f, 60.0f, 0.0f, 0},   {1000.0f, 124.0f, 752.0f, 4},
                 {1000.0f, 126.0f, 748.0f, 3}};
    PerceptionWorld w("");
    for (const Case& c : cases) {
        w.Crime().SetCrime(c.start);
        w.Run(c.seconds);
        EXPECT_NEAR(w.Crime().criminalityValue, c.left, 0.1f) << c.start << " after " << c.seconds << " s";
        if (c.stars >= 0) {
            EXPECT_EQ(w.Crime().StarCount(), c.stars) << c.start << " after " << c.seconds << " s";
        }
    }
    w.Crime().SetCrime(100.0f);
    w.world->GetTime().SetTimeScale(0.0f);
    w.Run(10.0f);
    EXPECT_FLOAT_EQ(w.Crime().criminalityValue, 100.0f);
}

// The crime manager comes before the player in the scene, and the character is exchanged afterwards: the
// arrest keeps down the character the player has when it happens.
TEST(CrimeTest, BustedStopsTheGameAndKeepsTheCurrentCharacterDown) {
    auto world = PlayerTests::MakeGameWorld();
    TestSupport::BuildScene(*world, std::string(R"({"objects": [)") + PerceptionTests::PoliceServices() + R"(,
        {"name": "Ground", "layer": 20, "position": [0, -0.5, 0], "scale": [200, 1, 200],
         "components": [{"type": "BoxCollider"}]},
        {"template": "player", "name": "First", "position": [0, 0.05, 0]}]})");
    world->RunSeconds(0.2f, PerceptionTests::Frame);
    auto* crime = world->FindObjectOfType<CrimeManager>();
    ASSERT_NE(crime, nullptr);
    Engine::GameObject* first = world->Find("First");

    // Character selection: a new character replaces the first one.
    TestSupport::BuildScene(*world, R"({"objects": [{"template": "player", "name": "Second", "position": [5, 0.05, 0]}]})");
    Engine::GameObject* second = world->Find("Second");
    App::ServiceLocator::GetPlayerModel()->SetPlayer(second);
    world->Destroy(first);
    world->RunSeconds(0.2f, PerceptionTests::Frame);

    crime->SetBusted(true);
    EXPECT_TRUE(crime->Busted);
    EXPECT_EQ(world->GetTime().TimeScale(), 0.0f);
    EXPECT_TRUE(second->GetComponent<App::Player::RagdollInteractor>()->standUpBlocked);

    crime->SetBusted(false);
    EXPECT_FALSE(crime->Busted);
    EXPECT_FALSE(second->GetComponent<App::Player::RagdollInteractor>()->standUpBlocked);
}
