#include "game/ai/FiresMonitor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/spawn/Despawner.h"
#include "game/weapons/FireManager.h"

namespace App::AI {

void FiresMonitor::Awake() { checkTimer.Run(CheckInterval); }

void FiresMonitor::Update() {
    if (!checkTimer.Done()) return;
    checkTimer.Run(CheckInterval);
    Refresh();
}

void FiresMonitor::Refresh() {
    fires.clear();
    // A burning car that is not a wreck yet is listed only while its despawner runs: the one set on fire for the
    // player's fire mission (its despawner held off) is the player's to put out, and a car parked in the scene
    // (no despawner) burns out unattended.
    for (Engine::GameObject* vehicle : ServiceLocator::GetTaggedObjects(Tags::Vehicle)) {
        Util::FireManager* fire = vehicle->GetComponent<Util::FireManager>();
        if (!fire || !fire->IsInFire()) continue;
        const Spawn::Despawner* despawner = fire->IsWreck() ? nullptr : vehicle->GetComponent<Spawn::Despawner>();
        if (fire->IsWreck() || (despawner && despawner->IsEnabled())) fires.emplace_back(fire);
    }
}

Util::FireManager* FiresMonitor::FindFireWithinDistance(const Engine::Vec3& origin, float maxDistance) const {
    for (const Engine::Ref<Util::FireManager>& ref : fires) {
        Util::FireManager* fire = ref.Get();
        if (fire && Engine::Math::Distance(fire->GetTransform().Position(), origin) <= maxDistance) return fire;
    }
    return nullptr;
}

}  // namespace App::AI
