#pragma once
// The real city, loaded headless, with the player driven by a scripted timeline at a fixed frame time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera/OrbitCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedTimeline.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/KeyValueStore.h"
#include "game/GameModule.h"
#include "game/core/GameStore.h"
#include "game/player/CharacterControl.h"
#include "game/player/PlayerController.h"
#include "game/spawn/HumanSpawner.h"
#include "game/spawn/VehicleSpawner.h"
#include "support/TestWorld.h"

namespace Scenario {

class PlayerCity {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    // With a store the city saves into it (the player's save is read from it when the city loads). Without
    // `population` the spawners put nobody in the streets: a scenario has them to itself, whatever the people
    // and the traffic would draw.
    explicit PlayerCity(Engine::KeyValueStore* store = nullptr, bool population = false) {
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        if (store) App::GameStore::Set(*world, store);
        loaded = world->GetOrAddSystem<Engine::SceneManager>().LoadSceneNow(*world, "SmallCity (Simple)");
        timeline = std::make_shared<Engine::ScriptedTimeline>();
        auto& input = world->Slot<Engine::Input>();
        input.AddSource(timeline);
        world->SetInputHook([&input](Engine::World& w) { input.Update(w.GetTime().UnscaledTime()); });
        populated = population;
        if (!population) StopPopulation();
    }

    // Entry times count from now.
    void Play(const std::string& script) {
        timeline->LoadString(script, "scenario");
        timeline->SetTimeOrigin(world->GetTime().UnscaledTime());
    }
    void Run(float seconds) { world->RunSeconds(seconds, FrameTime); }

    Engine::GameObject* Player() const { return world->FindWithTag("Player"); }
    App::Player::PlayerController* Controller() const {
        Engine::GameObject* p = Player();
        return p ? p->GetComponent<App::Player::PlayerController>() : nullptr;
    }
    App::Player::CharacterControl* Locomotion() const {
        Engine::GameObject* p = Player();
        return p ? p->GetComponent<App::Player::CharacterControl>() : nullptr;
    }
    Engine::Vec3 Position() const { return Player()->GetTransform().Position(); }
    Engine::Transform& CameraTransform() const { return world->FindWithTag("MainCamera")->GetTransform(); }
    Engine::OrbitCamera* Rig() const { return world->FindObjectOfType<Engine::OrbitCamera>(); }
    // The camera's forward on the ground plane.
    Engine::Vec3 CameraFlatForward() const {
        Engine::Vec3 f = CameraTransform().Forward();
        f.y = 0.0f;
        return Engine::Math::Normalized(f);
    }
    // Settles the player on the ground before a test drives it.
    void Settle() { Run(1.0f); }
    // The spawners stop filling the streets; called before the first frame, nobody has been spawned yet.
    void StopPopulation() {
        if (auto* people = world->FindObjectOfType<App::Spawn::HumanSpawner>()) people->SetEnabled(false);
        if (auto* traffic = world->FindObjectOfType<App::Spawn::VehicleSpawner>()) traffic->SetEnabled(false);
    }

    std::unique_ptr<Engine::World> world;
    std::shared_ptr<Engine::ScriptedTimeline> timeline;
    bool loaded = false;
    bool populated = false;
};

}  // namespace Scenario
