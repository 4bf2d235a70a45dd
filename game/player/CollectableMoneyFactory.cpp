/*
 * Copies the money template and writes the value onto the copy's money component; the result is
 * null when either the copy or that component is absent.
 */
#include "game/player/CollectableMoneyFactory.h"

#include "game/core/ComponentLookupExtensions.h"
#include "game/player/CollectableMoney.h"
#include "game/player/PickUpTemplate.h"

namespace App::Player {

CollectableMoney* CollectableMoneyFactory::Create(int32_t value) {
    Engine::GameObject* copy = PickUpTemplate::Instantiate(*this, pickUpTemplate, problemLogged);
    CollectableMoney* money = copy ? GetComponentSafe<CollectableMoney>(*copy) : nullptr;
    if (money) money->value = value;
    return money;
}

}  // namespace App::Player
