#pragma once
// How the police helicopter ends: its other explosions (the blast and fireball) go off, then its burnt wreck
// (`burnedObject`, an inactive child) is taken off the helicopter and shown where it is, and the helicopter itself
// is destroyed. The wreck lives on in the world on its own.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/IExplosion.h"

namespace App::Vehicles {

class EnemyExplosion : public Engine::Behaviour, public IExplosion {
public:
    Engine::Ref<Engine::GameObject> burnedObject;

    void Explode() override;
    bool Exploded() const { return exploded; }

private:
    bool exploded = false;
};

}  // namespace App::Vehicles
