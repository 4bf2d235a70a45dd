#pragma once
// Base of everything a shot releases that hurts: the hit-scan bullet, the flying projectile and impact effects
// that deal damage themselves (a blast). The launcher hands it the pool, the shooter and the tag filters every
// time it is taken from the pool. Also chooses the impact effect for what was hit.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/TemplateRef.h"

namespace Engine {
class Collider;
struct Collision;
}  // namespace Engine
namespace App {
struct WhoIsResult;
}
namespace App::Spawn {
class SmartPooler;
}

namespace App::Weapons {

class ProjectileImpactScheme;

class DamageBase : public Engine::Behaviour {
public:
    // Shown where the projectile goes off (or hits, without an impact scheme).
    Engine::TemplateRef Effect;
    // The shooter: the aggressor of the damage, never hurt by its own projectile's contact.
    Engine::Ref<Engine::GameObject> Owner;
    // Health points taken per hit.
    int Damage = 20;
    std::vector<std::string> TargetTag{"Enemy"};
    std::vector<std::string> IgnoreTag;
    Engine::Ref<Spawn::SmartPooler> smartPooler;

    // False when the target carries one of IgnoreTag.
    bool DoDamageCheck(const Engine::GameObject& target) const;
    int DamageAmount() const { return Damage; }

    // The effect to show for a hit: `explosionEffect` unchanged without a scheme; with one, blood on people
    // and limbs, metal on vehicles and lamps, concrete on anything else.
    static Engine::TemplateRef ResolveImpactEffect(const Engine::Collider& collider,
                                                   const Engine::TemplateRef& explosionEffect,
                                                   const ProjectileImpactScheme* impactScheme);
    static Engine::TemplateRef ResolveImpactEffect(const Engine::Collision& collision,
                                                   const Engine::TemplateRef& explosionEffect,
                                                   const ProjectileImpactScheme* impactScheme);
    static Engine::TemplateRef ResolveImpactEffectRaw(const WhoIsResult& whoIs,
                                                      const Engine::TemplateRef& explosionEffect,
                                                      const ProjectileImpactScheme* impactScheme);

protected:
    // The pool, fetched from the service locator when none was handed over.
    Spawn::SmartPooler* Pooler();
    // Takes an effect from the pool at a pose; when it deals damage itself it gets the pool, the shooter and
    // this projectile's filters.
    Engine::GameObject* PlaceEffect(const Engine::TemplateRef& effect, const Engine::Vec3& position,
                                    const Engine::Quat& rotation);
};

}  // namespace App::Weapons
