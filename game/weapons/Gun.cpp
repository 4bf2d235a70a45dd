/*
 * Plays a gun's firing sound; with no source or clip, Fire does nothing.
 */
#include "game/weapons/Gun.h"

#include "engine/audio/AudioSource.h"

namespace App::Weapons {

void Gun::Fire() {
    Engine::AudioSource* source = audioSource.Get();
    if (!source || fireClip.empty()) return;
    source->SetClip(fireClip);
    source->Play();
}

}  // namespace App::Weapons
