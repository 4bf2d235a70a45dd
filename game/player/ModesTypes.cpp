/*
 * Enters four behaviour types in the type registry, with the fields and methods that can be
 * reached by name. It runs as one function and each type is registered on its own, independent of
 * the others.
 */
#include "game/player/ModesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/gui/PlayerDamageDebugKey.h"
#include "game/player/CharacterModesHandler.h"
#include "game/player/RagdollHelper.h"
#include "game/player/RagdollInteractor.h"

namespace App::Player {

void RegisterModesTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // The strings are separate from the C++ names: renaming a member leaves its registered name as
    // it was, and data that uses the name depends on that string.
    r.Register<CharacterModesHandler>("CharacterModesHandler")
        .Base<Engine::Behaviour>()
        .Method("TryStopAll", &CharacterModesHandler::TryStopAll);
    r.Register<RagdollHelper>("RagdollHelper")
        .Base<Engine::Behaviour>()
        .Field("ragdollToMecanimBlendTime", &RagdollHelper::ragdollToMecanimBlendTime)
        .Field("hipsForwardDirection", &RagdollHelper::hipsForwardDirection)
        .Method("ResetStates", &RagdollHelper::ResetStates);
    r.Register<RagdollInteractor>("RagdollInteractor")
        .Base<Engine::Behaviour>()
        .Field("deathSoundClips", &RagdollInteractor::deathSoundClips)
        .Field("standUpBlocked", &RagdollInteractor::standUpBlocked)
        .Method("ResetStates", &RagdollInteractor::ResetStates);
    // This type lives in the GUI namespace, but its registered name carries no namespace.
    r.Register<GUI::PlayerDamageDebugKey>("PlayerDamageDebugKey")
        .Base<Engine::Behaviour>()
        .Field("damageKey", &GUI::PlayerDamageDebugKey::damageKey)
        .Field("reviveKey", &GUI::PlayerDamageDebugKey::reviveKey)
        .Field("damage", &GUI::PlayerDamageDebugKey::damage);
}

}  // namespace App::Player
