#pragma once
// A point emitter of camera-facing soft discs (smoke, sparks, fire, blood). Particles live in world space;
// new ones leave the object's position inside a cone around its +z. Simulation runs in Update whether or not
// anything draws, from its own seeded generator, so runs are repeatable and the game's random sequence is left
// alone. Stop ends emission and lets the living particles finish; Clear removes them at once.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
};

class ParticleSystem : public Behaviour {
public:
    // Designer fields.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1.5f;
    float startSpeed = 2.0f;
    float startSize = 0.4f;
    float endSize = 1.2f;
    Vec4 startColor{1.0f, 1.0f, 1.0f, 0.8f};
    Vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float emissionRate = 20.0f;  // per second while playing
    int burstCount = 0;          // at the start of each cycle
    float gravity = 0.0f;        // multiple of standard gravity; negative rises
    float spreadAngle = 20.0f;   // half-angle of the emission cone, degrees
    int maxParticles = 300;      // at most MaxParticlesLimit; more is logged once and capped
    int seed = 0;                // 0: derived from the object

    static constexpr int MaxParticlesLimit = 10000;

    void Play();
    void Stop();
    void Clear();
    bool IsPlaying() const { return playing; }
    // Playing, or stopped with particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Advances by dt seconds (Update does this with the frame time).
    void Simulate(float dt);

    // Every emitter of a subtree (the root included), inactive ones too, in hierarchy order.
    static std::vector<Ref<ParticleSystem>> CollectInChildren(GameObject& root);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int renderListSlot = -1;

private:
    float NextRandom();  // [0, 1)
    void Spawn();

    std::vector<Particle> particles;
    bool playing = false;
    float cycleTime = 0.0f;
    float emitCarry = 0.0f;
    uint32_t rng = 1;
};

}  // namespace Engine
