#pragma once
// OpenAL Soft device. Clips are uploaded once into buffers; each playing sound takes a source from a fixed pool.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace Engine {

class OpenAlBackend final : public IAudioBackend {
public:
    // Opens the default device; nullptr (and one log line) when none opens.
    static std::unique_ptr<OpenAlBackend> Open();
    ~OpenAlBackend() override;

    bool IsNull() const override { return false; }
    int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, const VoiceParams& params) override;
    void Update(int voice, const VoiceParams& params) override;
    void Stop(int voice) override;
    void SetListener(const Vec3& position, const Vec3& forward, const Vec3& up) override;
    void Collect() override;

private:
    OpenAlBackend() = default;
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void Apply(unsigned source, const VoiceParams& params);

    static constexpr int MaxVoices = 64;
    void* device = nullptr;   // ALCdevice
    void* context = nullptr;  // ALCcontext
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned id = 0;
    };
    std::map<const AudioClip*, Buffer> buffers;
    struct Voice {
        unsigned source = 0;
        const AudioClip* clip = nullptr;
    };
    std::map<int, Voice> voices;
    std::vector<unsigned> freeSources;
    int nextVoice = 1;
};

}  // namespace Engine
