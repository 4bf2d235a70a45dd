#pragma once
// The driver a character carries for a gyroboard. Riding one does not exist yet: this driver answers for its kind
// (type, animator states and flag) but refuses every gyroboard, so the character's wiring and mode are complete.
#include "game/vehicles/AbstractVehicleDriver.h"

namespace App::Vehicles {

class GyroboardDriver : public AbstractVehicleDriver {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Gyroboard; }
    const AnimatorState* GetSittingState() const override;
    const AnimatorState* GetThrowOutDriverState() const override;
    bool GetUseVehicleParameter() const override;
    void SetUseVehicleParameter(bool useVehicle) override;

protected:
    bool CanRide() const override { return false; }
};

}  // namespace App::Vehicles
