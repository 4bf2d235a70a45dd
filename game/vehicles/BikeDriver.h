#pragma once
// The driver a character carries for a motorbike. Riding one does not exist yet: this driver answers for its kind
// (type, animator states and flag) but refuses every motorbike, so the character's wiring and mode are complete.
#include "game/vehicles/AbstractVehicleDriver.h"

namespace App::Vehicles {

class BikeDriver : public AbstractVehicleDriver {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Bike; }
    const AnimatorState* GetSittingState() const override;
    const AnimatorState* GetThrowOutDriverState() const override;
    bool GetUseVehicleParameter() const override;
    void SetUseVehicleParameter(bool useVehicle) override;

protected:
    bool CanRide() const override { return false; }
};

}  // namespace App::Vehicles
