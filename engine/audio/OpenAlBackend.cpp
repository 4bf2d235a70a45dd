/*
 * Plays clips through OpenAL by lending out sources from a pool filled once in Open. Start pairs a
 * free source with the buffer shared by every voice of that clip and returns an id; Update and
 * Stop look the id up and ignore one they don't know. A source returns to the pool through Stop or
 * Collect, so without regular Collect calls finished sounds would hold their sources until Start
 * could only return 0.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/Log.h"

namespace Engine {

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("Audio: no sound device could be opened; sounds are silent.");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        // A device can't be closed while it still has a context, so the context goes first.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Warning("Audio: the sound device has no usable context; sounds are silent.");
        return nullptr;
    }
    std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend());
    backend->device = device;
    backend->context = context;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    for (int i = 0; i < MaxVoices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // A device may grant fewer sources than MaxVoices: if the 33rd request fails, the pool
        // simply holds 32.
        if (alGetError() != AL_NO_ERROR) break;
        backend->freeSources.push_back(source);
    }
    return backend;
}

OpenAlBackend::~OpenAlBackend() {
    // Playing sources join the free list so that one loop deletes them all. Sources go before
    // buffers because OpenAL refuses to delete a buffer still attached to a source, and both need
    // the context that is released last.
    for (auto& [id, voice] : voices) {
        alSourceStop(voice.source);
        freeSources.push_back(voice.source);
    }
    for (unsigned s : freeSources) {
        ALuint source = s;
        alDeleteSources(1, &source);
    }
    for (auto& [clip, buffer] : buffers) {
        ALuint id = buffer.id;
        alDeleteBuffers(1, &id);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(static_cast<ALCdevice*>(device));
}

unsigned OpenAlBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers.find(clip.get());
    // The key is a bare address, which a new clip may reuse once the old one is gone. The expired
    // check keeps that new clip from playing the old one's samples.
    if (it != buffers.end() && !it->second.clip.expired()) return it->second.id;
    ALuint id = 0;
    alGenBuffers(1, &id);
    const auto& samples = clip->Samples();
    // The size is in bytes: 1000 samples of 16 bits give 2000.
    alBufferData(id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        Log::Warning("Audio: clip '" + clip->Name() + "' could not be uploaded.");
        // Nothing is cached on failure, so the next Start of this clip tries the upload again.
        return 0;
    }
    buffers[clip.get()] = Buffer{clip, id};
    return id;
}

void OpenAlBackend::Apply(unsigned source, const VoiceParams& p) {
    alSourcef(source, AL_GAIN, p.gain);
    // OpenAL takes only positive pitches, so zero, negative and NaN values all end up as 0.01.
    alSourcef(source, AL_PITCH, p.pitch > 0.01f ? p.pitch : 0.01f);
    // A sound that isn't spatial is placed relative to the listener at distance zero, so it
    // neither fades nor pans as the listener moves.
    alSourcei(source, AL_SOURCE_RELATIVE, p.spatial ? AL_FALSE : AL_TRUE);
    if (p.spatial) {
        // Our +z is forward; OpenAL looks down -z, so z is mirrored for positions and listener orientation alike.
        alSource3f(source, AL_POSITION, p.position.x, p.position.y, -p.position.z);
        alSourcef(source, AL_REFERENCE_DISTANCE, p.minDistance);
        alSourcef(source, AL_MAX_DISTANCE, p.maxDistance);
    } else {
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
}

int OpenAlBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, const VoiceParams& params) {
    if (!clip || clip->Samples().empty() || freeSources.empty()) return 0;
    // The buffer is settled before a source leaves the pool, so a failed upload costs no source.
    unsigned buffer = BufferFor(clip);
    if (!buffer) return 0;
    unsigned source = freeSources.back();
    freeSources.pop_back();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    Apply(source, params);
    alSourcePlay(source);
    // Ids count up from 1, which leaves 0 free to mean that no voice started.
    int id = nextVoice++;
    voices[id] = Voice{source, clip.get()};
    return id;
}

void OpenAlBackend::Update(int voice, const VoiceParams& params) {
    auto it = voices.find(voice);
    if (it != voices.end()) Apply(it->second.source, params);
}

void OpenAlBackend::Stop(int voice) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    alSourceStop(it->second.source);
    // Detaching lets Collect delete the buffer later; the source must be stopped first, as a
    // playing one can't change its buffer.
    alSourcei(it->second.source, AL_BUFFER, 0);
    freeSources.push_back(it->second.source);
    voices.erase(it);
}

void OpenAlBackend::SetListener(const Vec3& position, const Vec3& forward, const Vec3& up) {
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlBackend::Collect() {
    for (auto it = voices.begin(); it != voices.end();) {
        // Preset so that a failed query counts as finished and the source is reclaimed.
        ALint state = AL_STOPPED;
        alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            alSourcei(it->second.source, AL_BUFFER, 0);
            freeSources.push_back(it->second.source);
            it = voices.erase(it);
        } else {
            ++it;
        }
    }
    // Runs after the voices are reclaimed, so a buffer whose last voice has just ended can go in
    // the same call.
    for (auto it = buffers.begin(); it != buffers.end();) {
        bool used = false;
        for (auto& [id, voice] : voices) used = used || voice.clip == it->first;
        // An idle clip that is still owned keeps its buffer for the next Start, and a dropped clip
        // keeps it until its last voice ends.
        if (it->second.clip.expired() && !used) {
            ALuint id = it->second.id;
            alDeleteBuffers(1, &id);
            it = buffers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
