/*
 * Adds to the world's one tally, but only when there is a shooter and it carries the player's tag,
 * so other characters' fire leaves both counters alone.
 */
#include "game/weapons/ShotTally.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Tags.h"

namespace App::Weapons {

ShotTally& ShotTally::Of(Engine::World& world) { return world.Slot<ShotTally>(); }

void ShotTally::NoteShot(Engine::World& world, const Engine::GameObject* shooter) {
    if (shooter && shooter->CompareTag(Tags::Player)) ++Of(world).shotsFired;
}

void ShotTally::NoteHits(Engine::World& world, const Engine::GameObject* shooter, int hits) {
    // A count of zero or less is dropped, so the total cannot fall.
    if (shooter && shooter->CompareTag(Tags::Player) && hits > 0) Of(world).hitsLanded += hits;
}

}  // namespace App::Weapons
