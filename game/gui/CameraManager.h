#pragma once
// Keeps exactly one of the main camera's five behaviours enabled (none in the menu): the on-foot rig, the vehicle
// chase camera, the helicopter camera and the two shop cameras. Drivers, shop zones and menu buttons ask it to
// switch; each switch disables the other four before it enables the one asked for. A behaviour missing from the
// camera object is logged once at creation and its switch then only disables the others.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
class World;
}  // namespace Engine
namespace App::Vehicles {
class VehicleComponents;
}

namespace App::Camera {

class RigCamera;
class VehicleCamera;
class HelicopterCamera;
class GunShopCamera;
class ClothesShopCamera;

class CameraManager : public Engine::Behaviour {
public:
    Engine::Ref<VehicleCamera> vehicleCamera;
    Engine::Ref<GunShopCamera> gunShopCamera;
    Engine::Ref<ClothesShopCamera> clothesShopCamera;
    Engine::Ref<HelicopterCamera> helicopterCamera;
    Engine::Ref<RigCamera> rigCamera;
    Engine::Vec3 initialPosition{0.0f};
    Engine::Quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void SetPlayerCamera() { SetRigCamera(); }
    void SetRigCamera();
    // Takes the vehicle's framing (views, distance, height, angle, the point to glide to) first. Without a
    // vehicle it switches to the chase camera with the settings it had.
    void SetVehicleCamera(Vehicles::VehicleComponents* components);
    void SetHelicopterCamera(Engine::Transform* cameraTarget);
    void SetGunShopCamera();
    void SetClothesShopCamera();
    // No behaviour drives the camera; it goes back to the pose it had at creation.
    void SetMenuCamera();

    // "rig", "vehicle", "helicopter", "gunShop", "clothesShop", or "none" (also when several are on, which only
    // a scene that enables them itself can do).
    std::string EnabledCameraName() const;

    // The run report's "camera" section: the rig's figures (OrbitCamera::Report) while the rig drives the camera,
    // else the main camera's position, yaw and pitch with the distance from what the enabled behaviour follows
    // (null for the shop cameras and none); and always which behaviour is enabled ("behaviour", as
    // EnabledCameraName) and the main camera's far clipping distance ("farClip").
    static nlohmann::json Report(Engine::World& world);

    void Awake() override;
    void Start() override;

private:
    // Disables every behaviour but `keep` (nullptr: all of them), then enables `keep`.
    void EnableOnly(Engine::Behaviour* keep);
};

}  // namespace App::Camera
