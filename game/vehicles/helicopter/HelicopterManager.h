#pragma once
// What the player's helicopter does under its driver. Parked it is kinematic with its rotor still. The driver
// sets `active`: the rotor spins up and the helicopter climbs straight up at `raisingSpeed` to the world height
// `minY`, where its body turns dynamic, the flight stick engages and the helicopter ground collider (the scene's
// object tagged "HeliGroundCollider") comes back. `Land()`, allowed only while flying (not climbing, not already
// landing, alive) within `landDistance` of something below, hides the ground collider and the rotor-disc
// collider (`areaCollider`) and pushes the body down with `landForce` for `landDuration`; then the helicopter is
// no longer active (parked again where it came down) and its driver gets out. At zero health it does nothing
// more (the crash animation takes over).
//
// While active the speed lever (AccelerationJoystick) and the body's tilt run; each flight starts with the lever in
// the middle.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class AudioSource;
class GameObject;
class MeshRenderer;
class Rigidbody;
}  // namespace Engine

namespace App {
class Health;
}
namespace App::Player {
class AccelerationJoystick;
class TiltController;
}  // namespace App::Player

namespace App::Vehicles {

class HelicopterController;
class RotorSpinner;

class HelicopterManager : public Engine::Behaviour {
public:
    // What a landing ray meets.
    static uint32_t LandMask();

    bool active = false;
    float minY = 20.0f;
    float landDistance = 30.0f;
    float raisingSpeed = 2.0f;
    float landForce = 0.0f;
    float landDuration = 3.0f;
    Engine::Ref<Engine::GameObject> areaCollider;
    Engine::Ref<Engine::GameObject> propelerBlur;
    Engine::Ref<RotorSpinner> propelerRotator;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Health> health;
    Engine::Ref<HelicopterController> controller;
    Engine::Ref<Player::TiltController> tiltController;
    Engine::Ref<Player::AccelerationJoystick> accelerationJoystick;
    Engine::Ref<Engine::GameObject> groundCollider;
    bool raising = false;
    bool landing = false;
    DurationTimer landingStopTimer;
    Engine::Ref<Engine::AudioSource> rotorSound;

    // Something to land on lies within landDistance straight below.
    bool HitLand() const;
    // Climbed to its height, under the flight stick.
    bool Flying() const;
    bool CanLand() const;
    void Land();
    bool Dead() const;
    // "parked", "climbing", "flying", "landing" or "crashed", for the report.
    const char* State() const;

    void Update() override;
    void FixedUpdate() override;

protected:
    void Awake() override;

private:
    void ShowRotor(bool spinning);
    void HoldLever(bool held);

    bool leverHeld = false;
    bool rotorRunning = false;
};

}  // namespace App::Vehicles
