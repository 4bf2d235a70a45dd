#pragma once
// The player's shots fired and hits landed (a hit: a projectile of the player's hurt something with a health;
// a blast counts one hit per entity it hurt), kept per world for the run report.
namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace App::Weapons {

struct ShotTally {
    int shotsFired = 0;
    int hitsLanded = 0;

    static ShotTally& Of(Engine::World& world);
    // Counted only when the shooter is the player.
    static void NoteShot(Engine::World& world, const Engine::GameObject* shooter);
    static void NoteHits(Engine::World& world, const Engine::GameObject* shooter, int hits = 1);
};

}  // namespace App::Weapons
