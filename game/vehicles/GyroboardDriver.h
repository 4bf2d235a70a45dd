#pragma once
// The driver a character carries for a gyroboard (see StreetVehicleDriver): it steps onto the board from its
// handle at once and stands on it, its hands on the handlebar when the board has one.
#include "game/vehicles/StreetVehicleDriver.h"

namespace App::Vehicles {

class GyroboardDriver : public StreetVehicleDriver {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Gyroboard; }
    const AnimatorState* GetSittingState() const override;
    const AnimatorState* GetThrowOutDriverState() const override;
    bool GetUseVehicleParameter() const override;
    void SetUseVehicleParameter(bool useVehicle) override;

protected:
    const AnimatorState* GetOnState() const override;
    const AnimatorState* GetOffState() const override;
    float GetOnMoveFrom() const override { return 0.0f; }
    Engine::Transform* GetOnHandle() const override;
    void PlaceLimbs(Engine::Animator& animator, const VehicleComponents& vehicle) override {
        HoldHandles(animator, vehicle);
    }
};

}  // namespace App::Vehicles
