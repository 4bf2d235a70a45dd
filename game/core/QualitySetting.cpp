/*
 * Reads the stored quality on each call and brings it into range, so callers can use the result as
 * an index from 0 to 2 without checking. The store itself is not corrected, and the bad value is
 * clamped again next time.
 */
#include "game/core/QualitySetting.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameStore.h"

namespace App {

namespace {
struct QualityWarning {
    bool logged = false;
};
}  // namespace

int QualitySetting::Get() {
    Engine::KeyValueStore* store = GameStore::Get();
    const int stored = store ? store->GetInt(Key, Low) : Low;
    // A stored 7 becomes 2 and a stored -1 becomes 0; the difference from the stored value marks
    // it as bad.
    const int quality = std::clamp(stored, Low, High);
    if (quality != stored)
        if (Engine::World* world = Engine::World::Current()) {
            QualityWarning& warning = world->Slot<QualityWarning>();
            if (!warning.logged) {
                warning.logged = true;
                Engine::Log::Error("Stored Quality " + std::to_string(stored) + " is not 0, 1 or 2; " +
                                   std::to_string(quality) + " is used.");
            }
        }
    return quality;
}

}  // namespace App
