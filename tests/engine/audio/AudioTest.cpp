/*
 * Checks audio playback on a world without a sound card, and the reading and making of clips
 * without a world. The fixture builds a listener and three sources, and the tests start sounds,
 * run frames of 0.02 s and ask the sources what is still playing. One test swaps the null device
 * for a backend that records each request, to see the gain and position a device would get. WAV
 * input is put together in memory, so clip tests need no files.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// Records what the system asks of a device.
class RecordingBackend : public IAudioBackend {
public:
    // The latest state of one started sound. Update overwrites params, so a test sees the values
    // of the last frame and not those of the start.
    struct Voice {
        std::string clip;
        bool loop;
        VoiceParams params;
        bool stopped = false;
    };
    // Shared, so the test reads it and the world may outlive the test body.
    std::shared_ptr<std::map<int, Voice>> voices;
    explicit RecordingBackend(std::shared_ptr<std::map<int, Voice>> v) : voices(std::move(v)) {}
    bool IsNull() const override { return false; }
    int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, const VoiceParams& p) override {
        // Ids count up from 1 in the order of starting. This works because Stop only marks an
        // entry and nothing is erased, so the size never shrinks and no id is given twice.
        int id = static_cast<int>(voices->size()) + 1;
        (*voices)[id] = Voice{clip->Name(), loop, p};
        return id;
    }
    // An id that was never started would add an entry here, and the test's check of the number of
    // voices would then fail.
    void Update(int voice, const VoiceParams& p) override { (*voices)[voice].params = p; }
    void Stop(int voice) override { (*voices)[voice].stopped = true; }
    void SetListener(const Vec3&, const Vec3&, const Vec3&) override {}
    void Collect() override {}
};

// Builds a silent PCM WAV file in memory: a 44-byte header, then the samples. The caller can cut
// the result short to get a damaged file.
std::vector<uint8_t> Wav(int rate, int channels, int bits, int frames) {
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) {
        // WAV numbers are stored with the lowest byte first, whatever the byte order of the
        // machine.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    const uint32_t dataSize = static_cast<uint32_t>(frames * channels * bits / 8);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    u32(36 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes per second: 22050 Hz with 2 channels of 16 bits gives 88200. The next field is the
    // size of one frame, here 4 bytes.
    u32(static_cast<uint32_t>(rate * channels * bits / 8));
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(static_cast<uint16_t>(bits));
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(dataSize);
    // 8-bit samples are unsigned with silence in the middle at 128, while 16-bit samples are
    // signed with silence at 0.
    b.resize(b.size() + dataSize, bits == 8 ? 128 : 0);
    return b;
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        TestSupport::BuildScene(*world, R"({"objects": [
            {"name": "Ears", "components": [{"type": "AudioListener"}]},
            {"name": "Gun", "position": [3, 0, 4], "components": [{"type": "AudioSource", "clip": "shot"}]},
            {"name": "Car", "components": [{"type": "AudioSource", "clip": "engine_hum", "loop": true, "playOnAwake": true}]},
            {"name": "Music", "components": [{"type": "AudioSource", "clip": "siren", "spatial": false,
              "ignoreListenerVolume": true, "volume": 0.35}]}]})");
        gun = world->Find("Gun")->GetComponent<AudioSource>();
        car = world->Find("Car")->GetComponent<AudioSource>();
        music = world->Find("Music")->GetComponent<AudioSource>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the three
        // pointers unchecked.
        ASSERT_TRUE(gun && car && music);
    }
    AudioSystem& audio() { return *world->GetSystem<AudioSystem>(); }
    // Runs the world until the source stops and returns the number of frames it took. The limit
    // keeps a sound that never ends from hanging the test.
    int FramesPlaying(AudioSource& s, int maxFrames) {
        int n = 0;
        while (s.IsPlaying() && n < maxFrames) {
            world->RunFrames(1, 0.02f);
            ++n;
        }
        return n;
    }
    std::unique_ptr<World> world;
    AudioSource *gun = nullptr, *car = nullptr, *music = nullptr;
};

}  // namespace

TEST_F(Audio, HeadlessRunsOnTheNullDeviceAndPlayingFollowsTheClipLength) {
    EXPECT_TRUE(audio().IsNullDevice());
    ASSERT_TRUE(gun->Clip());
    EXPECT_NEAR(gun->Clip()->Length(), 0.25f, 1e-3f);
    struct Case {
        float pitch;
        int frames;  // 0.02 s frames until it stops (the frame of Play does not count)
    } cases[] = {{1.0f, 14}, {2.0f, 8}, {0.5f, 26}};
    // The clip lasts 0.25 s. At pitch 1 that is 12.5 frames, so 13, and one more for the frame of
    // Play makes 14. Pitch 2 halves it to 0.125 s, 7 + 1 = 8 frames, and pitch 0.5 doubles it to
    // 0.5 s, 25 + 1 = 26.
    for (const Case& c : cases) {
        gun->SetPitch(c.pitch);
        gun->Play();
        EXPECT_TRUE(gun->IsPlaying());
        EXPECT_EQ(FramesPlaying(*gun, 100), c.frames) << c.pitch;
    }
    // A looping clip plays until stopped; time scale 0 (pause) does not stop sounds.
    EXPECT_TRUE(car->IsPlaying());
    world->GetTime().SetTimeScale(0.0f);
    world->RunFrames(200, 0.02f);
    EXPECT_TRUE(car->IsPlaying());
    car->Stop();
    EXPECT_FALSE(car->IsPlaying());
}

TEST_F(Audio, OneShotsPlayAlongsideAndDisablingStopsEverything) {
    gun->PlayOneShot("explosion");
    // IsPlaying speaks only of the source's own clip; a one-shot shows in IsAnythingPlaying alone.
    EXPECT_FALSE(gun->IsPlaying());
    EXPECT_TRUE(gun->IsAnythingPlaying());
    world->RunFrames(10, 0.02f);
    EXPECT_TRUE(gun->IsAnythingPlaying());
    gun->Play();
    gun->SetEnabled(false);
    // Checked before any frame runs: disabling must silence the clip and the one-shot at once, and
    // the frames after it must not bring them back.
    EXPECT_FALSE(gun->IsAnythingPlaying());
    world->RunFrames(100, 0.02f);
    EXPECT_FALSE(gun->IsAnythingPlaying());
}

TEST_F(Audio, GainFollowsVolumeAndMasterVolumeUnlessIgnoredAndPositionFollowsTheTransform) {
    auto recorded = std::make_shared<std::map<int, RecordingBackend::Voice>>();
    auto& voices = *recorded;
    audio().SetBackend(std::make_unique<RecordingBackend>(recorded));
    AudioListener::SetMasterVolume(*world, 0.5f);
    gun->SetVolume(0.8f);
    gun->Play();
    music->Play();
    // Moved after Play, so the recorded position is right only if the voice is updated while it
    // sounds.
    world->Find("Gun")->GetTransform().SetPosition(Vec3(10, 0, 0));
    world->RunFrames(2, 0.02f);
    // Only the gun and the music have voices here; the car, which plays from the start of the
    // scene, must not get one on the new backend.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[1].clip, "shot");
    // The source's 0.8 times the master volume 0.5 gives 0.4. The music ignores the master volume
    // and keeps its own 0.35.
    EXPECT_NEAR(voices[1].params.gain, 0.4f, 1e-5f);
    EXPECT_TRUE(voices[1].params.spatial);
    EXPECT_EQ(voices[1].params.position, Vec3(10, 0, 0));
    EXPECT_EQ(voices[2].clip, "siren");
    EXPECT_NEAR(voices[2].params.gain, 0.35f, 1e-5f);
    EXPECT_FALSE(voices[2].params.spatial);
    // The master volume is held to at most 1, so 7 is read back as 1.
    AudioListener::SetMasterVolume(*world, 7.0f);
    EXPECT_EQ(AudioListener::MasterVolume(*world), 1.0f);
    // With the two frames before, 22 frames or 0.44 s have run: past the shot's 0.25 s, but not
    // past the siren's end.
    world->RunFrames(20, 0.02f);
    EXPECT_TRUE(voices[1].stopped);  // its length has passed
    EXPECT_FALSE(voices[2].stopped);
}

TEST_F(Audio, MissingClipsAndBadFilesAreReportedOnceAndNothingBreaks) {
    LogCapture log;
    auto* go = world->CreateObject("Ghost");
    auto* src = go->AddComponent<AudioSource>();
    src->SetClip("no_such_sound");
    src->SetClip("no_such_sound");
    src->Play();
    src->PlayOneShot("no_such_sound");
    world->RunFrames(3, 0.02f);
    // Four calls name the missing clip, yet the log may hold the message just once.
    EXPECT_EQ(log.Count("Audio clip 'no_such_sound' was not found."), 1);
    EXPECT_FALSE(src->IsPlaying());

    EXPECT_EQ(AudioClip::ParseWav({1, 2, 3}, "junk.wav"), nullptr);
    EXPECT_EQ(log.CountContaining("Audio clip 'junk.wav' is not a usable WAV file"), 1);
    auto truncated = Wav(8000, 1, 16, 800);
    truncated.resize(truncated.size() - 600);  // the data chunk promises more than there is
    auto clip = AudioClip::ParseWav(truncated, "short.wav");
    ASSERT_TRUE(clip);
    // 800 frames of 2 bytes are 1600 bytes of data; 600 are cut off, and the remaining 1000 bytes
    // make 500 frames.
    EXPECT_EQ(clip->FrameCount(), 500u);
}

TEST(AudioClips, WavFormatsAndSynthesisedSounds) {
    struct Case {
        int rate, channels, bits, frames;
        float length;
    } cases[] = {{8000, 1, 16, 8000, 1.0f}, {22050, 2, 16, 11025, 0.5f}, {11025, 1, 8, 2205, 0.2f}};
    // The length is frames divided by rate, whatever the channel count: 11025 / 22050 = 0.5 s for
    // the stereo case.
    for (const Case& c : cases) {
        auto clip = AudioClip::ParseWav(Wav(c.rate, c.channels, c.bits, c.frames), "t.wav");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_NEAR(clip->Length(), c.length, 1e-4f);
    }
    for (const std::string& name : AudioSynth::Names()) {
        // Each sound is made twice, so that the samples of the two can be compared.
        auto a = AudioSynth::ByName(name), b = AudioSynth::ByName(name);
        ASSERT_TRUE(a) << name;
        EXPECT_GT(a->Length(), 0.05f) << name;
        EXPECT_EQ(a->Samples(), b->Samples()) << name;  // deterministic
        int16_t peak = 0;
        for (int16_t s : a->Samples()) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
        EXPECT_GT(peak, 3000) << name;  // audible
    }
}
