#pragma once
// Implemented by a component on a wheel's object that draws skid marks and tyre smoke; the car controller calls it
// every frame for its wheel with whether the tyre is sliding.
namespace Engine {

class WheelCollider;

class IWheelEffects {
public:
    virtual ~IWheelEffects() = default;
    virtual void OnTyre(const WheelCollider& wheel, bool skidding, float slipAmount) = 0;
};

}  // namespace Engine
