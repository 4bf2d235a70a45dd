#pragma once
// A sound held in memory as 16-bit mono or stereo samples. Clips are shared (std::shared_ptr) between the sources
// that play them; the audio backend uploads each one once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    const std::vector<int16_t>& Samples() const { return samples; }
    size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    // Seconds at pitch 1.
    float Length() const;

    // PCM WAV (8, 16 or 32-bit float, mono or stereo); nullptr and one log line when the file is missing or unsupported.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    // Same from bytes in memory; `name` is used in the log line.
    static std::shared_ptr<AudioClip> ParseWav(const std::vector<uint8_t>& bytes, const std::string& name);
    // Mono clip from samples in -1..1 (clipped).
    static std::shared_ptr<AudioClip> FromFloats(std::string name, int sampleRate, const std::vector<float>& mono);

private:
    std::string name;
    int sampleRate;
    int channels;
    std::vector<int16_t> samples;
};

}  // namespace Engine
