/*
 * Plays one random glass sound when enabled and schedules the fire sound after FireDelay.
 */
#include "game/weapons/MolotovSoundBreak.h"

#include "engine/core/World.h"

namespace App::Weapons {

void MolotovSoundBreak::Awake() {
    if (!audioSource) audioSource.Reset(GetComponent<Engine::AudioSource>());
}

void MolotovSoundBreak::OnEnable() {
    Engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    if (!impactsGlass.empty()) {
        // The upper bound is exclusive: three clips give 0, 1 or 2. An empty list never gets here.
        const int pick = GetWorld().GetRandom().Range(0, static_cast<int>(impactsGlass.size()));
        source->PlayOneShot(impactsGlass[static_cast<size_t>(pick)], 1.0f);
    }
    Invoke("PlayFire", FireDelay);
}

void MolotovSoundBreak::PlayFire() {
    if (Engine::AudioSource* source = audioSource.Get(); source && !Fire.empty()) source->PlayOneShot(Fire);
}

}  // namespace App::Weapons
