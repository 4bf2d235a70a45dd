#pragma once
// Flight: the body is carried by forces, steered along the camera's view, with up and down on their own buttons.
// Take-off needs 30 % of the energy and lifts for 0.4 s on its own; flight drains energy and ends when it runs
// low, on a second press of the fly button, or on touching ground after the take-off.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/DurationTimer.h"
#include "game/player/ICharacterModule.h"

namespace Engine {
class Rigidbody;
}
namespace App {
class EnergyScript;
}
namespace App::GUI {
class PanelsManager;
}

namespace App::Player {

class CharacterControl;
class PlayerAnimatorHandler;

class FlyController : public Engine::Behaviour, public ICharacterModule {
public:
    static constexpr float TakeOffEnergy = 0.3f;
    static constexpr float LandEnergy = 0.05f;

    float upForce = 100.0f;
    float downForce = 200.0f;
    float horizontalForce = 200.0f;
    float drag = 1.0f;
    float movingTurnSpeed = 360.0f;
    float stationaryTurnSpeed = 180.0f;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
    Engine::Ref<Engine::AudioSource> flyAudioSource;
    // Optional: without a panels manager (a scene with no interface) the flight works the same.
    Engine::Ref<GUI::PanelsManager> panelsManager;

    bool running = false;

    void Run() override;
    bool Running() const override { return running; }
    void Stop() override;
    void Control(bool flyPressedDown, bool upPressed, bool downPressed, float horizontalInput, float verticalInput);

    bool TakingOff() const { return liftUpTimer.InProgress(); }
    float LiftInput() const { return liftInput; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    float EnergyFraction();

    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<CharacterControl> characterControl;
    Engine::Ref<EnergyScript> energy;
    Engine::Ref<Engine::Transform> cameraTransform;
    DurationTimer liftUpTimer{true};
    float initialDrag = 0.0f;
    float liftInput = 0.0f;
    float horizontalInput = 0.0f;
    float verticalInput = 0.0f;
    Engine::Vec2 smoothInput{0.0f};
};

}  // namespace App::Player
