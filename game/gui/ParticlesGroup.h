#pragma once
// A group of particle emitters (its own object's and its descendants', inactive ones too) started, stopped and
// cleared as one. `Awaken` tells that the group's object was just enabled and nobody has started or stopped the
// group since: emitters that play on awake are running without anyone having asked for them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace App::Particles {

class ParticlesGroup : public Engine::Behaviour {
public:
    void Play();
    void Stop();
    void Clear();
    bool Awaken() const { return awaken; }
    // Some emitter of the group is emitting.
    bool IsPlaying() const;
    int ParticleCount() const;

    void Awake() override;
    void OnEnable() override;

private:
    void Init();

    std::vector<Engine::Ref<Engine::ParticleSystem>> systems;
    bool initialized = false;
    bool awaken = false;
};

}  // namespace App::Particles
