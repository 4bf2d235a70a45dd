#pragma once
// A motorbike's model: it leans into curves, turns its handlebar with the front wheel and puts the wheels where
// their colliders are. The lean grows with the cube of the speed times the steering (divided by `tiltCoeff`), up
// to `maxTiltAngle`, and changes by at most `tiltSpeed` degrees a second unless forced; it is the roll of
// `tiltObject`, a direct child of the bike's root that holds everything that leans (the body, the rider's seat,
// the wheel models). The wheel models and the front wheel helper take their colliders' poses in that leaning
// frame, so the wheels lean with the bike; the front wheel model, which turns with the handlebar, keeps only its
// spin about its axle; the rear suspension looks at the rear wheel. The handlebar's yaw is the front wheel
// helper's (a helper whose yaw reads as turned half round, as its spin passes the top, counts as the same way).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class WheelCollider;
}

namespace App::Vehicles::Motorbike {

class MotorbikeAnimator : public Engine::Behaviour {
public:
    // Designer data.
    Engine::Ref<Engine::Transform> tiltObject;
    float maxTiltAngle = 30.0f;  // degrees
    float tiltCoeff = 10.0f;
    float tiltSpeed = 100.0f;  // degrees per second
    Engine::Ref<Engine::WheelCollider> backWheelCollider;
    Engine::Ref<Engine::WheelCollider> frontWheelCollider;
    Engine::Ref<Engine::Transform> frontWheel;  // models
    Engine::Ref<Engine::Transform> backWheel;
    Engine::Ref<Engine::Transform> handles;
    Engine::Ref<Engine::Transform> frontWheelContainer;
    Engine::Ref<Engine::Transform> frontWheelHelper;
    Engine::Ref<Engine::Transform> backWheelSuspension;

    // The lean of the last call, degrees (positive: to the left).
    float lastTiltAngle = 0.0f;
    bool initialized = false;

    // `speed` along the heading (m/s), `steerAngle` of the front wheel (degrees, positive right); `force` sets
    // the lean at once.
    void SetSpeed(float speed, float steerAngle, bool force);

    void Awake() override;

private:
    // A pose given in the bike root's frame, leaned with the tilt object, in world space.
    Engine::Vec3 LeanedPoint(const Engine::Vec3& rootLocal) const;
    Engine::Quat LeanedRotation(const Engine::Quat& rootLocal) const;
    void PlaceWheels();

    Engine::Vec3 tiltRestPosition{0.0f};
};

}  // namespace App::Vehicles::Motorbike
