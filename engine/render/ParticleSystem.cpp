/*
 * Simulates a pool of particles on the CPU. Play, Simulate and direct calls all emit through Emit,
 * which enforces the cap and calls Spawn for each particle. Simulate first ages and moves the
 * living ones, then emits, so a new particle stays at its spawn point until the next step. Awake
 * must seed the generator before the first Spawn.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace Engine {

void ParticleSystem::Awake() {
    // The particles live in memory: a count from data must not ask for more than a frame can draw.
    if (maxParticles > MaxParticlesLimit) {
        Log::Error("ParticleSystem on '" + GetGameObject().FullPath() + "': maxParticles " +
                   std::to_string(maxParticles) + " is more than " + std::to_string(MaxParticlesLimit) + "; using " +
                   std::to_string(MaxParticlesLimit));
        maxParticles = MaxParticlesLimit;
    }
    // The cast through uint32_t keeps a negative seed from sign-extending. The final OR keeps the
    // state non-zero, because a xorshift generator at zero would return zero forever.
    uint64_t s = seed != 0 ? static_cast<uint64_t>(static_cast<uint32_t>(seed)) : GetGameObject().GetInstanceID();
    s = s * 0x9E3779B97F4A7C15ull;
    rng = static_cast<uint32_t>(s >> 32) | 1u;
}

void ParticleSystem::OnEnable() {
    GetWorld().Slot<RenderScene>().particles.Add(*this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    GetWorld().Slot<RenderScene>().particles.Remove(*this);
    playing = false;
    particles.clear();
}

void ParticleSystem::Play() {
    // Playing again mid-cycle does nothing, so it neither restarts the cycle nor repeats the
    // burst.
    if (playing) return;
    playing = true;
    cycleTime = 0.0f;
    emitCarry = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Clear() { particles.clear(); }

void ParticleSystem::Emit(int count) {
    const int most = std::min(maxParticles, MaxParticlesLimit);
    for (int i = 0; i < count && static_cast<int>(particles.size()) < most; ++i) Spawn();
}

float ParticleSystem::NextRandom() {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    // The top 24 bits fit a float exactly; the largest result is 16777215/16777216, so 1 is never
    // reached.
    return static_cast<float>(rng >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Spawn() {
    const Transform& t = GetTransform();
    // Uniform over the cone's cap: cos of the angle uniform between cos(spread) and 1.
    const float spread = std::clamp(spreadAngle, 0.0f, 180.0f) * Math::Deg2Rad;
    const float cosA = 1.0f - NextRandom() * (1.0f - std::cos(spread));
    const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
    const float around = NextRandom() * 2.0f * Math::Pi;
    const Vec3 local{sinA * std::cos(around), sinA * std::sin(around), cosA};
    const Vec3 dir = t.Rotation() * local;
    // Varies the lifetime by 20% either way: 1.5 s gives 1.2 to 1.8 s. The floor keeps it above
    // zero.
    const float life = std::max(0.01f, startLifetime * (0.8f + 0.4f * NextRandom()));
    particles.push_back({t.Position(), dir * startSpeed, 0.0f, life});
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    const Vec3 g{0.0f, -9.81f * gravity, 0.0f};
    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still aged this
            // step. Order is not kept.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing) return;
    cycleTime += dt;
    // Never more due than the system can hold, so a huge rate neither overflows the count nor piles up.
    emitCarry = std::min(emitCarry + dt * std::max(emissionRate, 0.0f), static_cast<float>(MaxParticlesLimit));
    const int due = static_cast<int>(emitCarry);
    emitCarry -= static_cast<float>(due);
    Emit(due);
    if (duration > 0.0f && cycleTime >= duration) {
        if (looping) {
            // Keeps the overshoot so cycles don't drift: 5.02 s with a duration of 5 continues at
            // 0.02.
            cycleTime = std::fmod(cycleTime, duration);
            Emit(burstCount);
        } else {
            playing = false;
        }
    }
}

void ParticleSystem::Update() { Simulate(GetWorld().GetTime().DeltaTime()); }

std::vector<Ref<ParticleSystem>> ParticleSystem::CollectInChildren(GameObject& root) {
    std::vector<Ref<ParticleSystem>> out;
    for (ParticleSystem* p : root.GetComponentsInChildren<ParticleSystem>(true)) out.emplace_back(p);
    return out;
}

}  // namespace Engine
