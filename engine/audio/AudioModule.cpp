/*
 * Connects audio to the engine in two steps: one makes the source and listener types known to the
 * type registry by name, the other gives a world its AudioSystem and, unless headless, tries to
 * open a real device.
 */
#include "engine/EngineModule.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"

namespace Engine {

void RegisterAudioTypes() {
    auto& r = TypeRegistry::Instance();
    // The "clip" field binds to the id string, not the loaded clip; AudioSource::Awake turns one
    // into the other.
    r.Register<AudioSource>("AudioSource")
        .Base<Behaviour>()
        .Field("clip", &AudioSource::clipId)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("loop", &AudioSource::loop)
        .Field("pitch", &AudioSource::pitch)
        .Field("volume", &AudioSource::volume)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .Field("spatial", &AudioSource::spatial)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
    r.Register<AudioListener>("AudioListener").Base<Behaviour>();
}

void InstallAudio(World& world, const EngineOptions& options) {
    AudioSystem& audio = world.GetOrAddSystem<AudioSystem>();
    if (!options.headless) audio.OpenDevice();
}

}  // namespace Engine
