#pragma once
// Gets a character onto a bicycle or a gyroboard, keeps it riding and gets it off, following the animator's
// states frame by frame: walk onto the handle, get on (throwing a rider off first when there is one), ride, and
// get off back onto the handle. While the character is bound to it, the vehicle stands (it cannot fall); once
// seated it is the player's physics vehicle or the pedestrian's navigation-mesh vehicle. The hands hold the
// handlebar and (on a bicycle) the feet stay on the pedals.
#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/vehicles/AbstractVehicleDriver.h"

namespace Engine {
class Transform;
}

namespace App::Vehicles {

namespace Bicycle {
class StreetVehicleModesHelper;
}

class StreetVehicleDriver : public AbstractVehicleDriver {
public:
    static constexpr float MoveSpeed = 3.0f;    // m/s, onto the handle and the seat
    static constexpr float TurnSpeed = 250.0f;  // degrees/s
    // Getting off, the character steps onto the handle from this point of the animation on.
    static constexpr float GetOffMoveFrom = 0.4f;

    void SetVehicled(bool vehicled, VehicleComponents* vehicle) override;

    void Update() override;
    void OnAnimatorIK(int layerIndex) override;

protected:
    virtual const AnimatorState* GetOnState() const = 0;
    virtual const AnimatorState* GetOffState() const = 0;
    // From this point of the getting-on animation the character moves onto the seat.
    virtual float GetOnMoveFrom() const = 0;
    // The handle the character walks to and gets on from.
    virtual Engine::Transform* GetOnHandle() const;
    // Called first in every frame the character is bound.
    virtual void BeforeFrame() {}
    // Hands and feet while seated.
    virtual void PlaceLimbs(Engine::Animator& animator, const VehicleComponents& vehicle) = 0;
    // Puts both hands on the handlebar's grips, when it has them.
    static void HoldHandles(Engine::Animator& animator, const VehicleComponents& vehicle);
    // Pulls a hand or a foot onto a point, `raise` above it, turned like it when `rotation`.
    static void Reach(Engine::Animator& animator, Engine::AvatarIKGoal goal, const Engine::Transform& target,
                      bool rotation, const Engine::Vec3& raise = Engine::Vec3(0.0f));

    Bicycle::StreetVehicleModesHelper* Modes() const;

private:
    void StandVehicle();
    void TakeSeat();
};

}  // namespace App::Vehicles
