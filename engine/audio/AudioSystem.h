#pragma once
// Plays the sources of a world on a sound device (OpenAL, or the silent null device headless or when no device
// opens). Whether a source is playing is decided here from the clip's length and the pitch over unscaled time,
// the same on every device, so game logic that waits for a sound to end is deterministic.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace Engine {

class AudioSource;
class World;

class AudioSystem final : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    // Opens the real device (once); stays on the null device when that fails.
    void OpenDevice();
    // Replaces the device (tests, or a device picked by the application).
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    IAudioBackend& Backend() { return *backend; }
    bool IsNullDevice() const { return backend->IsNull(); }

    // The listener's master volume (0..1) applied to every source that does not ignore it.
    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume);

    // Clips by id: a registered clip, a synthesised one ("shot", "engine_hum", ...; also "synth:shot"), or a WAV
    // file (the id as a path, or assets/sounds/<id>.wav). Unknown ids log once and give nullptr.
    std::shared_ptr<AudioClip> GetClip(const std::string& id);
    void RegisterClip(const std::string& id, std::shared_ptr<AudioClip> clip);

    int Priority() const override { return 50; }
    void OnLateFrame(World& world) override;
    void OnSceneUnloading(World& world) override;

    // Used by AudioSource.
    void Track(AudioSource& source);

private:
    std::unique_ptr<IAudioBackend> backend;
    bool deviceTried = false;
    float masterVolume = 1.0f;
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    std::vector<Ref<AudioSource>> sources;
    Ref<AudioListener> cachedListener;
    int nextListenerSearch = 0;
};

}  // namespace Engine
