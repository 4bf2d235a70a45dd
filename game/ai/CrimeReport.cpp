/*
 * Gathers the crime section of the run report by searching the world for the crime manager,
 * scanners and aggression trackers at the moment of the call, changing none of them.
 */
#include "game/ai/CrimeReport.h"

#include "engine/core/World.h"
#include "game/ai/AIScanner.h"
#include "game/ai/AggressionTracker.h"
#include "game/ai/CrimeManager.h"

namespace App::AI {

nlohmann::json CrimeReport::Build(Engine::World& world) {
    nlohmann::json section = nlohmann::json::object();
    // Without a crime manager these three keys are absent, while the keys below are still written.
    if (const CrimeManager* crime = world.FindObjectOfType<CrimeManager>()) {
        section["criminality"] = crime->criminalityValue;
        section["stars"] = crime->StarCount();
        section["busted"] = crime->Busted;
    }
    int scanners = 0, tracking = 0;
    for (const AIScanner* scanner : world.FindObjectsOfType<AIScanner>()) {
        ++scanners;
        tracking += scanner->HasTrackToPlayer ? 1 : 0;
    }
    int aggressed = 0;
    const float now = world.GetTime().FrameTime();
    // The test against 0 keeps out -1, "never": at 10 s the window starts at -20, and -1 would
    // otherwise count as recent.
    for (const AggressionTracker* tracker : world.FindObjectsOfType<AggressionTracker>())
        aggressed += tracker->lastAgressionTime >= 0.0f && now - 30.0f < tracker->lastAgressionTime ? 1 : 0;
    const float noise = AIScanner::LastNoiseTime();
    // A negative time means no noise yet and is written as null.
    section["lastNoiseTime"] = noise < 0.0f ? nlohmann::json(nullptr) : nlohmann::json(noise);
    section["scanners"] = scanners;
    section["trackingPlayer"] = tracking;
    section["aggressedRecently"] = aggressed;
    return section;
}

}  // namespace App::AI
