/*
 * Turns sound data into clips of 16-bit samples, from a WAV file, WAV bytes in memory or mono
 * floats. LoadWav reads the whole file and hands it to ParseWav, which walks the chunks to find
 * the format and the data before converting any sample. A file that can't be opened or parsed is
 * logged and gives a null pointer, so callers must check the result.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace Engine {

// A rate of zero or less becomes 44100, which gives Length a positive divisor; any channel count
// but 2 becomes mono.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name(std::move(name)), sampleRate(sampleRate > 0 ? sampleRate : 44100), channels(channels == 2 ? 2 : 1),
      samples(std::move(samples)) {}

float AudioClip::Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Audio clip '" + path + "' could not be opened.");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseWav(bytes, path);
}

namespace {
// The top byte is widened to unsigned first, since 128 or more shifted by 24 would not fit an int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

std::shared_ptr<AudioClip> AudioClip::ParseWav(const std::vector<uint8_t>& bytes, const std::string& name) {
    auto fail = [&](const std::string& why) {
        Log::Error("Audio clip '" + name + "' is not a usable WAV file: " + why + ".");
        return std::shared_ptr<AudioClip>();
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("no RIFF/WAVE header");
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    // Chunks may come in any order and unknown ones are skipped; if one repeats, the last wins.
    for (size_t pos = 12; pos + 8 <= bytes.size();) {
        const uint8_t* chunk = bytes.data() + pos;
        size_t size = U32(chunk + 4);
        size_t avail = bytes.size() - pos - 8;
        if (size > avail) size = avail;  // a truncated last chunk still plays what is there
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = static_cast<int>(U32(chunk + 12));
            bits = U16(chunk + 22);
            // The tag is at bytes 24 and 25 of the chunk's body, hence the minimum size of 26.
            if (format == 0xFFFE && size >= 26) format = U16(chunk + 32);  // extensible: sub-format tag
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        // Chunks are padded to even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1);
    }
    if (!data) return fail("no data chunk");
    if (channels < 1 || channels > 2) return fail(std::to_string(channels) + " channels");
    if (rate <= 0) return fail("no sample rate");
    std::vector<int16_t> samples;
    if (format == 1 && bits == 16) {
        samples.resize(dataSize / 2);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(U16(data + 2 * i));
    } else if (format == 1 && bits == 8) {
        samples.resize(dataSize);
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        for (size_t i = 0; i < dataSize; ++i) samples[i] = static_cast<int16_t>((static_cast<int>(data[i]) - 128) << 8);
    } else if (format == 3 && bits == 32) {
        samples.resize(dataSize / 4);
        for (size_t i = 0; i < samples.size(); ++i) {
            uint32_t raw = U32(data + 4 * i);
            float f;
            std::memcpy(&f, &raw, 4);
            samples[i] = static_cast<int16_t>(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
        }
    } else {
        return fail("format " + std::to_string(format) + " with " + std::to_string(bits) + " bits");
    }
    // Drops an incomplete last frame: 7 stereo samples become 6.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return std::make_shared<AudioClip>(name, rate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, int sampleRate, const std::vector<float>& mono) {
    std::vector<int16_t> samples(mono.size());
    for (size_t i = 0; i < mono.size(); ++i) {
        // NaN and infinities become silence; clamp alone would let NaN through to the integer
        // conversion.
        float v = std::isfinite(mono[i]) ? std::clamp(mono[i], -1.0f, 1.0f) : 0.0f;
        samples[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
    }
    return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::move(samples));
}

}  // namespace Engine
