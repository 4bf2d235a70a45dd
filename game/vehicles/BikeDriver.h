#pragma once
// Gets a character onto a motorbike, keeps it seated, gets it off and throws a rider off, following the
// animator's bike states frame by frame: walk onto the handle, get on (throwing the rider off first when there
// is one), sit (take the bike over), and on leaving get off back onto the handle. The seated pose follows the
// bike's `sittingBlend`; while seated the hands hold the grips and the feet rest on the pegs.
#include "game/vehicles/AbstractVehicleDriver.h"

namespace App::Vehicles {

class BikeDriver : public AbstractVehicleDriver {
public:
    static constexpr float MoveSpeed = 3.0f;    // m/s, onto the handle and the seat
    static constexpr float TurnSpeed = 250.0f;  // degrees/s
    // Into the getting-on and getting-off animations, when the character starts moving onto the seat or back
    // onto the handle (normalized time).
    static constexpr float MoveFrom = 0.4f;

    VehicleType GetVehicleType() const override { return VehicleType::Bike; }
    const AnimatorState* GetSittingState() const override;
    const AnimatorState* GetThrowOutDriverState() const override;
    bool GetUseVehicleParameter() const override;
    void SetUseVehicleParameter(bool useVehicle) override;
    void SetVehicled(bool vehicled, VehicleComponents* vehicle) override;

    // Animation event at the end of getting off; nothing to do.
    void OnGetOffBike() {}

    void Update() override;
    void OnAnimatorIK(int layerIndex) override;

private:
    void SetSittingBlend();
    void TakeSeat();
};

}  // namespace App::Vehicles
