/*
 * Forwards each stay contact to the listeners of TriggerStayed, if there are any.
 */
#include "game/core/TriggerStaySensor.h"

#include "engine/physics/Collider.h"

namespace App {

void TriggerStaySensor::OnTriggerStay(Engine::Collider& other) {
    if (!TriggerStayed.Empty()) TriggerStayed.Invoke(other);
}

}  // namespace App
