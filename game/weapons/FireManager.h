#pragma once
// The fire of a burning vehicle or wreck, which water puts out: two seconds of water in all, over as many separate
// hits as it takes while the fire burns. The water time starts again whenever the fire is out. On a live vehicle
// the fire is its engine fire (its VehicleExplosion, found on creation), which water puts out until the vehicle is
// hurt again; on a wreck it is the wreck's fire object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::Vehicles {
class VehicleExplosion;
}

namespace App::Util {

class FireManager : public Engine::Behaviour {
public:
    static constexpr float MinimalEstinguishTime = 2.0f;

    // Designer data: the wreck's fire object, or nothing.
    Engine::Ref<Engine::GameObject> wreckFire;
    Engine::Ref<Vehicles::VehicleExplosion> vehicleExplosion;

    bool IsWreck() const { return static_cast<bool>(wreckFire); }
    bool IsInFire() const;
    // One hit of water lasting deltaTime; true when it put the fire out.
    bool CoolDown(float deltaTime);
    float CurrentExtinguishDuration() const { return currentExtinguishDuration; }

    void Awake() override;
    void Update() override;

private:
    float currentExtinguishDuration = -1.0f;
};

}  // namespace App::Util
