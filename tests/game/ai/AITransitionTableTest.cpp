// The arbiter's choice between flight and attack, case by case, as a pedestrian lives it: who it is, what was
// done to it, how far the player is, whether it sees the player, and what it is doing already.
#include <gtest/gtest.h>

#include <string>

#include "game/ai/AITransitionTable.h"

namespace {

using App::AI::AIChoice;
using App::AI::AIModuleKind;
using App::AI::AISituation;
using App::AI::AITemperament;
using App::AI::AITransitionTable;

constexpr AITemperament Brave = AITemperament::Brave;
constexpr AITemperament Fearful = AITemperament::Fearful;
constexpr AITemperament Policeman = AITemperament::Policeman;

struct Case {
    const char* name;
    AISituation situation;
    AIModuleKind switchTo;
    bool serviceDuty;
    bool trackShootable;
    bool scanner;
};

AISituation S(AITemperament t, float distance) {
    AISituation s;
    s.temperament = t;
    s.distance = distance;
    return s;
}
AISituation Punched(AITemperament t, float distance, bool sees = true) {
    AISituation s = S(t, distance);
    s.aggressed = true;
    s.hasTrack = sees;
    return s;
}
AISituation Shot(AITemperament t, float distance, bool armed, bool sees = true) {
    AISituation s = Punched(t, distance, sees);
    s.shotAt = true;
    s.armed = armed;
    return s;
}
template <class F>
AISituation With(AISituation s, F change) {
    change(s);
    return s;
}

class TransitionTable : public testing::TestWithParam<Case> {};

TEST_P(TransitionTable, ChoosesTheModuleAndAsksTheScannerWhatItNeeds) {
    const Case& c = GetParam();
    const AIChoice choice = AITransitionTable::Decide(c.situation);
    EXPECT_EQ(choice.switchTo, c.switchTo) << AIModuleKindName(choice.switchTo);
    EXPECT_EQ(choice.serviceDuty, c.serviceDuty);
    EXPECT_EQ(choice.trackShootable, c.trackShootable);
    EXPECT_EQ(AITransitionTable::ScannerWanted(c.situation), c.scanner);
}

const auto& Flee = AIModuleKind::Flee;
const auto& Fight = AIModuleKind::Fight;
const auto& ShotM = AIModuleKind::Shot;
const auto& Walk = AIModuleKind::FreeWalk;
const auto& Keep = AIModuleKind::None;

INSTANTIATE_TEST_SUITE_P(
    , TransitionTable,
    testing::Values(
        // A fearful civilian punched within 90 m runs; at 95 m it does nothing (and has no reason to look).
        Case{"fearfulPunchedNearFlees", Punched(Fearful, 10), Flee, false, false, false},
        Case{"fearfulPunchedFarIgnores", Punched(Fearful, 95), Keep, true, false, false},
        Case{"fleeingKeepsFleeing", With(Punched(Fearful, 10), [](auto& s) { s.fleeRunning = true; }), Keep, false, false, false},
        // A brave unarmed civilian shot at runs; punched, it fights back once it has seen the player, and waits
        // (looking) until then.
        Case{"braveUnarmedShotAtFlees", Shot(Brave, 20, false), Flee, false, false, false},
        Case{"bravePunchedFights", Punched(Brave, 5), Fight, false, true, true},
        Case{"bravePunchedUnseenWaits", Punched(Brave, 5, false), Keep, true, false, true},
        Case{"bravePunchedBeyondReachIgnores", Punched(Brave, 90), Keep, true, false, true},
        // An armed one shot at stands and shoots from 10 m; at 20 m it shoots too but the scanner has no
        // shootability to test yet; in reach of the fists it fights.
        Case{"armedShotAtShoots", Shot(Brave, 10, true), ShotM, false, true, true},
        Case{"armedShotAtFarShoots", Shot(Brave, 20, true), ShotM, false, false, true},
        Case{"armedCloseFights", Shot(Brave, 1.2f, true), Fight, false, true, true},
        Case{"armedAtArmsLengthKeepsShooting", With(Shot(Brave, 2, true), [](auto& s) { s.shotRunning = true; }), Keep, false, true, true},
        Case{"armedFighterTakesTheGunAgain", With(Shot(Brave, 4, true), [](auto& s) { s.fightRunning = true; }), ShotM, false, true, true},
        // The player gets into a car: the gunman walks over to pull the player out.
        Case{"armedShooterPullsSeatedPlayerOut",
             With(Shot(Brave, 10, true), [](auto& s) { s.shotRunning = true; s.playerSeated = true; }), Fight, false, true, true},
        Case{"armedFighterStaysAtTheCar",
             With(Shot(Brave, 10, true), [](auto& s) { s.fightRunning = true; s.playerSeated = true; }), Keep, false, true, true},
        // An officer goes after a wanted player unprovoked, and ignores one who is not wanted.
        Case{"officerAttacksWantedOnSight",
             With(S(Policeman, 30), [](auto& s) { s.wanted = true; s.hasTrack = true; s.armed = true; }), ShotM, false, false, true},
        Case{"officerUnarmedFightsWanted",
             With(S(Policeman, 10), [](auto& s) { s.wanted = true; s.hasTrack = true; }), Fight, false, true, true},
        Case{"officerIgnoresInnocent", With(S(Policeman, 10), [](auto& s) { s.hasTrack = true; s.armed = true; }), Keep, true, false, false},
        Case{"officerPunchedFightsBack", With(Punched(Policeman, 1), [](auto& s) { s.armed = true; }), Fight, false, true, true},
        // A fearful one never looks for the player, however wanted, and a fight ends in wandering once the
        // reasons are gone (but not while riding a street vehicle).
        Case{"fearfulShotNeverScans", Shot(Fearful, 10, true), Flee, false, false, false},
        Case{"fightOverWanders", With(S(Brave, 10), [](auto& s) { s.fightRunning = true; }), Walk, false, false, false},
        Case{"shotOverWanders", With(S(Brave, 10), [](auto& s) { s.shotRunning = true; }), Walk, false, false, false},
        Case{"riderKeepsRiding",
             With(S(Brave, 10), [](auto& s) { s.fightRunning = true; s.streetVehicleRunning = true; }), Keep, true, false, false},
        Case{"nothingGoingOnIsDuty", S(Brave, 10), Keep, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The limits as the table reads them: 90 m is out of reach, 15 m is still in range to test for shots.
TEST(TransitionTableLimits, ReachAndShootingRangeAreInclusiveWhereTheyShouldBe) {
    EXPECT_FALSE(AITransitionTable::Flee(Punched(Fearful, 90)));
    EXPECT_TRUE(AITransitionTable::Flee(Punched(Fearful, 89.9f)));
    EXPECT_TRUE(AITransitionTable::Decide(Shot(Brave, 15, true)).trackShootable);
    EXPECT_FALSE(AITransitionTable::Decide(Shot(Brave, 15.1f, true)).trackShootable);
}

}  // namespace
