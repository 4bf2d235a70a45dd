/*
 * Switches the main camera between its behaviours and reports which one drives it. Awake looks the
 * behaviours up on this object and stores the starting pose; after that each switch hands over any
 * settings or target and then goes through EnableOnly. Report works the other way: it asks
 * EnabledCameraName which behaviour is on and picks the figures to match.
 */
#include "game/gui/CameraManager.h"

#include <nlohmann/json.hpp>

#include "engine/camera/OrbitCamera.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/render/Camera.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/economy/GunSliderControl.h"
#include "game/gui/ClothesShopCamera.h"
#include "game/gui/GunShopCamera.h"
#include "game/gui/HelicopterCamera.h"
#include "game/gui/RigCamera.h"
#include "game/gui/VehicleCamera.h"
#include "game/vehicles/VehicleComponents.h"

namespace App::Camera {

// A behaviour that is not found leaves its reference empty, which the other methods check for. The
// pose is stored here so that SetMenuCamera can return to it after other cameras have moved the
// transform.
void CameraManager::Awake() {
    vehicleCamera.Reset(GetComponentSafe<VehicleCamera>(*this));
    gunShopCamera.Reset(GetComponentSafe<GunShopCamera>(*this));
    clothesShopCamera.Reset(GetComponentSafe<ClothesShopCamera>(*this));
    helicopterCamera.Reset(GetComponentSafe<HelicopterCamera>(*this));
    rigCamera.Reset(GetComponentSafe<RigCamera>(*this));
    initialPosition = GetTransform().Position();
    initialRotation = GetTransform().Rotation();
}

void CameraManager::Start() {
    // After every component of the scene has woken, so that this section replaces the rig's own.
    Engine::RunReport::AddSection(GetWorld(), Engine::OrbitCamera::ReportSection,
                                  [](Engine::World& world) { return Report(world); });
}

// `keep` is left out of the disabling pass, so choosing the camera that is already on does not
// switch it off in between.
void CameraManager::EnableOnly(Engine::Behaviour* keep) {
    Engine::Behaviour* all[] = {rigCamera.Get(), vehicleCamera.Get(), helicopterCamera.Get(), gunShopCamera.Get(),
                                clothesShopCamera.Get()};
    for (Engine::Behaviour* b : all)
        if (b && b != keep) b->SetEnabled(false);
    if (keep) keep->SetEnabled(true);
}

void CameraManager::SetRigCamera() { EnableOnly(rigCamera.Get()); }

// The settings are written before EnableOnly, so the chase camera already has its new target and
// framing when it is switched on.
void CameraManager::SetVehicleCamera(Vehicles::VehicleComponents* components) {
    VehicleCamera* chase = vehicleCamera.Get();
    if (chase && components) {
        const auto& setting = components->cameraViewSetting;
        chase->cameraSwitchView = setting.cameraViews;
        chase->distance = setting.distance;
        chase->height = setting.height;
        chase->Angle = setting.angle;
        Engine::Transform* handle = components->handleTrigger.Get();
        // The camera follows the root of the door handle's hierarchy when there is a handle
        // trigger, else the root of the components' own object.
        chase->target.Reset(handle ? handle->Root() : components->GetTransform().Root());
        chase->vehicleType = components->type;
        chase->rotatedTarget = components->cameraTarget;
    }
    EnableOnly(chase);
}

void CameraManager::SetHelicopterCamera(Engine::Transform* cameraTarget) {
    // A null target is stored too, so the previous helicopter is not followed any longer.
    if (HelicopterCamera* heli = helicopterCamera.Get()) heli->targetPosition.Reset(cameraTarget);
    EnableOnly(helicopterCamera.Get());
}

void CameraManager::SetGunShopCamera() { EnableOnly(gunShopCamera.Get()); }

void CameraManager::SetClothesShopCamera() { EnableOnly(clothesShopCamera.Get()); }

// The behaviours go off first, so none of them is left on to move the camera away from the
// restored pose.
void CameraManager::SetMenuCamera() {
    EnableOnly(nullptr);
    GetTransform().SetPositionAndRotation(initialPosition, initialRotation);
}

std::string CameraManager::EnabledCameraName() const {
    struct Entry {
        const Engine::Behaviour* behaviour;
        const char* name;
    };
    const Entry entries[] = {{rigCamera.Get(), "rig"},
                             {vehicleCamera.Get(), "vehicle"},
                             {helicopterCamera.Get(), "helicopter"},
                             {gunShopCamera.Get(), "gunShop"},
                             {clothesShopCamera.Get(), "clothesShop"}};
    const char* found = "none";
    int enabled = 0;
    for (const Entry& e : entries) {
        if (e.behaviour && e.behaviour->IsEnabled()) {
            found = e.name;
            ++enabled;
        }
    }
    // With the rig and the vehicle camera both on, `found` ends as "vehicle" but `enabled` is 2,
    // so the answer is "none".
    return enabled == 1 ? found : "none";
}

nlohmann::json CameraManager::Report(Engine::World& world) {
    const CameraManager* manager = world.FindObjectOfType<CameraManager>();
    // Without a manager the rig's report is returned as it is, without the "behaviour" and
    // "farClip" entries added below.
    if (!manager) return Engine::OrbitCamera::Report(world);
    const std::string behaviour = manager->EnabledCameraName();
    nlohmann::json out;
    if (behaviour == "rig") {
        out = Engine::OrbitCamera::Report(world);
    } else {
        const Engine::Transform& t = manager->GetTransform();
        const Engine::Vec3 p = t.Position();
        const Engine::Vec3 e = t.EulerAngles();
        // Pitch above 180 degrees is brought to a signed angle, so 350 is reported as -10.
        // Distance starts as null and is filled in only for the vehicle and helicopter cameras.
        out = nlohmann::json{{"present", true},
                             {"position", {p.x, p.y, p.z}},
                             {"yaw", e.y},
                             {"pitch", e.x > 180.0f ? e.x - 360.0f : e.x},
                             {"distance", nullptr}};
        if (behaviour == "vehicle") {
            // No null check is needed: the name "vehicle" is returned only when that reference is
            // set and enabled. The same holds for the helicopter camera, but its target may be
            // empty, and then the distance stays null.
            out["distance"] = manager->vehicleCamera->CameraDistance();
        } else if (behaviour == "helicopter") {
            if (const Engine::Transform* to = manager->helicopterCamera->targetPosition.Get())
                out["distance"] = Engine::Math::Distance(p, to->Position());
        }
    }
    out["behaviour"] = behaviour;
    const Engine::Camera* main = Engine::Camera::Main(world);
    out["farClip"] = main ? nlohmann::json(main->FarClipPlane()) : nlohmann::json(nullptr);
    return out;
}

}  // namespace App::Camera
