#pragma once
// Scene service listing the dead bodies in the city, refreshed every CheckInterval seconds: dead people lying
// free first, then the skeletons of burned ones. The list is a snapshot; the finds skip what is no longer valid.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/ai/DeathTarget.h"
#include "game/core/DurationTimer.h"

namespace App::AI {

class DeathEnemiesMonitor : public Engine::Behaviour {
public:
    static constexpr float CheckInterval = 5.0f;

    DurationTimer checkTimer;
    std::vector<DeathTarget> deathTargets;

    // The first valid body in list order within maxDistance of origin; the empty record when none.
    DeathTarget FindAnyTarget(const Engine::Vec3& origin, float maxDistance) const;
    // The same among bodies with health (a skeleton cannot be healed).
    DeathTarget FindHealthTarget(const Engine::Vec3& origin, float maxDistance) const;

    // Takes the snapshot now.
    void Refresh();

    void Update() override;

protected:
    void Awake() override;

private:
    DeathTarget Find(const Engine::Vec3& origin, float maxDistance, bool healthOnly) const;
};

}  // namespace App::AI
