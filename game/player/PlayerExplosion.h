#pragma once
// The character's look once it is destroyed. Destroy logic calls it every frame while health is zero, so it is
// idempotent.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IExplosion.h"

namespace App::Player {

class PlayerExplosion : public Engine::Behaviour, public IExplosion {
public:
    Engine::Ref<Engine::GameObject> notBurnedGO;
    Engine::Ref<Engine::GameObject> burnedGO;

    void Explode() override;
};

}  // namespace App::Player
