#pragma once
// Implemented by a component on a car's object that plays its engine sound; the car controller calls it every
// frame with its revs, throttle and speed.
namespace Engine {

class CarController;

class ICarEngineSound {
public:
    virtual ~ICarEngineSound() = default;
    virtual void OnCarEngine(const CarController& car) = 0;
};

}  // namespace Engine
