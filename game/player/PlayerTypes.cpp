/*
 * Fills the shared type registry with the player's components and data types. Each entry gives a
 * C++ type its string name and its base, then lists the fields and methods that can be reached by
 * name. The strings are separate from the C++ identifiers: renaming a member does not rename its
 * key, and whatever refers to the key relies on it staying as it is.
 */
#include "game/player/PlayerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/player/CharacterControl.h"
#include "game/player/CollectableArmorFactory.h"
#include "game/player/CollectableMoney.h"
#include "game/player/CollectableMoneyFactory.h"
#include "game/player/GunIKMappingsAsset.h"
#include "game/player/HealBoxFactory.h"
#include "game/player/ItemsCollector.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/PlayerExplosion.h"
#include "game/player/PlayerLoader.h"
#include "game/player/PlayerMonitor.h"

namespace App::Player {

// Members are bound through member pointers, so a wrong member fails to compile, whereas a
// misspelt string compiles and merely registers a different key.
void RegisterPlayerTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // The one entry here based on DataAsset: it describes data, not a component of the character.
    r.Register<GunIKMappingsAsset>("GunIKMappingsAsset")
        .Base<Engine::DataAsset>()
        .Field("mappings", &GunIKMappingsAsset::mappings);
    r.Register<PlayerAnimatorHandler>("PlayerAnimatorHandler")
        .Base<Engine::Behaviour>()
        .Method("ResetStates", &PlayerAnimatorHandler::ResetStates);
    // The m_ prefix is part of the key, so it has to be kept on both sides. The groundRaycastMask
    // set here is also what PlayerReport probes the ground with.
    r.Register<CharacterControl>("CharacterControl")
        .Base<Engine::Behaviour>()
        .Field("optimizedForAI", &CharacterControl::optimizedForAI)
        .Field("groundRaycastMask", &CharacterControl::groundRaycastMask)
        .Field("maxAirborneMoveForce", &CharacterControl::maxAirborneMoveForce)
        .Field("m_MovingTurnSpeed", &CharacterControl::m_MovingTurnSpeed)
        .Field("m_StationaryTurnSpeed", &CharacterControl::m_StationaryTurnSpeed)
        .Field("m_JumpPower", &CharacterControl::m_JumpPower)
        .Field("m_GravityMultiplier", &CharacterControl::m_GravityMultiplier)
        .Field("m_RunCycleLegOffset", &CharacterControl::m_RunCycleLegOffset)
        .Field("m_MoveSpeedMultiplier", &CharacterControl::m_MoveSpeedMultiplier)
        .Field("m_AnimSpeedMultiplier", &CharacterControl::m_AnimSpeedMultiplier)
        .Field("m_GroundCheckDistance", &CharacterControl::m_GroundCheckDistance)
        .Field("m_StepInterval", &CharacterControl::m_StepInterval)
        .Field("footsSoundActive", &CharacterControl::footsSoundActive)
        .Field("m_FootstepSounds", &CharacterControl::m_FootstepSounds);
    // Lists no fields, because Awake looks the four drivers up on the character itself.
    r.Register<PlayerMonitor>("PlayerMonitor").Base<Engine::Behaviour>();
    // The two looks are supplied through these fields; with neither set, Explode and ResetStates
    // change nothing.
    r.Register<PlayerExplosion>("PlayerExplosion")
        .Base<Engine::Behaviour>()
        .Field("notBurnedGO", &PlayerExplosion::notBurnedGO)
        .Field("burnedGO", &PlayerExplosion::burnedGO)
        .Method("Explode", &PlayerExplosion::Explode)
        .Method("ResetStates", &PlayerExplosion::ResetStates);
    r.Register<PlayerLoader>("PlayerLoader").Base<Engine::Behaviour>();
    // Names Collectable as its base, where the other components here name Behaviour directly.
    r.Register<CollectableMoney>("CollectableMoney").Base<Collectable>().Field("value", &CollectableMoney::value);
    // Only the audio sources are listed; the collected totals that PlayerReport reads have no key
    // here.
    r.Register<ItemsCollector>("ItemsCollector")
        .Base<Engine::Behaviour>()
        .Field("moneyAudioSource", &ItemsCollector::moneyAudioSource)
        .Field("healAudioSource", &ItemsCollector::healAudioSource)
        .Field("collectArmorAudioSource", &ItemsCollector::collectArmorAudioSource);
    // This factory and the two below use the same key, pickUpTemplate, but each binds it to its
    // own class's member.
    r.Register<CollectableMoneyFactory>("CollectableMoneyFactory")
        .Base<Engine::Behaviour>()
        .Field("pickUpTemplate", &CollectableMoneyFactory::pickUpTemplate);
    r.Register<HealBoxFactory>("HealBoxFactory")
        .Base<Engine::Behaviour>()
        .Field("pickUpTemplate", &HealBoxFactory::pickUpTemplate);
    r.Register<CollectableArmorFactory>("CollectableArmorFactory")
        .Base<Engine::Behaviour>()
        .Field("pickUpTemplate", &CollectableArmorFactory::pickUpTemplate);
}

}  // namespace App::Player
