/*
 * Keeps the play state of one emitter and mirrors it to backend voices. Play and PlayOneShot start
 * a voice and register the source with the AudioSystem, whose Advance call each frame moves the
 * positions, ends what has run its length and pushes fresh parameters. A voice of 0 means nothing
 * to update or stop on the backend, yet the timing runs on regardless.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

AudioSystem* AudioSource::System() const { return &GetWorld().GetOrAddSystem<AudioSystem>(); }

void AudioSource::Awake() {
    // A clip assigned before Awake wins over the id.
    if (!clipId.empty() && !clip) clip = System()->GetClip(clipId);
    System()->Track(*this);
}

void AudioSource::OnEnable() {
    // Needs the clip resolved in Awake; without one it stays silent, whereas Play would log a
    // warning.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { StopAll(); }
void AudioSource::OnDestroy() { StopAll(); }

VoiceParams AudioSource::Params(float masterVolume, float scale) const {
    VoiceParams p;
    // A NaN or infinite volume becomes silence instead of reaching the backend.
    float v = std::isfinite(volume) ? Math::Clamp01(volume) : 0.0f;
    p.gain = v * scale * (ignoreListenerVolume ? 1.0f : masterVolume);
    p.pitch = pitch;
    p.spatial = spatial;
    p.position = GetTransform().Position();
    p.minDistance = minDistance;
    p.maxDistance = maxDistance;
    return p;
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("AudioSource on '" + Name() + "' has no clip to play.");
        return;
    }
    AudioSystem* audio = System();
    // A restart must release the old voice first, since its number is overwritten below.
    if (voice) audio->Backend().Stop(voice);
    playing = true;
    startPending = true;  // the frame of the call does not count towards the length
    position = 0.0f;
    voice = audio->Backend().Start(clip, loop, Params(audio->MasterVolume(), 1.0f));
    audio->Track(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!shot) {
        Log::Warning("AudioSource on '" + Name() + "' was asked to play a missing clip once.");
        return;
    }
    AudioSystem* audio = System();
    OneShot o;
    o.clip = std::move(shot);
    o.scale = volumeScale;
    o.position = -1.0f;  // see startPending
    o.voice = audio->Backend().Start(o.clip, false, Params(audio->MasterVolume(), volumeScale));
    oneShots.push_back(std::move(o));
    audio->Track(*this);
}

void AudioSource::PlayOneShot(const std::string& id, float volumeScale) { PlayOneShot(System()->GetClip(id), volumeScale); }

void AudioSource::Stop() {
    if (voice) System()->Backend().Stop(voice);
    voice = 0;
    playing = false;
    startPending = false;
    position = 0.0f;
}

void AudioSource::StopAll() {
    Stop();
    AudioSystem* audio = System();
    for (auto& o : oneShots)
        if (o.voice) audio->Backend().Stop(o.voice);
    oneShots.clear();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // Setting the current clip again does not interrupt it.
    if (value == clip) return;
    Stop();
    clip = std::move(value);
}

void AudioSource::SetClip(const std::string& id) {
    clipId = id;
    SetClip(id.empty() ? nullptr : System()->GetClip(id));
}

void AudioSource::SetVolume(float value) { volume = value; }

void AudioSource::Advance(float realDelta, float masterVolume) {
    IAudioBackend& backend = System()->Backend();
    // A zero, negative or non-finite pitch holds the position still.
    const float rate = std::isfinite(pitch) && pitch > 0.0f ? pitch : 0.0f;
    if (playing) {
        if (startPending) startPending = false;
        else position += realDelta * rate;
        const float length = clip ? clip->Length() : 0.0f;
        if (loop && length > 0.0f) {
            // Keeps the overshoot: at length 2, position 2.3 becomes 0.3.
            position = std::fmod(position, length);
        } else if (position >= length) {
            // Stop also zeroes the voice, so the update below is skipped.
            Stop();
        }
        if (voice) backend.Update(voice, Params(masterVolume, 1.0f));
    }
    for (auto& o : oneShots) {
        if (o.position < 0.0f) o.position = 0.0f;
        else o.position += realDelta * rate;
        if (o.position >= o.clip->Length()) {
            if (o.voice) backend.Stop(o.voice);
            // Marks the shot for removal after the loop; 0 would not do, as a shot without a voice
            // still has to run its time.
            o.voice = -1;
        } else if (o.voice) {
            backend.Update(o.voice, Params(masterVolume, o.scale));
        }
    }
    std::erase_if(oneShots, [](const OneShot& o) { return o.voice < 0; });
}

}  // namespace Engine
