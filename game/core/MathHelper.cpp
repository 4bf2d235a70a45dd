/*
 * Draws a random number against the chance for one step: 30 hits a minute and 0.02 seconds give
 * 0.01.
 */
#include "game/core/MathHelper.h"

#include "engine/core/World.h"

namespace App {

bool MathHelper::HitProbabilityPerMinute(float hitPerMinute, float deltaTime) {
    Engine::World* world = Engine::World::Current();
    if (!world) return false;
    return world->GetRandom().Value() <= hitPerMinute / 60.0f * deltaTime;
}

}  // namespace App
