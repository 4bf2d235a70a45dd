#include "game/ai/FiresMonitor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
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
    // Only wrecks burn so far. A burning vehicle that is not a wreck is to be listed only while its despawner
    // keeps it in the city; that test comes with the spawners' despawner.
    for (Engine::GameObject* vehicle : ServiceLocator::GetTaggedObjects(Tags::Vehicle))
        if (Util::FireManager* fire = vehicle->GetComponent<Util::FireManager>();
            fire && fire->IsInFire() && fire->IsWreck())
            fires.emplace_back(fire);
}

Util::FireManager* FiresMonitor::FindFireWithinDistance(const Engine::Vec3& origin, float maxDistance) const {
    for (const Engine::Ref<Util::FireManager>& ref : fires) {
        Util::FireManager* fire = ref.Get();
        if (fire && Engine::Math::Distance(fire->GetTransform().Position(), origin) <= maxDistance) return fire;
    }
    return nullptr;
}

}  // namespace App::AI
