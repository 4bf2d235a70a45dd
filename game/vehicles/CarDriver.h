#pragma once
// Gets a character into a car, keeps it seated, gets it out and throws a driver out, following the animator's
// car states frame by frame: walk onto the driver's (or passenger's) handle, open the door (throw the occupant
// out), climb to the seat, close the door from inside, sit (take the car over), and on leaving climb out to the
// handle and close the door from outside.
#include "game/core/AnimatorEventBugFix.h"
#include "game/vehicles/AbstractVehicleDriver.h"

namespace App::Vehicles {

class CarDriver : public AbstractVehicleDriver {
public:
    static constexpr float MoveSpeed = 3.0f;        // m/s, onto the handle and the seat
    static constexpr float TurnSpeed = 250.0f;      // degrees/s
    static constexpr float SettleTurnSpeed = 500.0f;
    static constexpr float DoorOpenAngle = 45.0f;
    static constexpr float DoorOpenSpeed = 300.0f;  // degrees/s, while opening to get in
    static constexpr float DoorSwingSpeed = 250.0f;
    // Latch indices of the door events.
    static constexpr int ClosedFromInside = 0;
    static constexpr int ClosedFromOutside = 1;
    static constexpr int DoorOpened = 2;

    AnimatorEventBugFix doorEvents{3};

    VehicleType GetVehicleType() const override { return VehicleType::Car; }
    const AnimatorState* GetSittingState() const override;
    const AnimatorState* GetThrowOutDriverState() const override;
    bool GetUseVehicleParameter() const override;
    void SetUseVehicleParameter(bool useVehicle) override;
    void ClearBeforeRun() override;

    // Animation events.
    void OnOpenDoor();
    void OnCloseDoor();

    void Update() override;

private:
    void SwingDoor(float openAngle, float speed);
    void TakeSeat();
    void SnapToSeat();
};

}  // namespace App::Vehicles
