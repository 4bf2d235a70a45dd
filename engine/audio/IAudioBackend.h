#pragma once
// What the audio system asks of a sound device. Every call returns at once: the device mixes on its own thread.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace Engine {

struct VoiceParams {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool spatial = false;  // positioned in the world, else heard as is
    Vec3 position{0.0f};
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual bool IsNull() const = 0;
    // Starts a voice; 0 when the device has no voice to spare (the sound is then simply not heard).
    virtual int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, const VoiceParams& params) = 0;
    virtual void Update(int voice, const VoiceParams& params) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetListener(const Vec3& position, const Vec3& forward, const Vec3& up) = 0;
    // Once per frame: reclaims finished voices and unused clip buffers.
    virtual void Collect() = 0;
};

}  // namespace Engine
