/*
 * Feeds two step-latched monitors from the same contacts: one takes any collider tagged as a
 * handle, the other only the collider on the chosen target's transform, so a single contact can
 * mark both.
 */
#include "game/player/VehicleHandleSensor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace App::Player {

void VehicleHandleSensor::SetTargetHandle(Engine::Transform* handle) {
    targetHandle.Reset(handle);
    targetHandleTrigger.MarkTriggerExit();
}

Engine::Collider* VehicleHandleSensor::GetTrigger() const {
    return dynamic_cast<Engine::Collider*>(handleTrigger.GetTrigger());
}

Engine::Collider* VehicleHandleSensor::GetTargetTrigger() const {
    return dynamic_cast<Engine::Collider*>(targetHandleTrigger.GetTrigger());
}

void VehicleHandleSensor::FixedUpdate() {
    // Runs before this step's contacts: a handle that is no longer reported is dropped one step later.
    handleTrigger.AdvanceStep();
    targetHandleTrigger.AdvanceStep();
}

void VehicleHandleSensor::OnTriggerStay(Engine::Collider& other) {
    if (other.GetGameObject().CompareTag(Tags::HandleTrigger)) handleTrigger.MarkTrigger(&other);
    // Matched by transform identity, not by tag, so a collider on a child of the target handle
    // does not count.
    if (targetHandle && &other.GetTransform() == targetHandle.Get()) targetHandleTrigger.MarkTrigger(&other);
}

}  // namespace App::Player
