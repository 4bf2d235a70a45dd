/*
 * Turns the player's sticks and speed lever into one flight direction per physics step and passes
 * it, with the turn, to HelicopterControls. Enabling and disabling the component also switches the
 * minigun handles below it, so flight and guns start and stop together.
 */
#include "game/vehicles/helicopter/HelicopterController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/player/cockpit/AccelerationJoystick.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/helicopter/HelicopterControls.h"
#include "game/weapons/WeaponLauncher.h"
#include "game/weapons/PlayerGunHandle.h"

namespace App::Vehicles {

void HelicopterController::Awake() {
    controls.Reset(GetComponentSafe<HelicopterControls>(*this));
    accelerationJoystick.Reset(ServiceLocator::Get<Player::AccelerationJoystick>());
}

void HelicopterController::EnableGunHandles(bool enabled) {
    for (Guns::PlayerGunHandle* handle : GetGameObject().GetComponentsInChildren<Guns::PlayerGunHandle>(true))
        handle->SetEnabled(enabled);
}

// The pilot is read from the hub at each enabling, so a new driver becomes the owner; without a
// hub or a driver the launchers keep the owner they had.
void HelicopterController::OnEnable() {
    // The minigun's rounds are the pilot's: the pedestrians and the police blame the pilot for what they hit.
    if (const auto* vehicle = GetComponent<VehicleComponents>())
        if (Engine::Transform* pilot = vehicle->driver.Get())
            for (Weapons::WeaponLauncher* launcher : GetGameObject().GetComponentsInChildren<Weapons::WeaponLauncher>(true))
                launcher->SetOwner(&pilot->GetGameObject());
    EnableGunHandles(true);
}

void HelicopterController::OnDisable() { EnableGunHandles(false); }

Engine::Vec3 HelicopterController::Direction(float horizontal, float vertical, float lever) {
    // The lever counts only while flying forward; otherwise the angle and y are zero. Full stick
    // with the lever at 1 gives a = 25 degrees, y = -0.42 and z = 0.91 - 0.18 = 0.73; the lever at
    // -1 gives the same z with y = 0.42.
    const float a = vertical > 0.0f ? lever * MaxVerticalAngle * Engine::Math::Deg2Rad : 0.0f;
    const float y = -vertical * std::sin(a);
    // The forward part takes the climb just worked out, not the stick.
    const float z = vertical * std::cos(a) + y * std::sin(a);
    return {horizontal, y, z};
}

void HelicopterController::FixedUpdate() {
    HelicopterControls* flight = controls.Get();
    if (!flight) return;
    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    const Player::AccelerationJoystick* joystick = accelerationJoystick.Get();
    // Without a joystick the lever reads as 0 and the flight stays level.
    const Engine::Vec3 direction = Direction(input.GetAxis("HorizontalJoystick"), input.GetAxis("VerticalJoystick"),
                                             joystick ? joystick->verticalAxis : 0.0f);
    flight->Move(direction, input.GetAxis("Horizontal"));
}

}  // namespace App::Vehicles
