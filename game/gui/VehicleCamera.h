#pragma once
// The chase camera of cars and two-wheelers. It either glides rigidly to a point the vehicle carries
// (rotatedTarget), or chases the vehicle: yaw and pitch follow the vehicle's on a critically damped spring, and
// the camera sits `distance` behind the vehicle's top (`height` above its root), pulled in to whatever on
// lineOfSightMask lies between. The camera key ("c") cycles through the vehicle's fixed views and back to the chase;
// bicycles and gyroboards have no fixed views, and bicycles chase with a level pitch.
// Runs in the physics step, where the vehicles move; the key is read once per frame so a press counts once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicles/VehicleType.h"

namespace Engine {
class Transform;
}

namespace App::Camera {

class VehicleCamera : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> target;
    Vehicles::VehicleType vehicleType = Vehicles::VehicleType::Car;
    Engine::Ref<Engine::Transform> rotatedTarget;
    float smooth = 0.3f;
    float distance = 5.0f;
    float height = 1.0f;
    float Angle = 20.0f;
    int lineOfSightMask = 0;
    std::vector<Engine::Ref<Engine::Transform>> cameraSwitchView;
    // 0: the chase; n: fixed view n.
    int Switch = 0;
    float yVelocity = 0.0f;
    float xVelocity = 0.0f;

    // Distance from the chased point (`height` above the target) to the camera: after the line-of-sight test
    // while chasing, else to wherever the fixed view or the glide put it.
    float CameraDistance() const { return cameraDistance; }

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Glide(const Engine::Transform& to, float step);
    void Chase(const Engine::Transform& chased, float step);
    // The fixed view chosen, or nothing for the chase (a Switch past the views falls back to the chase).
    Engine::Transform* FixedView();
    Engine::Vec3 ChasedPoint(const Engine::Transform& chased) const;

    float cameraDistance = 0.0f;
};

}  // namespace App::Camera
