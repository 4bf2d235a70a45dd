#pragma once
// Sounds made by code, so the game has its noises without recorded assets. Each is deterministic for its seed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioSynth {
public:
    static constexpr int SampleRate = 22050;

    // A one-second seamless loop of a low engine drone (loop it; pitch follows revolutions).
    static std::shared_ptr<AudioClip> EngineHum(uint32_t seed = 1);
    static std::shared_ptr<AudioClip> Shot(uint32_t seed = 2);
    static std::shared_ptr<AudioClip> Explosion(uint32_t seed = 3);
    static std::shared_ptr<AudioClip> Footstep(uint32_t seed = 4);
    // Two seconds of a wailing two-tone siren; loops seamlessly.
    static std::shared_ptr<AudioClip> Siren(uint32_t seed = 5);
    static std::shared_ptr<AudioClip> Scream(uint32_t seed = 6);
    // Breaking glass: a crack and a shower of bright splinters.
    static std::shared_ptr<AudioClip> Glass(uint32_t seed = 7);
    // One second of roaring, crackling flames; loops seamlessly.
    static std::shared_ptr<AudioClip> Fire(uint32_t seed = 8);
    // One second of an electric beam's buzz; loops seamlessly.
    static std::shared_ptr<AudioClip> Laser(uint32_t seed = 9);
    // Half a second of a two-note car horn.
    static std::shared_ptr<AudioClip> Horn(uint32_t seed = 10);
    // A short latch click and thud of a car door.
    static std::shared_ptr<AudioClip> Door(uint32_t seed = 11);
    // Crunching metal of a collision.
    static std::shared_ptr<AudioClip> Crash(uint32_t seed = 12);
    // A tyre squealing on asphalt, one second that loops without a seam.
    static std::shared_ptr<AudioClip> Skid(uint32_t seed = 13);
    // Sixteen seconds of background music: a soft arpeggio over four chords, with a bass; loops seamlessly.
    static std::shared_ptr<AudioClip> Music(uint32_t seed = 14);
    // A bright two-note chime of something picked up.
    static std::shared_ptr<AudioClip> Chime(uint32_t seed = 15);

    // By name ("engine_hum", "shot", "explosion", "footstep", "siren", "scream", "glass", "fire", "laser",
    // "horn", "door", "crash", "skid", "music", "chime");
    // nullptr for another name.
    static std::shared_ptr<AudioClip> ByName(const std::string& name);
    static const std::vector<std::string>& Names();
};

}  // namespace Engine
