#pragma once
// One blast: everything within the radius that the filter lets through is hurt once per entity and pushed once
// per body, however many of its colliders the blast touches. People and vehicles are recognised as entities by
// their tags (a limb counts for its owner, a car's parts for the car); anything else with a health (a barrel, a
// dummy) is one entity per health. Dead people lying as ragdolls get the ragdoll's blast reaction; every dynamic
// body in range gets an impulse away from the centre that falls off linearly to nothing at the radius.
//
// Used by explosive projectiles (rockets, grenades) and by anything else that goes off (a barrel).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/DamageTypes.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace App::Weapons {

struct ExplosionDamage {
    // Health points taken by each entity in range (the same anywhere inside the radius).
    float damage = 20.0f;
    float radius = 20.0f;
    // Impulse at the centre, N·s; lifted by upwardsModifier metres below the centre, as blasts throw upwards.
    float force = 1000.0f;
    float upwardsModifier = 3.0f;
    int damageType = DamageTypes::Shot;
    // Who set it off (the aggressor of the damage), or nothing.
    Engine::Ref<Engine::GameObject> aggressor;
    // Objects carrying one of these tags are left alone.
    std::vector<std::string> ignoreTags;
    // What goes off (a rocket, a barrel): never hurt or pushed by its own blast.
    Engine::Ref<Engine::GameObject> source;

    struct Outcome {
        int entitiesHurt = 0;
        int bodiesPushed = 0;
    };

    Outcome Explode(Engine::World& world, const Engine::Vec3& centre) const;
};

}  // namespace App::Weapons
