#pragma once
// Scene service listing the burning vehicles in the city for the fire brigade, refreshed every CheckInterval
// seconds. The list is a snapshot; the find skips fires that are gone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace App::Util {
class FireManager;
}

namespace App::AI {

class FiresMonitor : public Engine::Behaviour {
public:
    static constexpr float CheckInterval = 4.0f;

    DurationTimer checkTimer;
    std::vector<Engine::Ref<Util::FireManager>> fires;

    // The first listed fire that still exists within maxDistance of origin, or nullptr.
    Util::FireManager* FindFireWithinDistance(const Engine::Vec3& origin, float maxDistance) const;

    // Takes the snapshot now.
    void Refresh();

    void Update() override;

protected:
    void Awake() override;
};

}  // namespace App::AI
