#pragma once
// A vehicle's traffic control that can be told to brake hard for a while (service vehicles pulling over).
namespace App::Vehicles {

class IStoppableVehicle {
public:
    virtual ~IStoppableVehicle() = default;
    virtual void ForceBrake(float duration) = 0;
};

}  // namespace App::Vehicles
