#pragma once
// The laser eyes: while "oci" is held, the beam is switched on and aimed at the aim point (the object tagged
// "VirtualTarget"), the character turns to face it and energy drains (0.35 a second, against the 0.08 it
// recovers). Below 5 % energy the laser stops and stays locked until a fifth of the energy is back. Releasing
// "oci" switches it off, unless the attack button is held, which keeps it as it is. It fires from the eyes, or
// from a raised hand when `laserFiresFromHand` (an animator layer lifts the arm).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App {
class Health;
class EnergyScript;
}  // namespace App

namespace App::Player {

class ClimbController;
class PlayerAnimatorHandler;
class PlayerController;
class RagdollHelper;
class RopeController;

class LaserEyesController : public Engine::Behaviour {
public:
    static constexpr float StopEnergy = 0.05f;
    static constexpr float RestartEnergy = 0.2f;
    static constexpr float HandLayerSpeed = 7.0f;
    static constexpr const char* SectionName = "laser";

    bool ociZaply = false;
    // Designer data.
    bool laserFiresFromHand = false;
    Engine::Ref<Engine::GameObject> laser;
    Engine::Ref<Engine::GameObject> partiklyObj;
    Engine::Ref<Engine::Transform> virtualTarget;
    // The beam reaches the aim point, but no further than this (an aim at the sky is a miss 1000 m away, and a
    // trigger that long would touch half the city every step).
    float maxLength = 200.0f;
    // Energy is high enough to fire again.
    bool min = true;

    bool Running() const { return ociZaply; }
    // One frame of firing.
    void zapniOci();
    void vypniOci();
    // Animation events of the raised hand.
    void partikly();
    void vypniPartikly();

    // Frames in which the beam was on, for the run report.
    int FramesOn() const { return framesOn; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Transform* AimPoint();
    void BlendHandLayer(float direction);

    Engine::Ref<Health> hp;
    Engine::Ref<RagdollHelper> ragdollHelper;
    Engine::Ref<EnergyScript> energy;
    Engine::Ref<PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<ClimbController> climbController;
    Engine::Ref<PlayerController> playerController;
    Engine::Ref<RopeController> ropeController;
    bool targetReported = false;
    int framesOn = 0;
};

}  // namespace App::Player
