#pragma once
// Walks the player by itself to the door of a nearby car after the vehicle button was pressed out of reach.
// Enabled only while it navigates; the player's own input ends the walk after a short grace period.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class NavMeshAgent;
class NavMeshObstacle;
class Transform;
}  // namespace Engine

namespace App::AI {
class NavmeshWalker;
}

namespace App::Player {

class VehicleHandleSensor;
class VehicleSensor;

class PlayerNavigator : public Engine::Behaviour {
public:
    static constexpr float GracePeriod = 0.5f;
    static constexpr float TimeLimit = 20.0f;

    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<Engine::NavMeshObstacle> obstacle;
    Engine::Ref<AI::NavmeshWalker> walker;
    Engine::Ref<VehicleHandleSensor> vehicleHandleSensor;
    Engine::Ref<VehicleSensor> playerCarSensor;
    Engine::Ref<Engine::Transform> target;
    DurationTimer preventInterruptTimer;
    DurationTimer interruptTimer;

    Engine::Event<> OnReachTargetHandle;

    bool Navigating() const { return navigating; }
    void NavigateTo(Engine::Transform* newTarget);
    void NavigateToVehicle();
    void Interrupt(bool force);

    void Awake() override;
    void Update() override;

private:
    bool navigating = false;
};

}  // namespace App::Player
