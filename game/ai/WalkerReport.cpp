/*
 * Sums up the world's walkers as JSON: how many there are, how many are enabled and in which
 * state, with the player's own walker described separately.
 */
#include "game/ai/WalkerReport.h"

#include "engine/core/World.h"
#include "game/ai/NavmeshWalker.h"

namespace App::AI {

nlohmann::json WalkerReport::Build(Engine::World& world) {
    // Each state starts at zero, so a state nobody is in still appears in the report, and the
    // increment below finds a number to read.
    nlohmann::json byState = nlohmann::json::object();
    for (NavmeshWalkerState s : {NavmeshWalkerState::Stay, NavmeshWalkerState::RandomWalk,
                                 NavmeshWalkerState::FollowTarget, NavmeshWalkerState::Flee})
        byState[NavmeshWalkerStateName(s)] = 0;
    int count = 0, enabled = 0, offMesh = 0, far = 0;
    // Stays null when no walker is the player's.
    nlohmann::json player = nullptr;
    for (NavmeshWalker* walker : world.FindObjectsOfType<NavmeshWalker>()) {
        ++count;
        if (walker->isPlayer) {
            player = {{"enabled", walker->IsEnabled()},
                      {"state", NavmeshWalkerStateName(walker->State())},
                      {"mode", NavmeshWalkerModeName(walker->Mode())},
                      {"speed", NavmeshWalkerSpeedName(walker->Speed())}};
            // The player's walker is in count but in none of the other totals, so count can exceed
            // walking even with every walker enabled.
            continue;
        }
        if (!walker->IsEnabled()) continue;
        ++enabled;
        byState[NavmeshWalkerStateName(walker->State())] = byState[NavmeshWalkerStateName(walker->State())].get<int>() + 1;
        if (walker->Mode() == NavmeshWalkerMode::Free) ++offMesh;
        if (walker->omezeni > 1) ++far;
    }
    return {{"count", count}, {"walking", enabled}, {"byState", byState}, {"offMesh", offMesh}, {"far", far},
            {"player", player}};
}

}  // namespace App::AI
