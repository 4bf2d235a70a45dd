#pragma once
// The character's look once it is destroyed. Destroy logic calls it every frame while health is zero, so it is
// idempotent. notBurnedGO is the holder of the body's look alone: the skeleton, its limbs, the armour and the
// rope's anchors stay as they are, and ResetStates (respawn, reuse) brings the normal look back.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IExplosion.h"
#include "game/spawn/IResetable.h"

namespace App::Player {

class PlayerExplosion : public Engine::Behaviour, public IExplosion, public Spawn::IResetable {
public:
    Engine::Ref<Engine::GameObject> notBurnedGO;
    Engine::Ref<Engine::GameObject> burnedGO;

    void Explode() override;
    void ResetStates() override;
};

}  // namespace App::Player
