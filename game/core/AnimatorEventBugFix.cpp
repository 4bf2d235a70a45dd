/*
 * Keeps one flag per event index; a caller acts only when SetFiredAndTest returns true, and Clear
 * arms the flags again.
 */
#include "game/core/AnimatorEventBugFix.h"

#include <string>

#include "engine/core/Log.h"

namespace App {

bool AnimatorEventBugFix::SetFiredAndTest(int eventIndex) {
    if (eventIndex < 0 || static_cast<size_t>(eventIndex) >= eventFired.size()) {
        Engine::Log::Error("Animation event index " + std::to_string(eventIndex) + " is out of range (" +
                           std::to_string(eventFired.size()) + " events).");
        return false;
    }
    if (eventFired[eventIndex]) return false;
    eventFired[eventIndex] = true;
    return true;
}

// Assigning the current size keeps the range of valid indices unchanged.
void AnimatorEventBugFix::Clear() { eventFired.assign(eventFired.size(), false); }

}  // namespace App
