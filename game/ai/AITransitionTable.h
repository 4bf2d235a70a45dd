#pragma once
// The arbiter's choice between fleeing, fighting and shooting, as a pure function of what the pedestrian knows
// this frame; the arbiter gathers the facts and carries the choice out. (Being dead, down, on a vehicle or on
// fire is decided before this table.)
#include "game/ai/AIModuleKind.h"
#include "game/ai/AITemperament.h"

namespace App::AI {

struct AISituation {
    AITemperament temperament = AITemperament::Brave;
    bool aggressed = false;  // attacked within the last AggressionMemory seconds
    bool shotAt = false;     // shot at or lasered within the last AggressionMemory seconds
    bool armed = false;
    bool wanted = false;     // at least one star
    float distance = 0.0f;   // to the player, metres
    bool hasTrack = false;   // the scanner knows where the player is
    bool playerSeated = false;  // the player is in or on a vehicle
    bool fleeRunning = false;
    bool fightRunning = false;
    bool shotRunning = false;
    bool streetVehicleRunning = false;
};

struct AIChoice {
    // The module to switch to; None keeps whatever runs.
    AIModuleKind switchTo = AIModuleKind::None;
    // Neither flight nor attack, and no fight to leave: the officer's or paramedic's duty may take over.
    bool serviceDuty = false;
    // The scanner should test whether the player can be shot from here.
    bool trackShootable = false;
};

class AITransitionTable {
public:
    static constexpr float AggressionMemory = 30.0f;
    static constexpr float ReactDistance = 90.0f;
    static constexpr float ShootableDistance = 15.0f;
    // Closer than this a gunman fights by hand; an armed fighter takes the gun again beyond ShotMinDistance.
    static constexpr float FightDistance = 1.5f;
    static constexpr float ShotMinDistance = 3.5f;

    // The scanner runs for an officer while the player is wanted, and for anyone attacked who would fight back.
    static bool ScannerWanted(const AISituation& s);
    static bool Flee(const AISituation& s);
    static bool Attack(const AISituation& s);
    static AIChoice Decide(const AISituation& s);
};

}  // namespace App::AI
