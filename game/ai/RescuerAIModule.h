#pragma once
// A paramedic's duty once out of the ambulance: run to a dead body (the one its ambulance found, or one within
// SearchDistance of where it stands), treat it for TreatmentDuration seconds and bring it back to half health
// half-way through, then look for the next body; with none left, walk back to the ambulance's door and get in.
// Only the body under treatment is brought back, and only half-way through its own treatment: a body found as
// the last treatment ends waits until the paramedic has reached it. The arbiter enables the module while the
// paramedic has an ambulance or a valid body to attend. The way back goes round the ambulance when it stands
// between the paramedic and the door (the navigation mesh does not know where vehicles stop).
#include "engine/core/Ref.h"
#include "game/ai/AbstractAIScript.h"
#include "game/ai/DeathTarget.h"
#include "game/core/DurationTimer.h"
#include "game/spawn/IResetable.h"

namespace App {
class Health;
}
namespace App::Player {
class PlayerAnimatorHandler;
class VehicleHandleSensor;
}  // namespace App::Player
namespace App::Vehicles {
class VehicleComponents;
class CarDriver;
}  // namespace App::Vehicles

namespace App::AI {

class NavmeshWalker;
class DeathEnemiesMonitor;

class RescuerAIModule : public AbstractAIScript, public Spawn::IResetable {
public:
    static constexpr float TreatDistance = 0.8f;
    static constexpr float TreatmentDuration = 5.0f;
    // Share of the treatment after which the body is alive again, and the health it gets back.
    static constexpr float ReviveProgress = 0.5f;
    static constexpr float RevivedHealth = 0.5f;
    static constexpr float SearchDistance = 30.0f;
    static constexpr float SearchInterval = 3.0f;
    static constexpr float OpenDoorsDelay = 0.8f;
    // Walking back, a paramedic whose straight way to the door would meet the ambulance's body (grown by
    // BodyClearance) goes round its nearer end, by points CornerClearance outside its corners.
    static constexpr float BodyClearance = 0.35f;
    static constexpr float CornerClearance = 0.9f;

    // The paramedic's ambulance; set when the paramedic takes its seat.
    Engine::Ref<Vehicles::VehicleComponents> myVehicle;
    Engine::Ref<Player::PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<Vehicles::CarDriver> carDriver;
    Engine::Ref<Player::VehicleHandleSensor> vehicleHandleSensor;
    Engine::Ref<NavmeshWalker> walker;
    Engine::Ref<DeathEnemiesMonitor> deathEnemiesMonitor;
    DurationTimer healTimer;
    DurationTimer openDoorsTimer;
    DurationTimer checkDeathsTimer;
    ::App::AI::DeathTarget DeathTarget;

    // The body the running treatment is for; nothing between treatments.
    Health* UnderTreatment() const { return treated.Get(); }
    bool Treating() const;
    // Bodies this paramedic has brought back since it was last recycled.
    int Revived() const { return revivedCount; }

    void ResetStates() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void Awake() override;

private:
    // The door handle, or the corner of the vehicle to walk to first.
    Engine::Transform* WayToDoor(Vehicles::VehicleComponents& vehicle, Engine::Transform& handle);
    void SearchAndFollow(NavmeshWalker& w);
    void EndTreatment();
    void ReturnToVehicle(NavmeshWalker& w);

    Engine::Ref<Health> treated;
    Engine::Ref<Engine::GameObject> detourPoint;
    bool revived = false;
    int revivedCount = 0;
};

}  // namespace App::AI
