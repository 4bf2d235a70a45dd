#pragma once
// The driver a character carries for a bicycle (see StreetVehicleDriver). The character gets on from the side it
// comes from: from the right-hand handle the animation is mirrored. While seated it takes the bicycle's seated
// pose, holds the handlebar and keeps its feet on the pedals.
#include "game/vehicles/StreetVehicleDriver.h"

namespace App::Vehicles {

class BicycleDriver : public StreetVehicleDriver {
public:
    static constexpr float GetOnMoveTime = 0.4f;
    // The soles rest this far above the pedals.
    static constexpr float PedalRaise = 0.05f;

    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    const AnimatorState* GetSittingState() const override;
    const AnimatorState* GetThrowOutDriverState() const override;
    bool GetUseVehicleParameter() const override;
    void SetUseVehicleParameter(bool useVehicle) override;
    void SetVehicled(bool vehicled, VehicleComponents* vehicle) override;

protected:
    const AnimatorState* GetOnState() const override;
    const AnimatorState* GetOffState() const override;
    float GetOnMoveFrom() const override { return GetOnMoveTime; }
    Engine::Transform* GetOnHandle() const override;
    void BeforeFrame() override;
    void PlaceLimbs(Engine::Animator& animator, const VehicleComponents& vehicle) override;
};

}  // namespace App::Vehicles
