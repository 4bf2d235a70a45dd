/*
 * Both helpers forward to the world's AudioSystem: reading without one returns full volume and
 * creates nothing, while setting adds the system.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Engine {

float AudioListener::MasterVolume(World& world) {
    AudioSystem* audio = world.GetSystem<AudioSystem>();
    return audio ? audio->MasterVolume() : 1.0f;
}

void AudioListener::SetMasterVolume(World& world, float volume) {
    world.GetOrAddSystem<AudioSystem>().SetMasterVolume(volume);
}

}  // namespace Engine
