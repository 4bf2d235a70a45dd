/*
 * Rebuilds a list of bodies from tagged objects on a timer and answers searches from that list.
 * Since an entry may be some seconds old, Find checks it again before handing out a copy.
 */
#include "game/ai/DeathEnemiesMonitor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"

namespace App::AI {

// The list stays empty for the first 5 s unless Refresh is called directly.
void DeathEnemiesMonitor::Awake() { checkTimer.Run(CheckInterval); }

void DeathEnemiesMonitor::Update() {
    if (!checkTimer.Done()) return;
    checkTimer.Run(CheckInterval);
    Refresh();
}

void DeathEnemiesMonitor::Refresh() {
    deathTargets.clear();
    for (Engine::GameObject* enemy : ServiceLocator::GetTaggedObjects(Tags::Enemy)) {
        // An enemy with a parent is not lying free, so it is passed over.
        if (enemy->GetTransform().Parent()) continue;
        Health* health = enemy->GetComponent<Health>();
        if (health && health->Dead()) deathTargets.emplace_back(health);
    }
    for (Engine::GameObject* skeleton : ServiceLocator::GetTaggedObjects(Tags::Skeleton))
        deathTargets.emplace_back(skeleton);
}

// Returns the first match, not the nearest: with bodies at 40 m and then 10 m in the list and a
// limit of 50, the one at 40 m is returned.
DeathTarget DeathEnemiesMonitor::Find(const Engine::Vec3& origin, float maxDistance, bool healthOnly) const {
    for (const DeathTarget& target : deathTargets) {
        if (healthOnly && !target.HasHealth()) continue;
        if (!target.IsValid()) continue;
        const Engine::Transform* at = target.TargetTransform();
        if (at && Engine::Math::Distance(at->Position(), origin) <= maxDistance) return target;
    }
    return DeathTarget();
}

DeathTarget DeathEnemiesMonitor::FindAnyTarget(const Engine::Vec3& origin, float maxDistance) const {
    return Find(origin, maxDistance, false);
}

DeathTarget DeathEnemiesMonitor::FindHealthTarget(const Engine::Vec3& origin, float maxDistance) const {
    return Find(origin, maxDistance, true);
}

}  // namespace App::AI
