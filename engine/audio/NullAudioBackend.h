#pragma once
// The device used headless, in CI, or when no real device opens: hears nothing, accepts everything.
#include "engine/audio/IAudioBackend.h"

namespace Engine {

class NullAudioBackend final : public IAudioBackend {
public:
    bool IsNull() const override { return true; }
    int Start(const std::shared_ptr<const AudioClip>&, bool, const VoiceParams&) override { return 0; }
    void Update(int, const VoiceParams&) override {}
    void Stop(int) override {}
    void SetListener(const Vec3&, const Vec3&, const Vec3&) override {}
    void Collect() override {}
};

}  // namespace Engine
