#pragma once
// Scene service that makes an ammunition pick-up for a gun kind (an armed pedestrian's gun drops as one): a copy
// of the kind's pick-up template loaded with a full magazine and the reserve a pick-up of that gun grants. The
// templates come from the gun catalogue when the factory is created.
#include "engine/core/Component.h"
#include "game/economy/GunCatalogue.h"
#include "game/weapons/GunLoad.h"

namespace Engine {
class GameObject;
}

namespace App::Weapons {

class CollectableGunLoadFactory : public Engine::Behaviour {
public:
    GunCatalogue::TemplateMap templates;
    GunCatalogue::TemplateMap weaponLauncherTemplates;

    // The new pick-up, where its template puts it; nothing (and one error line) for a kind without a pick-up or
    // a weapon template.
    Engine::GameObject* Create(GunType gunType);

protected:
    void Awake() override;
};

}  // namespace App::Weapons
