/*
 * Registers the components behind the character's powers in the same shared registry that
 * RegisterPlayerTypes fills. Fields make their settings and object references reachable by name,
 * and methods do the same for calls. Only FightController and LaserEyesController list methods,
 * because animation events call into those two. Such an event finds its method by the string given
 * here, so a changed string cuts the event off even though the code still compiles.
 */
#include "game/player/PowerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/player/ClimbController.h"
#include "game/player/FightController.h"
#include "game/player/FlyController.h"
#include "game/player/LaserEyesController.h"
#include "game/player/RopeController.h"
#include "game/player/laser.h"

namespace App::Player {

// Keys are spelled exactly like the members, including zdrojZvuku, klipy and vypniPartikly. A
// member can be renamed in C++ as long as its string here is kept.
void RegisterPowerTypes() {
    // Bound by reference, so the entries land in the shared registry and not in a local copy.
    auto& r = Engine::TypeRegistry::Instance();
    // Animation events call the blows by name at the moment of impact.
    r.Register<FightController>("FightController")
        .Base<Engine::Behaviour>()
        .Field("stayFightingDuration", &FightController::stayFightingDuration)
        .Field("punchDamage", &FightController::punchDamage)
        .Field("kickDamage", &FightController::kickDamage)
        .Field("kickPosition", &FightController::kickPosition)
        .Field("zdrojZvuku", &FightController::zdrojZvuku)
        .Field("klipy", &FightController::klipy)
        .Field("attackZoneKickScale", &FightController::attackZoneKickScale)
        .Field("attackZoneNormalScale", &FightController::attackZoneNormalScale)
        .Method("OnPunch", &FightController::OnPunch)
        .Method("OnKick", &FightController::OnKick)
        .Method("OffKick", &FightController::OffKick);
    // Lists no methods: PlayerReport calls Running and TakingOff directly in C++, which needs no
    // entry.
    r.Register<FlyController>("FlyController")
        .Base<Engine::Behaviour>()
        .Field("upForce", &FlyController::upForce)
        .Field("downForce", &FlyController::downForce)
        .Field("horizontalForce", &FlyController::horizontalForce)
        .Field("drag", &FlyController::drag)
        .Field("movingTurnSpeed", &FlyController::movingTurnSpeed)
        .Field("stationaryTurnSpeed", &FlyController::stationaryTurnSpeed)
        .Field("particleSystems", &FlyController::particleSystems)
        .Field("flyAudioSource", &FlyController::flyAudioSource);
    // Each of the two ray objects has its own key, so they are set independently of each other.
    r.Register<ClimbController>("ClimbController")
        .Base<Engine::Behaviour>()
        .Field("moveSpeed", &ClimbController::moveSpeed)
        .Field("maxHitDistance", &ClimbController::maxHitDistance)
        .Field("forwardForce", &ClimbController::forwardForce)
        .Field("topRayObject", &ClimbController::topRayObject)
        .Field("bottomRayObject", &ClimbController::bottomRayObject);
    // The hit that PlayerReport reads is a result of the last shot and has no key here.
    // Registering the type does not put it on a character: PlayerModel and PlayerReport both allow
    // for its absence.
    r.Register<RopeController>("RopeController")
        .Base<Engine::Behaviour>()
        .Field("pullRopeSpeed", &RopeController::pullRopeSpeed)
        .Field("maxTargetDistance", &RopeController::maxTargetDistance)
        .Field("ropeAudioSource", &RopeController::ropeAudioSource)
        .Field("ropeClips", &RopeController::ropeClips)
        .Field("ropeOuterPosition", &RopeController::ropeOuterPosition)
        .Field("headPosition", &RopeController::headPosition)
        .Field("bodyCenter", &RopeController::bodyCenter)
        .Field("rotationSpeed", &RopeController::rotationSpeed);
    // The raised hand's animation events switch the laser's particles.
    r.Register<LaserEyesController>("LaserEyesController")
        .Base<Engine::Behaviour>()
        .Field("laserFiresFromHand", &LaserEyesController::laserFiresFromHand)
        .Field("laser", &LaserEyesController::laser)
        .Field("maxLength", &LaserEyesController::maxLength)
        .Field("partiklyObj", &LaserEyesController::partiklyObj)
        .Method("partikly", &LaserEyesController::partikly)
        .Method("vypniPartikly", &LaserEyesController::vypniPartikly);
    // The same word is also a field key of LaserEyesController; one names a type and the other a
    // member of that controller, so the two entries are separate.
    r.Register<laser>("laser").Base<Engine::Behaviour>();
}

}  // namespace App::Player
