/*
 * Adds up water time and, once there is enough, puts out the vehicle's fire if there is one,
 * otherwise the wreck's.
 */
#include "game/weapons/FireManager.h"

#include "engine/core/GameObject.h"
#include "game/vehicles/damage/VehicleExplosion.h"

namespace App::Util {

void FireManager::Awake() { vehicleExplosion.Reset(GetComponent<Vehicles::VehicleExplosion>()); }

bool FireManager::IsInFire() const {
    if (Vehicles::VehicleExplosion* vehicle = vehicleExplosion.Get()) return vehicle->IsInFire();
    const Engine::GameObject* fire = wreckFire.Get();
    return fire && fire->ActiveSelf();
}

void FireManager::Update() {
    if (!IsInFire()) currentExtinguishDuration = -1.0f;
}

bool FireManager::CoolDown(float deltaTime) {
    // A negative value means no water yet. Hits of 0.5 s give 0.5, 1.0 and 1.5, and the fourth
    // reaches 2.0 and returns true.
    currentExtinguishDuration = currentExtinguishDuration < 0.0f ? deltaTime : currentExtinguishDuration + deltaTime;
    if (currentExtinguishDuration < MinimalEstinguishTime) return false;
    currentExtinguishDuration = -1.0f;
    if (Vehicles::VehicleExplosion* vehicle = vehicleExplosion.Get()) vehicle->CoolDownFire();
    else if (Engine::GameObject* fire = wreckFire.Get()) fire->SetActive(false);
    return true;
}

}  // namespace App::Util
