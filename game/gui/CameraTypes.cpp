/*
 * Enters the camera components in the engine's type registry, each under a string name with its
 * base class and the fields or methods that can be reached by name. The strings stand apart from
 * the C++ identifiers, so renaming a member here does not rename its entry, and data that uses the
 * old string depends on it staying. Members that code fills in at run time, such as the references
 * CameraManager looks up in Awake, have no entry.
 */
#include "game/gui/CameraTypes.h"

#include "engine/camera/OrbitCamera.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/ui/UISlider.h"
#include "game/gui/CameraAnchor.h"
#include "game/economy/GunSliderControl.h"
#include "game/gui/CameraManager.h"
#include "game/gui/ClothesShopCamera.h"
#include "game/gui/GunShopCamera.h"
#include "game/gui/HelicopterCamera.h"
#include "game/gui/MenuCameraAdjust.h"
#include "game/gui/PlayerCamera.h"
#include "game/gui/RigCamera.h"
#include "game/gui/RigInputSource.h"
#include "game/gui/VehicleCamera.h"

namespace App::Camera {

void RegisterCameraTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<CameraAnchor>("CameraAnchor")
        .Base<Engine::Behaviour>()
        .Field("target", &CameraAnchor::target)
        .Field("offset", &CameraAnchor::offset);
    r.Register<RigInputSource>("RigInputSource")
        .Base<Engine::Behaviour>()
        .Field("horizontalAxis", &RigInputSource::horizontalAxis)
        .Field("verticalAxis", &RigInputSource::verticalAxis);
    // After the player has moved in the frame, before the rig places the camera late in it.
    r.Register<RigCamera>("RigCamera")
        .Base<Engine::Behaviour>()
        .Order(100)
        .Field("cameraController", &RigCamera::cameraController);
    // CameraManager::SetVehicleCamera overwrites `distance`, `height`, `Angle` and
    // `cameraSwitchView` with the vehicle's own values, so the registered ones hold only until a
    // vehicle is first passed in. It leaves `smooth` and `lineOfSightMask` alone.
    r.Register<VehicleCamera>("VehicleCamera")
        .Base<Engine::Behaviour>()
        .Field("smooth", &VehicleCamera::smooth)
        .Field("distance", &VehicleCamera::distance)
        .Field("height", &VehicleCamera::height)
        .Field("Angle", &VehicleCamera::Angle)
        .Field("lineOfSightMask", &VehicleCamera::lineOfSightMask)
        .Field("cameraSwitchView", &VehicleCamera::cameraSwitchView);
    // `targetPosition` set from data is replaced at each call of
    // CameraManager::SetHelicopterCamera.
    r.Register<HelicopterCamera>("HelicopterCamera")
        .Base<Engine::Behaviour>()
        .Field("smooth", &HelicopterCamera::smooth)
        .Field("targetPosition", &HelicopterCamera::targetPosition);
    r.Register<GunShopCamera>("GunShopCamera")
        .Base<Engine::Behaviour>()
        .Field("speed", &GunShopCamera::speed)
        .Field("rotationSpeed", &GunShopCamera::rotationSpeed)
        .Field("initPosition", &GunShopCamera::initPosition)
        .Field("sliderControl", &GunShopCamera::sliderControl);
    // Only the two rates are registered; the dress stand and the clothes panel come from the
    // service locator when the camera is first enabled.
    r.Register<ClothesShopCamera>("ClothesShopCamera")
        .Base<Engine::Behaviour>()
        .Field("speed", &ClothesShopCamera::speed)
        .Field("rotationSpeed", &ClothesShopCamera::rotationSpeed);
    // Just the switches without arguments are listed; those for the vehicle and the helicopter
    // need an object passed in.
    r.Register<CameraManager>("CameraManager")
        .Base<Engine::Behaviour>()
        .Method("SetPlayerCamera", &CameraManager::SetPlayerCamera)
        .Method("SetRigCamera", &CameraManager::SetRigCamera)
        .Method("SetGunShopCamera", &CameraManager::SetGunShopCamera)
        .Method("SetClothesShopCamera", &CameraManager::SetClothesShopCamera)
        .Method("SetMenuCamera", &CameraManager::SetMenuCamera);
    r.Register<MenuCameraAdjust>("MenuCameraAdjust").Base<Engine::Behaviour>();
    r.Register<PlayerCamera>("PlayerCamera")
        .Base<Engine::Behaviour>()
        .Field("SensitivityAxisX", &PlayerCamera::SensitivityAxisX)
        .Field("SensitivityAxisY", &PlayerCamera::SensitivityAxisY)
        .Field("sightofviewSlider", &PlayerCamera::sightofviewSlider)
        .Field("visibleMouseCursor", &PlayerCamera::visibleMouseCursor);
}

}  // namespace App::Camera
