#include "game/weapons/FireManager.h"

#include "engine/core/GameObject.h"

namespace App::Util {

bool FireManager::IsInFire() const {
    const Engine::GameObject* fire = wreckFire.Get();
    return fire && fire->ActiveSelf();
}

void FireManager::Update() {
    if (!IsInFire()) currentExtinguishDuration = -1.0f;
}

bool FireManager::CoolDown(float deltaTime) {
    currentExtinguishDuration = currentExtinguishDuration < 0.0f ? deltaTime : currentExtinguishDuration + deltaTime;
    if (currentExtinguishDuration < MinimalEstinguishTime) return false;
    currentExtinguishDuration = -1.0f;
    if (Engine::GameObject* fire = wreckFire.Get()) fire->SetActive(false);
    return true;
}

}  // namespace App::Util
