/*
 * Counts each request by matching its name against the three configured sounds, then plays it on
 * the source.
 */
#include "game/economy/ShopSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace App::Shop {

void ShopSounds::Awake() {
    if (!audioSource) audioSource.Reset(GetComponent<Engine::AudioSource>());
}

void ShopSounds::Play(const std::string& sound) {
    // Counted before the source is looked at, so a request counts even when nothing can be played.
    if (sound == slideSound) ++slides;
    else if (sound == buySound) ++buys;
    else if (sound == NoMoneySound) ++noMoneys;
    if (Engine::AudioSource* source = audioSource.Get(); source && !sound.empty()) source->PlayOneShot(sound);
}

}  // namespace App::Shop
