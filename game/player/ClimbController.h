#pragma once
// Wall climbing: against a wall on the climbable layer the body faces the wall, is pressed into it with gravity
// off, and the vertical stick moves it up or down. The climb ends when neither wall probe finds the wall any
// more, inside a volume tagged "notClimb", or when the player controller ends it (jump, stick back on the ground).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/core/DurationTimer.h"
#include "game/player/ICharacterModule.h"

namespace Engine {
class Rigidbody;
}
namespace App {
class Health;
}

namespace App::Player {

class CharacterControl;
class PlayerAnimatorHandler;
class RopeController;

class ClimbController : public Engine::Behaviour, public ICharacterModule {
public:
    static constexpr const char* NotClimbTag = "notClimb";

    float moveSpeed = 1.0f;
    float maxHitDistance = 0.3f;
    float forwardForce = 1000.0f;
    Engine::Ref<Engine::Transform> topRayObject;
    Engine::Ref<Engine::Transform> bottomRayObject;

    bool HittingWall();
    void Run() override;
    // Starts climbing at a wall point found elsewhere (the rope's hit).
    void RunForced(const Engine::RaycastHit& wallHit);
    bool Running() const override;
    void Stop() override;
    void Control(float verticalAxis);

    bool InNotClimbVolume() const { return notClimb; }

    // Only the body collider's own contacts count: the character's child triggers (the vehicle sensor reaches
    // 12 m) report to this object too.
    void OnTriggerContact(Engine::TriggerPhase phase, Engine::Collider& own, Engine::Collider& other) override;
    // Buildings whose own collider is tagged "notClimb" count as such volumes while touched.
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

protected:
    void Awake() override;

private:
    bool Probe(const Engine::Transform* from, Engine::RaycastHit& out) const;
    bool IsNotClimb(const Engine::Collision& collision) const;

    Engine::Ref<PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<CharacterControl> characterControl;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Health> hp;
    Engine::Ref<RopeController> ropeController;
    Engine::RaycastHit hit;
    bool hitCleared = true;
    DurationTimer forcedRunTimer{false};
    bool notClimb = false;
};

}  // namespace App::Player
