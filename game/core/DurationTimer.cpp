/*
 * Stores start and end times on the chosen clock and answers by comparing them with the present; a
 * negative end means stopped. Without a current world the time reads 0.
 */
#include "game/core/DurationTimer.h"

#include "engine/core/World.h"

namespace App {

namespace {
float FrameNow() {
    Engine::World* world = Engine::World::Current();
    return world ? world->GetTime().FrameTime() : 0.0f;
}
}  // namespace

float DurationTimer::Now() const {
    Engine::World* world = Engine::World::Current();
    if (!world) return 0.0f;
    return useFixedTime ? world->GetTime().FixedTime() : world->GetTime().FrameTime();
}

void DurationTimer::Run(float newDuration) {
    startedAt = Now();
    duration = newDuration;
    doneAt = startedAt + newDuration;
}

bool DurationTimer::Done() const { return Running() && Now() >= doneAt; }

// At exactly doneAt the timer is done and no longer in progress; a stopped timer is neither.
bool DurationTimer::InProgress() const { return Running() && Now() < doneAt; }

float DurationTimer::GetProgress() const {
    if (!Running()) return 0.0f;
    float now = Now();
    if (now > doneAt) return 1.0f;
    // A zero-length run is complete the moment it starts.
    if (duration <= 0.0f) return 1.0f;
    // Started at 10 for 4 seconds, a reading at 11 gives 0.25.
    return (now - startedAt) / duration;
}

void DurationTimer::FakeDone(float fakeDuration) {
    float now = FrameNow();
    duration = fakeDuration;
    startedAt = now - fakeDuration;
    doneAt = now;
}

}  // namespace App
