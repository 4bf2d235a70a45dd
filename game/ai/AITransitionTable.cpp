/*
 * Chooses a pedestrian's next module from a snapshot of its situation and keeps no state. Decide
 * tries fleeing, then attacking, and otherwise ends a fight or allows service duty. It proposes a
 * switch only when the module is not already running.
 */
#include "game/ai/AITransitionTable.h"

namespace App::AI {

// Being shot at while unarmed cancels the provoked case, but not an officer's pursuit of a wanted
// player.
bool AITransitionTable::ScannerWanted(const AISituation& s) {
    return (s.temperament == AITemperament::Policeman && s.wanted) ||
           (s.aggressed && s.temperament != AITemperament::Fearful && (s.armed || !s.shotAt));
}

// An officer does not flee, even unarmed; a brave one does so only when shot at without a weapon.
bool AITransitionTable::Flee(const AISituation& s) {
    return s.distance < ReactDistance &&
           ((s.aggressed && s.temperament == AITemperament::Fearful) ||
            (s.shotAt && s.temperament == AITemperament::Brave && !s.armed));
}

bool AITransitionTable::Attack(const AISituation& s) {
    const bool provoked = s.aggressed && (s.temperament == AITemperament::Brave ||
                                          s.temperament == AITemperament::Policeman);
    const bool onDuty = s.temperament == AITemperament::Policeman && s.wanted;
    // Excluding Flee keeps the two answers from both being true.
    return !Flee(s) && s.hasTrack && s.distance < ReactDistance && (provoked || onDuty);
}

AIChoice AITransitionTable::Decide(const AISituation& s) {
    AIChoice choice;
    const bool flee = Flee(s);
    const bool attack = Attack(s);
    choice.trackShootable = attack && s.distance <= ShootableDistance;
    if (flee) {
        if (!s.fleeRunning) choice.switchTo = AIModuleKind::Flee;
        return choice;
    }
    if (attack) {
        // The order matters: shooting from afar comes first, then fighting a seated or near
        // player. The last case covers the distances between, where an unarmed attacker starts a
        // fight anyway.
        if (s.armed && s.distance > ShotMinDistance && !s.playerSeated && !s.shotRunning)
            choice.switchTo = AIModuleKind::Shot;
        else if ((s.playerSeated || s.distance < FightDistance) && !s.fightRunning)
            choice.switchTo = AIModuleKind::Fight;
        else if (!s.shotRunning && !s.fightRunning)
            choice.switchTo = s.armed ? AIModuleKind::Shot : AIModuleKind::Fight;
        return choice;
    }
    // With no reason left to attack, shooting or fighting gives way to walking, unless the street
    // vehicle module is running.
    if ((s.shotRunning || s.fightRunning) && !s.streetVehicleRunning) choice.switchTo = AIModuleKind::FreeWalk;
    else choice.serviceDuty = true;
    return choice;
}

}  // namespace App::AI
