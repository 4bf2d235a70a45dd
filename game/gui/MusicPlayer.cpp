#include "game/gui/MusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace App {

namespace {
// The class-wide survivor, kept per world so that it goes with the world.
struct SurvivingMusicPlayer {
    Engine::Ref<MusicPlayer> player;
};
}  // namespace

MusicPlayer* MusicPlayer::Instance(Engine::World& world) { return world.Slot<SurvivingMusicPlayer>().player.Get(); }

void MusicPlayer::Awake() {
    Engine::World& world = GetWorld();
    Engine::GameObject& root = GetTransform().Root()->GetGameObject();
    auto& survivor = world.Slot<SurvivingMusicPlayer>().player;
    // The whole object goes, not just this component: its sound source, and whatever else rides on the music
    // player, must not play twice.
    if (survivor && survivor.Get() != this) world.Destroy(&root);
    else survivor.Reset(this);
    world.DontDestroyOnLoad(&root);
}

void MusicPlayer::Start() {
    MpPlayer.Reset(GetComponent<Engine::AudioSource>());
    if (Engine::AudioSource* source = MpPlayer.Get()) source->ignoreListenerVolume = true;
    PlayClip(0);
}

void MusicPlayer::PlayClip(int index) {
    Engine::AudioSource* source = MpPlayer.Get();
    if (!source || Clips.empty()) return;
    num = index;
    source->SetClip(Clips[static_cast<size_t>(num)]);
    source->Play();
}

void MusicPlayer::Update() {
    sinceCheck += GetWorld().GetTime().UnscaledDeltaTime();
    if (sinceCheck < AdvanceCheckSeconds) return;
    sinceCheck = 0.0f;
    const Engine::AudioSource* source = MpPlayer.Get();
    if (!source || source->IsPlaying() || source->Loop() || Clips.empty()) return;
    const int count = static_cast<int>(Clips.size());
    if (num + 1 < count) PlayClip(num + 1);
    else PlayClip(count == 1 ? 0 : GetWorld().GetRandom().Range(0, count));
}

}  // namespace App
