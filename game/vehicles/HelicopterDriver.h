#pragma once
// Gets a character into a helicopter and out again. There is no climbing in: once the hands are on the door's
// handle the character is in the seat at once, records itself as the driver and hands the helicopter to its
// manager (rotor, take-off climb, flight, landing); the player gets the helicopter camera, which follows the
// helicopter's camera point, and the cockpit panel. Leaving is landing: Stop() asks the manager to land when it
// can (flying, within reach of the ground) and does nothing otherwise; once the landing is over the character
// steps out beside the door, back to the on-foot camera and panel. There is no throw-out state: nobody takes a
// helicopter from its pilot.
#include "engine/core/Ref.h"
#include "game/vehicles/AbstractVehicleDriver.h"

namespace App::GUI {
class PanelsManager;
}

namespace App::Vehicles {

class HelicopterManager;

class HelicopterDriver : public AbstractVehicleDriver {
public:
    Engine::Ref<GUI::PanelsManager> panelsManager;  // the player's only, when the scene has one

    VehicleType GetVehicleType() const override { return VehicleType::Helicopter; }
    const AnimatorState* GetSittingState() const override;
    const AnimatorState* GetThrowOutDriverState() const override { return nullptr; }
    bool GetUseVehicleParameter() const override;
    void SetUseVehicleParameter(bool useVehicle) override;

    // Lands when it can; otherwise nothing (a pilot does not jump out of a flying helicopter).
    void Stop() override;
    // Bound to a helicopter whose manager can land now.
    bool CanLand() const;
    // The manager of the helicopter in use, if any.
    HelicopterManager* Manager() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeSeat();
    void GetOut();
    void ShowOnFoot();

    int kickedOutToken = 0;
};

}  // namespace App::Vehicles
