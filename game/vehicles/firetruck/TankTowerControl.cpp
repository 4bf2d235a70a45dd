/*
 * Turns a yaw and an elevation toward a goal at limited speed and writes them to the turret and
 * its barrel. Start takes the rest poses, Update picks a goal by currentState, TurnToward moves
 * the two angles and Apply writes both rotations. The angles live in members and are not read back
 * from the transforms, so a rotation set from outside is overwritten by the next Apply.
 */
#include "game/vehicles/firetruck/TankTowerControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"

namespace App::Vehicles {

namespace {
// Euler degrees in [0, 360) brought into (-180, 180].
float Signed(float degrees) { return Engine::Math::DeltaAngle(0.0f, degrees); }
}  // namespace

void TankTowerControl::Start() {
    initialEuler = Engine::Math::EulerAngles(GetTransform().LocalRotation());
    if (Engine::Transform* barrel = cannonTransform.Get())
        initialCannonEuler = Engine::Math::EulerAngles(barrel->LocalRotation());
    yaw = Signed(initialEuler.y);
    // Raising the barrel is a negative turn about x, so the sign flips: a local x of 350 is -10
    // when signed and gives an elevation of 10.
    elevation = -Signed(initialCannonEuler.x);
    started = true;
}

void TankTowerControl::GoalAlong(const Engine::Vec3& direction, float& goalYaw, float& goalElevation) const {
    const Engine::Transform* parent = GetTransform().Parent();
    const Engine::Vec3 local = parent ? parent->InverseTransformDirection(direction) : direction;
    const float flat = std::hypot(local.x, local.z);
    // A direction of no length has no angles, so the caller's goals stay as they were.
    if (flat < 1e-5f && std::fabs(local.y) < 1e-5f) return;
    goalYaw = std::atan2(local.x, local.z) * Engine::Math::Rad2Deg;
    // For a local direction of (1, 1, 0) the yaw is 90, flat is 1 and the elevation is 45.
    goalElevation = std::atan2(local.y, flat) * Engine::Math::Rad2Deg;
}

void TankTowerControl::TurnToward(float goalYaw, float goalElevation, float dt) {
    yaw = Engine::Math::MoveTowardsAngle(yaw, goalYaw, horizontalSpeed * dt);
    // The step can carry the yaw past 180; this brings 181 back to -179.
    yaw = Signed(yaw);
    // std::clamp needs minCannonAngle to be no greater than maxCannonAngle. With the default
    // limits a goal of 80 becomes 60.
    const float clamped = std::clamp(Signed(goalElevation), minCannonAngle, maxCannonAngle);
    elevation = Engine::Math::MoveTowards(elevation, clamped, verticalSpeed * dt);
}

void TankTowerControl::Apply() {
    GetTransform().SetLocalRotation(Engine::Math::Euler(initialEuler.x, yaw, initialEuler.z));
    if (Engine::Transform* barrel = cannonTransform.Get())
        barrel->SetLocalRotation(Engine::Math::Euler(-elevation, initialCannonEuler.y, initialCannonEuler.z));
}

void TankTowerControl::Update() {
    if (!started) Start();
    const float dt = GetWorld().GetTime().DeltaTime();
    // The goals begin at the present angles, so a state that finds nothing to follow leaves the
    // yaw where it is.
    float goalYaw = yaw, goalElevation = elevation;
    switch (currentState) {
        case TankTowerState::Stay: return;
        case TankTowerState::Home:
            // The rest elevation is not clamped, so a barrel whose rest pose lies outside the
            // limits still gets back to it.
            yaw = Signed(Engine::Math::MoveTowardsAngle(yaw, Signed(initialEuler.y), horizontalSpeed * dt));
            elevation = Engine::Math::MoveTowards(elevation, -Signed(initialCannonEuler.x), verticalSpeed * dt);
            Apply();
            return;
        case TankTowerState::PlayerControl: {
            if (const Engine::Transform* rotator = cameraRotator.Get()) {
                const Engine::Vec3 euler = Engine::Math::EulerAngles(rotator->LocalRotation());
                goalYaw = Signed(euler.y);
                goalElevation = -Signed(euler.x) + cannonAngleOffset;
            } else if (Engine::GameObject* camera = ServiceLocator::GetTaggedObject(Tags::MainCamera, false)) {
                GoalAlong(camera->GetTransform().Forward(), goalYaw, goalElevation);
                goalElevation += cannonAngleOffset;
            }
            break;
        }
        case TankTowerState::Target: {
            Engine::Transform* target = targetTransform.Get();
            Engine::Transform* aim = virtualTarget.Get();
            // With both set, the virtual target is carried to the target; with only virtualTarget
            // set, the turret aims at wherever that stands.
            if (aim && target) aim->SetPosition(target->Position());
            const Engine::Transform* goal = aim ? aim : target;
            if (!goal) return;
            GoalAlong(goal->Position() - GetTransform().Position(), goalYaw, goalElevation);
            break;
        }
    }
    TurnToward(goalYaw, goalElevation, dt);
    Apply();
}

}  // namespace App::Vehicles
