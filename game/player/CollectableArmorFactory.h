#pragma once
// Scene service making armour pick-ups (killed armed pedestrians drop them). A new pick-up stands where its template puts it; the caller moves it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/data/TemplateRef.h"

namespace App::Player {

class CollectableMoney;

class CollectableArmorFactory : public Engine::Behaviour {
public:
    // Designer data.
    Engine::TemplateRef pickUpTemplate;

    // Nothing (and one error line, the first time) without a usable template.
    Engine::GameObject* Create();

private:
    bool problemLogged = false;
};

}  // namespace App::Player
