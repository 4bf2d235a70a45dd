#pragma once
// The background music, on the object tagged "MusicPlayer", which survives scene loads: the first player made
// stays for the life of the world; a later one (the menu scene loaded again) removes its whole object on creation.
// Before its first frame the survivor plays its first clip on its own sound source, which ignores the master
// volume (the options' music slider sets its volume). When a clip ends the next one follows, after the last a
// random one (a single clip simply plays again); the check runs every half second of real time, so the music
// goes on behind the pause.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
}

namespace App {

class MusicPlayer : public Engine::Behaviour {
public:
    static constexpr float AdvanceCheckSeconds = 0.5f;

    Engine::Ref<Engine::AudioSource> MpPlayer;
    std::vector<std::string> Clips;
    int num = 0;

    // The player that survives scene loads in this world; nullptr before the first was made.
    static MusicPlayer* Instance(Engine::World& world);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlayClip(int index);

    float sinceCheck = 0.0f;
};

}  // namespace App
