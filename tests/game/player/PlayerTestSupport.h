#pragma once
// Worlds with the player character for the locomotion tests, and a behaviour that drives CharacterControl the
// way its owners do: one Move per physics step.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/data/SceneManager.h"
#include "game/GameModule.h"
#include "game/core/Tags.h"
#include "game/player/CharacterControl.h"
#include "support/TestWorld.h"

namespace PlayerTests {

class MoveDriver : public Engine::Behaviour {
public:
    Engine::Vec3 move{0.0f};
    bool crouch = false;
    bool jump = false;  // sent once, then cleared
    // Body velocity seen at the start of each step, before this step's Move.
    std::vector<Engine::Vec3> velocities;
    std::vector<float> probeLengths;  // after each Move

    void FixedUpdate() override {
        auto* control = GetComponent<App::Player::CharacterControl>();
        auto* body = GetComponent<Engine::Rigidbody>();
        if (!control || !body) return;
        velocities.push_back(body->Velocity());
        control->Move(move, crouch, jump);
        jump = false;
        probeLengths.push_back(control->m_GroundCheckDistance);
    }
};

// Remembers every clip the audio system starts.
class RecordingAudio : public Engine::IAudioBackend {
public:
    explicit RecordingAudio(std::shared_ptr<std::vector<const Engine::AudioClip*>> started) : started(std::move(started)) {}
    bool IsNull() const override { return true; }
    int Start(const std::shared_ptr<const Engine::AudioClip>& clip, bool, const Engine::VoiceParams&) override {
        started->push_back(clip.get());
        return ++voices;
    }
    void Update(int, const Engine::VoiceParams&) override {}
    void Stop(int) override {}
    void SetListener(const Engine::Vec3&, const Engine::Vec3&, const Engine::Vec3&) override {}
    void Collect() override {}

private:
    std::shared_ptr<std::vector<const Engine::AudioClip*>> started;
    int voices = 0;
};

inline std::unique_ptr<Engine::World> MakeGameWorld() {
    auto world = TestSupport::MakeWorld();
    App::RegisterGameTypes();
    world->MakeCurrent();
    return world;
}

// The generated city, loaded as the game loads it.
inline std::unique_ptr<Engine::World> LoadCity() {
    auto world = MakeGameWorld();
    world->GetOrAddSystem<Engine::SceneManager>().LoadSceneNow(*world, "SmallCity (Simple)");
    return world;
}

// A flat ground and the player template at the origin, facing +z; `extra` adds objects (JSON, with a comma).
inline std::unique_ptr<Engine::World> FlatGroundWithPlayer(const std::string& extra = "") {
    auto world = MakeGameWorld();
    TestSupport::BuildScene(*world, R"({"objects": [
        {"name": "Ground", "layer": 20, "position": [0, -0.5, 0], "scale": [200, 1, 200],
         "components": [{"type": "BoxCollider"}]},
        {"template": "player", "position": [0, 0.05, 0]})" + extra + "]}");
    return world;
}

inline Engine::GameObject* Player(Engine::World& world) { return world.FindWithTag(App::Tags::Player); }

// Takes the character over from its own controller, if it has one, so that exactly one Move runs per step.
inline MoveDriver* Drive(Engine::World& world) {
    Engine::GameObject* player = Player(world);
    if (!player) return nullptr;
    for (Engine::Behaviour* b : player->GetComponents<Engine::Behaviour>())
        if (b->TypeName() == "PlayerController") b->SetEnabled(false);
    return player->AddComponent<MoveDriver>();
}

}  // namespace PlayerTests
