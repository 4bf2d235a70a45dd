#pragma once
// Which impact effect a hit shows, by what was hit: blood on people and limbs, sparks on vehicles and lamps,
// dust on everything else. Data asset of the form
//   {"type": "ProjectileImpactScheme", "fields": {"concreteImpact": "impact_concrete", "metalImpact": ...}}
#include "engine/data/DataAsset.h"
#include "engine/data/TemplateRef.h"

namespace App::Weapons {

class ProjectileImpactScheme : public Engine::DataAsset {
public:
    Engine::TemplateRef concreteImpact;
    Engine::TemplateRef metalImpact;
    Engine::TemplateRef bloodImpact;
};

}  // namespace App::Weapons
