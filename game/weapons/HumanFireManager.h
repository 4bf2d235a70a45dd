#pragma once
// The burning state of a character (the player or a pedestrian). Flame heats the person; heat cools by 0.2 a
// second, and at full heat the person catches fire: eleven seconds of fire (prolonged by every new ignition),
// 25 burn damage at once and every 2 s after, flames over the body and screams. Heat itself hurts too, two
// points per unit of heat.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "game/core/DurationTimer.h"
#include "game/spawn/IResetable.h"

namespace App {
class Health;
class AudioClipsAsset;
}  // namespace App
namespace App::Particles {
class ParticlesGroup;
class MeshFlames;
}  // namespace App::Particles
namespace App::Player::Clothes {
class ClothesManager;
}

namespace App::Player::SkeletonEffect {

class HumanFireManager : public Engine::Behaviour, public Spawn::IResetable {
public:
    static constexpr float YellDelay = 1.5f;
    static constexpr float HeatDamage = 2.0f;
    static constexpr float FireDuration = 11.0f;
    static constexpr float HitPeriod = 2.0f;
    static constexpr float HitDamage = 25.0f;
    static constexpr float CoolingSpeed = 0.2f;
    // Screams stop once this share of the fire has passed.
    static constexpr float YellingShare = 0.8f;
    static constexpr const char* SectionName = "fire";

    // Designer data.
    Engine::AssetRef<AudioClipsAsset> yellClips;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Particles::MeshFlames> rendererUpdater;
    Engine::Ref<Engine::GameObject> mesh;
    Engine::Ref<Engine::GameObject> mesh2;
    Engine::Ref<Particles::ParticlesGroup> particlesGroup;

    void Heat(float amount, Engine::GameObject* agressor);
    void StartFire(Engine::GameObject* agressor);
    void StopFire();
    bool IsBurning() const { return stopTimer.InProgress(); }
    float GetHeat() const { return heat; }
    void ResetStates() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    // After the character model may have been swapped: a hidden first mesh gives way to the second.
    void UseVisibleMesh();

private:
    void Yell();
    void StopEffects();

    Engine::Ref<Clothes::ClothesManager> clothesManager;
    Engine::Ref<Health> health;
    DurationTimer stopTimer;
    DurationTimer hitTimer;
    DurationTimer yellDelayTimer;
    Engine::Ref<Engine::GameObject> agressor;
    bool isPlayer = false;
    float heat = 0.0f;
};

}  // namespace App::Player::SkeletonEffect
