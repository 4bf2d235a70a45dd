#pragma once
// Street furniture that a vehicle breaks: a lamp post stands on a kinematic body until a vehicle hits it with a
// momentum (relative speed × the vehicle's mass) above 12000 kg·m/s; then it comes loose and falls, pushed along
// the camera's view, the vehicle goes on with what the post did not take (the fraction 1 − 12000 / momentum of
// its velocity), its sound plays and it is gone 8 s later. A slower touch does nothing.
//
// A static item (`staticObject`) instead swaps to its dynamic replacement as soon as a vehicle enters its
// trigger: the replacement shows, the item's own renderer and capsule collider hide, and the replacement is
// pushed ("AddForceVehicle" 1100).
//
// Receives "AddForceVehicle" (a kick, the laser): a static item swaps; any other comes loose, pushed along the
// player's view whatever the strength, and goes 8 s later.
//
// A broken item that has a health is dead too: a lamp knocked down goes dark the way a shot-out one does.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace Engine

namespace App::Vehicles {

class BreakableItem : public Engine::Behaviour {
public:
    static constexpr float BreakMomentum = 12000.0f;
    static constexpr float DestroyTime = 8.0f;
    // Impulse per unit of momentum along the camera's view when a vehicle breaks it.
    static constexpr float HitImpulseFraction = 1.0f / 50.0f;
    // Impulse along the player's view when a push breaks it, and on a static item's replacement.
    static constexpr float PushImpulse = 300.0f;
    static constexpr float ReplacementPush = 1100.0f;

    // Designer data.
    bool staticObject = false;
    Engine::Ref<Engine::GameObject> DynamicObject;

    bool broken = false;
    Engine::Ref<Engine::Transform> player;

    // The "AddForceVehicle" message.
    void AddForceVehicle(float power);

    void Awake() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void MarkBroken();
    void SwitchToDynamic();
    // Comes loose with an impulse, sounds, and goes after DestroyTime.
    void ComeLoose(const Engine::Vec3& impulse);
    Engine::Transform* Player();

    bool leaving = false;
};

}  // namespace App::Vehicles
