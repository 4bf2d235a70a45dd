/*
 * Owns the sound device, the clip cache and the list of sources to drive. Sources add themselves
 * through Track; once per late frame the system passes the listener's pose to the backend, drops
 * dead references and advances the remaining sources by unscaled time. A null backend stands in
 * whenever there is no real one, so callers can use Backend() without a check.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"

namespace Engine {

AudioSystem::AudioSystem() : backend(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    // Voices die with the device; sources outliving the system are not touched again.
    sources.clear();
}

void AudioSystem::OpenDevice() {
    if (deviceTried) return;
    deviceTried = true;
    // Playing sources are not stopped here, unlike in SetBackend, so call it before any sound
    // starts, as InstallAudio does.
    if (auto al = OpenAlBackend::Open()) backend = std::move(al);
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> value) {
    // Must come before the swap: voice numbers belong to the old backend and mean nothing to the
    // new one.
    for (auto& s : sources)
        if (s) s->StopAll();
    backend = value ? std::move(value) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::SetMasterVolume(float volume) {
    // The finite test comes first because clamp lets NaN through; infinity gives 0 as well, not 1.
    masterVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

// Replaces any earlier entry, including a remembered miss; sources keep the clip they already
// hold.
void AudioSystem::RegisterClip(const std::string& id, std::shared_ptr<AudioClip> clip) { clips[id] = std::move(clip); }

std::shared_ptr<AudioClip> AudioSystem::GetClip(const std::string& id) {
    auto it = clips.find(id);
    if (it != clips.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    // A synthesised name wins over a file with the same id.
    std::string name = id.rfind("synth:", 0) == 0 ? id.substr(6) : id;
    clip = AudioSynth::ByName(name);
    if (!clip) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const std::string root = AssetDatabase::DefaultRoot();
        for (const std::string& path : {id, root + "/" + id, root + "/sounds/" + id + ".wav"}) {
            // The error_code form reports failure without throwing. The first existing file ends
            // the search, even if it fails to load.
            if (fs::is_regular_file(path, ec)) {
                clip = AudioClip::LoadWav(path);
                break;
            }
        }
        if (!clip) Log::Error("Audio clip '" + id + "' was not found.");
    }
    clips[id] = clip;  // a missing id is remembered too, so it is reported once
    return clip;
}

// A source listed twice would advance twice a frame and end its sounds too early.
void AudioSystem::Track(AudioSource& source) {
    for (auto& s : sources)
        if (s.Get() == &source) return;
    sources.emplace_back(&source);
}

void AudioSystem::OnLateFrame(World& world) {
    const float dt = world.GetTime().UnscaledDeltaTime();
    // The scene-wide search is costly with many objects: keep the listener found, and when there is none look
    // again only every half second of frames.
    AudioListener* listener = cachedListener.Get();
    if (listener && !listener->IsActiveAndEnabled()) listener = nullptr;
    if (!listener && world.GetTime().FrameCount() >= nextListenerSearch) {
        listener = world.FindObjectOfType<AudioListener>();
        cachedListener.Reset(listener);
        nextListenerSearch = world.GetTime().FrameCount() + 30;
    }
    if (listener) {
        Transform& t = listener->GetTransform();
        backend->SetListener(t.Position(), t.Forward(), t.Up());
    }
    std::erase_if(sources, [](const Ref<AudioSource>& s) { return !s; });
    // A copy: a source may start another while advancing.
    const auto current = sources;
    // Checked again here, since a source may disappear while another advances.
    for (auto& s : current)
        if (AudioSource* source = s.Get()) source->Advance(dt, masterVolume);
    backend->Collect();
}

void AudioSystem::OnSceneUnloading(World& world) {
    cachedListener.Reset();
    // Lets the next frame search for a listener at once instead of waiting out the interval.
    nextListenerSearch = 0;
}

}  // namespace Engine
