#pragma once
// A gun's sound for animation events: Fire plays fireClip once on the audio source.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/weapons/GunType.h"

namespace Engine {
class AudioSource;
}

namespace App::Weapons {

class Gun : public Engine::Behaviour {
public:
    GunType gunType = GunType::Unknown;
    std::string fireClip;
    Engine::Ref<Engine::AudioSource> audioSource;

    void Fire();
};

}  // namespace App::Weapons
