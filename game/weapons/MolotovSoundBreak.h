#pragma once
// On the molotov's flames: when they appear, one of the breaking-glass sounds, and a moment later the fire.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Weapons {

class MolotovSoundBreak : public Engine::Behaviour {
public:
    static constexpr float FireDelay = 0.3f;

    // Designer data: clip ids.
    std::vector<std::string> impactsGlass;
    std::string Fire;
    Engine::Ref<Engine::AudioSource> audioSource;

    void PlayFire();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace App::Weapons
