#pragma once
// The water jet of a fire truck's barrel. While sprayed it grows by GrowthSpeed metres a second up to MaxDistance
// along the barrel, wobbling up and down while it hits something (Pulse). What it hits: a burning vehicle is
// cooled (its fire goes out after two seconds of water in all), a person is knocked over and carried along the
// jet, a loose limb is pushed, and the rider of a bicycle or gyroboard is thrown off and hurt. The truck's own
// body never stops its jet.
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
}
namespace App {
struct WhoIsResult;
}

namespace App::Vehicles {

class Cannon : public Engine::Behaviour {
public:
    static constexpr float GrowthSpeed = 8.0f;       // m/s
    static constexpr float RayLead = 2.0f;           // metres added to the jet's length to aim its ray
    static constexpr float PulseSpeed = 40.0f;       // units a second
    static constexpr float PulseLow = -1.0f;
    static constexpr float PulseHigh = 5.0f;
    static constexpr float PersonSpeed = 8.0f;       // m/s given to a person in the jet
    static constexpr float LimbForce = 1300.0f;
    static constexpr float RiderDamage = 5.0f;

    // Designer data.
    Engine::Ref<Engine::Transform> waterFlowObject;
    Engine::Ref<Engine::ParticleSystem> waterFlowParticles;
    float MaxDistance = 10.0f;
    uint32_t layerMask = 0;
    bool debug = false;

    float Distance = 0.0f;
    float Pulse = -1.0f;
    bool PulseBool = false;

    // One step of spraying (true) or of not spraying (false).
    void Control(bool attackPressed);
    // Hides the jet and stops the water.
    void Clear();
    bool Spraying() const { return spraying; }
    // What the jet hit on its last step, or nothing.
    Engine::GameObject* LastHit() const { return lastHit.Get(); }

    void Awake() override;

private:
    void Stretch(float length);
    void Douse(Engine::GameObject& entity, const WhoIsResult& who, const Engine::Vec3& forward);

    bool spraying = false;
    Engine::Ref<Engine::GameObject> lastHit;
};

}  // namespace App::Vehicles
