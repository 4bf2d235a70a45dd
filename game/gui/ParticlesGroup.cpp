/*
 * Collects the particle systems under its object once, on first need, and passes each call on to
 * those that still exist.
 */
#include "game/gui/ParticlesGroup.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace App::Particles {

void ParticlesGroup::Init() {
    // Play, Stop or Clear may come before Awake, so whichever is first collects the list; emitters
    // added later are not picked up.
    if (initialized) return;
    initialized = true;
    systems = Engine::ParticleSystem::CollectInChildren(GetGameObject());
}

void ParticlesGroup::Awake() { Init(); }

void ParticlesGroup::OnEnable() { awaken = true; }

void ParticlesGroup::Play() {
    Init();
    awaken = false;
    for (auto& ref : systems)
        if (Engine::ParticleSystem* s = ref.Get()) s->Play();
}

void ParticlesGroup::Stop() {
    Init();
    awaken = false;
    for (auto& ref : systems)
        if (Engine::ParticleSystem* s = ref.Get()) s->Stop();
}

void ParticlesGroup::Clear() {
    Init();
    // Unlike Play and Stop, this leaves the awaken mark as it was.
    for (auto& ref : systems)
        if (Engine::ParticleSystem* s = ref.Get()) s->Clear();
}

bool ParticlesGroup::IsPlaying() const {
    // Neither query collects the list: before the first Init this gives false, and the count gives
    // 0.
    for (const auto& ref : systems)
        if (const Engine::ParticleSystem* s = ref.Get(); s && s->IsPlaying()) return true;
    return false;
}

int ParticlesGroup::ParticleCount() const {
    int n = 0;
    for (const auto& ref : systems)
        if (const Engine::ParticleSystem* s = ref.Get()) n += s->ParticleCount();
    return n;
}

}  // namespace App::Particles
