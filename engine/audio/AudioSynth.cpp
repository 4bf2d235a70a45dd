/*
 * Builds each sound sample by sample from sine waves, filtered noise and decaying envelopes, then
 * hands the float buffer to AudioClip::FromFloats. The noise generator and filter values are local
 * to each call, so nothing is shared between sounds and the same seed repeats the same samples.
 * That also means the number and order of noise draws per sample are part of the sound: adding or
 * moving one changes everything after it. ByName maps the names listed by Names to these functions
 * with their default seeds.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float TwoPi = 6.28318530718f;

// Small deterministic noise source; std:: distributions differ between library versions.
struct Noise {
    uint32_t state;
    // A xorshift state of 0 would stay 0 for good; the added constant keeps seed 0 away from that,
    // and the odd multiplier gives different seeds different states.
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The low 24 bits fit a float exactly and map to -1 up to just below 1: 0 gives -1,
        // 0x800000 gives 0.
        return static_cast<float>(state & 0xFFFFFF) / static_cast<float>(0x800000) - 1.0f;
    }
};

// The length is cut to whole samples: 0.25 s gives 5512, not 5512.5.
std::vector<float> Buffer(float seconds) { return std::vector<float>(static_cast<size_t>(seconds * AudioSynth::SampleRate)); }
float T(size_t i) { return static_cast<float>(i) / AudioSynth::SampleRate; }
}  // namespace

std::shared_ptr<AudioClip> AudioSynth::EngineHum(uint32_t seed) {
    auto s = Buffer(1.0f);
    Noise noise(seed);
    float rumble = 0.0f;
    // Whole numbers of cycles per second, so the loop has no seam.
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        // One-pole low-pass: each sample moves 2% of the way to new noise, leaving only a slow
        // rumble. A larger factor lets more of the high end through, as in the sounds below.
        rumble += (noise.Next() - rumble) * 0.02f;
        s[i] = 0.35f * std::sin(TwoPi * 55.0f * t) + 0.2f * std::sin(TwoPi * 110.0f * t) +
               0.1f * std::sin(TwoPi * 165.0f * t) + 0.25f * rumble;
    }
    return AudioClip::FromFloats("engine_hum", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Shot(uint32_t seed) {
    auto s = Buffer(0.25f);
    Noise noise(seed);
    float low = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        // Falls to about 6% after 0.1 s and under 0.1% at the end, so the cut at 0.25 s is not
        // heard.
        float env = std::exp(-t * 28.0f);
        low += (noise.Next() - low) * 0.3f;
        // The second draw is unfiltered noise for the crack; the 90 Hz sine adds a thump that dies
        // faster than the noise.
        s[i] = env * (0.7f * low + 0.3f * noise.Next()) + 0.4f * std::exp(-t * 40.0f) * std::sin(TwoPi * 90.0f * t);
    }
    return AudioClip::FromFloats("shot", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Explosion(uint32_t seed) {
    auto s = Buffer(1.6f);
    Noise noise(seed);
    float low = 0.0f, lower = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        // Ramps up over the first 10 ms to avoid a click, then decays to under 1% by 1.6 s.
        float env = (t < 0.01f ? t / 0.01f : 1.0f) * std::exp(-t * 3.0f);
        low += (noise.Next() - low) * 0.08f;
        // A second low-pass fed by the first leaves the deepest part, which is much quieter and so
        // gets the larger gain below.
        lower += (low - lower) * 0.05f;
        s[i] = env * (1.2f * low + 2.0f * lower) + 0.5f * std::exp(-t * 6.0f) * std::sin(TwoPi * 38.0f * t);
    }
    return AudioClip::FromFloats("explosion", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Footstep(uint32_t seed) {
    auto s = Buffer(0.12f);
    Noise noise(seed);
    float low = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        low += (noise.Next() - low) * 0.15f;
        // One envelope covers both the scuff and the 120 Hz thud, down to about 0.5% at 0.12 s.
        s[i] = std::exp(-t * 45.0f) * (0.8f * low + 0.3f * std::sin(TwoPi * 120.0f * t));
    }
    return AudioClip::FromFloats("footstep", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Siren(uint32_t seed) {
    (void)seed;
    auto s = Buffer(2.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        // One rise and fall per second between 650 and 1300 Hz; the phase is integrated so the sweep is smooth.
        float f = 975.0f - 325.0f * std::cos(TwoPi * t);
        phase += TwoPi * f / SampleRate;
        // Keeps the phase small so float precision holds over the whole clip. One subtraction is
        // enough, as a step is at most about 0.37 rad at 1300 Hz, and the doubled phase below
        // shifts by two full turns, so it does not jump. The average of 975 Hz gives 1950 whole
        // cycles in two seconds, which closes the loop.
        if (phase > TwoPi) phase -= TwoPi;
        s[i] = 0.45f * std::sin(phase) + 0.15f * std::sin(2.0f * phase);
    }
    return AudioClip::FromFloats("siren", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Scream(uint32_t seed) {
    auto s = Buffer(0.9f);
    Noise noise(seed);
    float phase = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        // A 6 Hz vibrato that reaches its full 250 Hz depth after a third of a second, around a
        // pitch sliding from 700 down to 520 Hz. As the frequency changes all the time, the phase
        // is summed up rather than computed from t.
        float f = 700.0f + 250.0f * std::sin(TwoPi * 6.0f * t) * std::min(1.0f, t * 3.0f) - 200.0f * t;
        phase += TwoPi * f / SampleRate;
        if (phase > TwoPi) phase -= TwoPi;
        // Rises over 50 ms, holds until 0.5 s, then fades: at 0.7 s it is about 0.3.
        float env = std::min(1.0f, t * 20.0f) * std::exp(-std::max(0.0f, t - 0.5f) * 6.0f);
        float voice = std::sin(phase) + 0.5f * std::sin(2.0f * phase) + 0.25f * std::sin(3.0f * phase);
        s[i] = env * (0.35f * voice + 0.08f * noise.Next());
    }
    return AudioClip::FromFloats("scream", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Glass(uint32_t seed) {
    auto s = Buffer(0.7f);
    Noise noise(seed);
    float prev = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        // High-passed noise for the shards, a few ringing partials for the glass itself.
        float n = noise.Next();
        // The difference of neighbouring samples cancels slow movement and keeps fast changes; it
        // can reach nearly twice the noise's own range, hence the modest gain below.
        float bright = n - prev;
        prev = n;
        float ring = std::sin(TwoPi * 2300.0f * t) + 0.6f * std::sin(TwoPi * 3700.0f * t) + 0.4f * std::sin(TwoPi * 5100.0f * t);
        // The ringing decays faster than the splinter noise, so the noise is what remains at the
        // end.
        s[i] = std::exp(-t * 9.0f) * 0.45f * bright + std::exp(-t * 14.0f) * 0.12f * ring;
    }
    return AudioClip::FromFloats("glass", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Fire(uint32_t seed) {
    auto s = Buffer(1.0f);
    Noise noise(seed);
    float low = 0.0f, crackle = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        low += (noise.Next() - low) * 0.04f;
        // Now and then a sharp pop of burning wood.
        float pop = noise.Next();
        // Noise spans a range of 2, so about 0.075% of draws pass, some 16 pops a second. A new
        // pop sets the level instead of adding to it, so pops close together cannot build up.
        if (pop > 0.9985f) crackle = 0.8f;
        // Halves the pop about every 138 samples, roughly 6 ms.
        crackle *= 0.995f;
        // The roar swells at whole-number rates, so the loop has no seam.
        float swell = 0.75f + 0.25f * std::sin(TwoPi * 3.0f * t);
        s[i] = swell * 0.9f * low + crackle * noise.Next();
    }
    return AudioClip::FromFloats("fire", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Laser(uint32_t seed) {
    auto s = Buffer(1.0f);
    Noise noise(seed);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        // The 7 Hz term sways the phase of the upper tone by 0.3 rad. All rates are whole numbers
        // of cycles per second, so the tones meet at the loop point.
        float buzz = std::sin(TwoPi * 220.0f * t) + 0.5f * std::sin(TwoPi * 440.0f * t + 0.3f * std::sin(TwoPi * 7.0f * t));
        s[i] = 0.22f * buzz + 0.04f * noise.Next();
    }
    return AudioClip::FromFloats("laser", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Horn(uint32_t seed) {
    auto s = Buffer(0.5f);
    Noise noise(seed);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        // Rises over about 17 ms and falls to 0 during the last 25 ms, so the held notes neither
        // start nor end with a click.
        float env = std::min(1.0f, t * 60.0f) * std::min(1.0f, (0.5f - t) * 40.0f);
        // Two reedy notes a third apart, like a pair of horns.
        float a = std::sin(TwoPi * 415.0f * t), b = std::sin(TwoPi * 523.0f * t);
        // The sign of each sine is a square wave at the same pitch, whose odd harmonics give the
        // rasp.
        float reed = (a > 0.0f ? 1.0f : -1.0f) * 0.15f + (b > 0.0f ? 1.0f : -1.0f) * 0.12f;
        s[i] = env * (reed + 0.25f * a + 0.2f * b + 0.02f * noise.Next());
    }
    return AudioClip::FromFloats("horn", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Door(uint32_t seed) {
    auto s = Buffer(0.35f);
    Noise noise(seed);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        // Noise is drawn here only during the first 20 ms, while the click fades to 0; later
        // samples take one draw each instead of two.
        float click = t < 0.02f ? noise.Next() * (1.0f - t / 0.02f) : 0.0f;
        // With t inside the bracket as well, the heard pitch is 90 - 160t: it drops from 90 Hz to
        // 34 Hz at 0.35 s.
        float thud = std::sin(TwoPi * (90.0f - 80.0f * t) * t) * std::exp(-t * 14.0f);
        s[i] = 0.5f * click + 0.6f * thud + 0.08f * noise.Next() * std::exp(-t * 25.0f);
    }
    return AudioClip::FromFloats("door", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Crash(uint32_t seed) {
    auto s = Buffer(0.8f);
    Noise noise(seed);
    float low = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        low += (noise.Next() - low) * 0.1f;
        // The noise swells between nothing and full strength 37 times a second, which makes it
        // clatter.
        float rattle = noise.Next() * (0.5f + 0.5f * std::sin(TwoPi * 37.0f * t));
        s[i] = std::exp(-t * 5.0f) * (0.5f * rattle + 0.9f * low) + 0.4f * std::sin(TwoPi * 60.0f * t) * std::exp(-t * 9.0f);
    }
    return AudioClip::FromFloats("crash", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Skid(uint32_t seed) {
    auto s = Buffer(1.0f);
    Noise noise(seed);
    float band = 0.0f, lower = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = T(i);
        // A squeal that wavers around 1 kHz over rasping noise; whole cycles per second, so the loop has no seam.
        float squeal = std::sin(TwoPi * 1040.0f * t + 1.5f * std::sin(TwoPi * 7.0f * t));
        float n = noise.Next();
        band += (n - band) * 0.35f;
        // Subtracting this slower low-pass from the first leaves a middle band of noise, without
        // hiss or rumble.
        lower += (band - lower) * 0.2f;
        // Multiplying the 2080 Hz sine by the squeal yields tones near 1040 and 3120 Hz that waver
        // along with it.
        s[i] = 0.22f * squeal + 0.12f * std::sin(TwoPi * 2080.0f * t) * squeal + 0.3f * (band - lower);
    }
    return AudioClip::FromFloats("skid", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Music(uint32_t seed) {
    // C, G, A minor, F: two seconds a chord, each bar an eighth-note arpeggio of the chord's three notes and the
    // octave, twice. Every note ends inside its own step, so the loop has no seam.
    static constexpr float Chords[4][3] = {{261.63f, 329.63f, 392.00f},
                                          {196.00f, 246.94f, 293.66f},
                                          {220.00f, 261.63f, 329.63f},
                                          {174.61f, 220.00f, 261.63f}};
    static constexpr int Pattern[8] = {0, 1, 2, 3, 2, 1, 0, 2};
    constexpr float ChordSeconds = 2.0f;
    constexpr float StepSeconds = ChordSeconds / 8.0f;
    // Eight bars make 16 s, so the four chords run through twice.
    auto s = Buffer(ChordSeconds * 8.0f);
    Noise noise(seed);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = T(i);
        // At t = 5.3 s: bar 2 is A minor, 1.3 s into it is step 5, 0.05 s into the step, and the
        // pattern picks note 1, 261.63 Hz.
        const int bar = static_cast<int>(t / ChordSeconds);
        const float* chord = Chords[bar % 4];
        const float inBar = t - static_cast<float>(bar) * ChordSeconds;
        // The cap keeps a rounded-up quotient at the end of a bar from reading past the pattern.
        const int step = std::min(7, static_cast<int>(inBar / StepSeconds));
        const float inStep = inBar - static_cast<float>(step) * StepSeconds;
        const int pick = Pattern[step];
        // Index 3 is not in the chord table; it stands for the root an octave up.
        const float note = pick == 3 ? chord[0] * 2.0f : chord[pick];
        const float attack = std::min(1.0f, inStep / 0.01f);
        // Reaches 0 as the step ends. The sines run on the clip's time, not the note's, so their
        // phase jumps when the note changes; silence on both sides hides it.
        const float release = std::min(1.0f, (StepSeconds - inStep) / 0.02f);
        const float env = attack * release * std::exp(-inStep * 6.0f);
        const float lead = std::sin(TwoPi * note * t) + 0.3f * std::sin(TwoPi * note * 2.0f * t);
        // The bass holds for the whole bar and fades at its edges, for the same reason at chord
        // changes.
        const float bassEnv = std::min(1.0f, inBar / 0.02f) * std::min(1.0f, (ChordSeconds - inBar) / 0.05f);
        const float bass = std::sin(TwoPi * chord[0] * 0.5f * t);
        s[i] = 0.22f * env * lead + 0.18f * bassEnv * bass + 0.004f * noise.Next();
    }
    return AudioClip::FromFloats("music", SampleRate, s);
}

std::shared_ptr<AudioClip> AudioSynth::Chime(uint32_t seed) {
    (void)seed;
    auto s = Buffer(0.35f);
    // A fifth up after 80 ms, each note a bell-like partial pair dying away.
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = T(i);
        // The second note has its own clock, so its sines start from 0 and its decay from full
        // strength; before 80 ms the value is negative and the note is left out.
        const float second = t - 0.08f;
        float v = 0.5f * std::exp(-t * 14.0f) * (std::sin(TwoPi * 1320.0f * t) + 0.3f * std::sin(TwoPi * 2640.0f * t));
        if (second > 0.0f)
            v += 0.5f * std::exp(-second * 10.0f) *
                 (std::sin(TwoPi * 1980.0f * second) + 0.3f * std::sin(TwoPi * 3960.0f * second));
        s[i] = v;
    }
    return AudioClip::FromFloats("chime", SampleRate, s);
}

// Built on first use and kept for the life of the program, so the reference stays valid. Keep the
// spellings in step with ByName.
const std::vector<std::string>& AudioSynth::Names() {
    static const std::vector<std::string> names = {"engine_hum", "shot", "explosion", "footstep", "siren",
                                                   "scream",     "glass", "fire",     "laser",    "horn",
                                                   "door",       "crash", "skid",     "music",    "chime"};
    return names;
}

// Generates a new clip on every call; AudioSystem::GetClip keeps the result. The nullptr for other
// names is what sends that lookup on to files.
std::shared_ptr<AudioClip> AudioSynth::ByName(const std::string& name) {
    if (name == "engine_hum") return EngineHum();
    if (name == "shot") return Shot();
    if (name == "explosion") return Explosion();
    if (name == "footstep") return Footstep();
    if (name == "siren") return Siren();
    if (name == "scream") return Scream();
    if (name == "glass") return Glass();
    if (name == "fire") return Fire();
    if (name == "laser") return Laser();
    if (name == "horn") return Horn();
    if (name == "door") return Door();
    if (name == "crash") return Crash();
    if (name == "skid") return Skid();
    if (name == "music") return Music();
    if (name == "chime") return Chime();
    return nullptr;
}

}  // namespace Engine
