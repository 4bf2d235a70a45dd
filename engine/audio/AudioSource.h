#pragma once
// A sound emitter on an object: one main clip (Play/Stop, loop, pitch, volume) plus any number of one-shots.
// Positioned at the object's transform unless `spatial` is off. Disabling the source stops it.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource : public Behaviour {
public:
    // Designer fields.
    std::string clipId;            // "clip": resolved through the audio system at creation
    bool playOnAwake = false;
    bool loop = false;
    float pitch = 1.0f;
    float volume = 1.0f;
    bool ignoreListenerVolume = false;  // the master volume does not apply (the music)
    bool spatial = true;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void PlayOneShot(const std::string& clipId, float volumeScale = 1.0f);
    void Stop();
    // True while the main clip plays (by its length over time; a looping clip until stopped).
    bool IsPlaying() const { return playing; }
    // True while the main clip or any one-shot plays.
    bool IsAnythingPlaying() const { return playing || !oneShots.empty(); }
    // Seconds into the main clip.
    float PlaybackTime() const { return position; }

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<AudioClip> value);  // stops the old clip
    void SetClip(const std::string& id);
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    // Driven by the audio system once per frame.
    void Advance(float realDelta, float masterVolume);
    void StopAll();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float scale = 1.0f;
        float position = 0.0f;
        int voice = 0;
    };
    VoiceParams Params(float masterVolume, float scale) const;
    class AudioSystem* System() const;

    std::shared_ptr<AudioClip> clip;
    bool playing = false;
    bool startPending = false;
    float position = 0.0f;
    int voice = 0;
    std::vector<OneShot> oneShots;
};

}  // namespace Engine
