/*
 * Counts the pedestrians in the world once by kind and once by running module, and returns the
 * totals as JSON. Build creates the counters at zero first, then raises them in a single pass,
 * with KindOf choosing the kind.
 */
#include "game/ai/PopulationReport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ai/AITransitions.h"
#include "game/ai/AggressionTracker.h"
#include "game/ai/ShotAIModule.h"
#include "game/core/Health.h"

namespace App::AI {

// The first match wins, so the order is the priority: a policeman with a gun counts as police, and
// an armed gang member as gang.
std::string PopulationReport::KindOf(const AITransitions& pedestrian) {
    if (pedestrian.temperament == AITemperament::Policeman) return "police";
    if (pedestrian.rescuerAIModule) return "paramedic";
    if (const AggressionTracker* tracker = pedestrian.aggressionTracker.Get(); tracker && tracker->Ganster) return "gang";
    if (const ShotAIModule* shot = pedestrian.shotAIModule.Get(); shot && shot->gunType != GunType::Unknown)
        return "armed";
    return pedestrian.civil ? "civilian" : "other";
}

nlohmann::json PopulationReport::Build(Engine::World& world) {
    nlohmann::json byKind = nlohmann::json::object();
    // Kinds nobody belongs to still appear as 0. The list must hold every string KindOf returns: a
    // missing key would yield null, and get<int>() throws on null.
    for (const char* kind : {"police", "paramedic", "gang", "armed", "civilian", "other"}) byKind[kind] = 0;
    nlohmann::json byModule = nlohmann::json::object();
    // Relies on the module kinds being numbered without gaps from None to Police; one placed after
    // Police would have no counter.
    for (int k = static_cast<int>(AIModuleKind::None); k <= static_cast<int>(AIModuleKind::Police); ++k)
        byModule[AIModuleKindName(static_cast<AIModuleKind>(k))] = 0;
    int count = 0, dead = 0;
    for (AITransitions* pedestrian : world.FindObjectsOfType<AITransitions>()) {
        ++count;
        const std::string kind = KindOf(*pedestrian);
        byKind[kind] = byKind[kind].get<int>() + 1;
        const char* module = AIModuleKindName(pedestrian->RunningModule());
        byModule[module] = byModule[module].get<int>() + 1;
        // The dead are also included in both breakdowns, so this number must not be added to them.
        if (Health* h = pedestrian->health.Get(); h && h->Dead()) ++dead;
    }
    return {{"pedestrians", count}, {"byKind", byKind}, {"byModule", byModule}, {"dead", dead}};
}

}  // namespace App::AI
