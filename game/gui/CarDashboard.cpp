/*
 * Finds the driven car anew each frame by going from the enabled vehicle camera to its target and
 * up to an AIVehicle. If any link is absent the graphics are switched off and nothing else is
 * updated; otherwise the widgets are filled from that vehicle.
 */
#include "game/gui/CarDashboard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/HudReport.h"
#include "game/gui/VehicleCamera.h"
#include "game/vehicles/traffic/AIVehicle.h"

namespace App::GUI {

void CarDashboard::Awake() {
    HudReport::Add(GetWorld());
    vehicleCamera.Reset(ServiceLocator::Get<Camera::VehicleCamera>());
}

// With automatic gears the number needs a speed above 1: gear 1 at 0.5 shows "N", and gear 0 at 5
// shows "R". With manual gears speed plays no part, and the neutral flag is tested before gear 0
// is read as reverse.
CarDashboard::Gear CarDashboard::GearOf(const Vehicles::AIVehicle& v) {
    const bool moving = v.vehicleSpeed > 1.0f;
    if (v.automaticGear) {
        if (v.currentGear > 0 && moving) return {std::to_string(v.currentGear), Green};
        if (moving) return {"R", Red};
        return {"N", White};
    }
    if (v.neutralGear) return {"N", White};
    if (v.currentGear != 0) return {std::to_string(v.currentGear), Green};
    return {"R", Red};
}

// 0 rpm gives 175 degrees, 3500 gives 0, and from 5300 upwards the needle rests at -90.
float CarDashboard::NeedleAngle(float motorRPM) { return -std::clamp(motorRPM / 20.0f - 175.0f, -180.0f, 90.0f); }

// Acts only on a change. `shown` starts true, so the first frame without a car really does switch
// the graphics off.
void CarDashboard::Show(bool value) {
    if (shown == value) return;
    shown = value;
    for (Engine::Graphic* graphic : GetGameObject().GetComponentsInChildren<Engine::Graphic>(true))
        graphic->SetEnabled(value);
}

void CarDashboard::Update() {
    const Camera::VehicleCamera* camera = vehicleCamera.Get();
    const Engine::Transform* target = camera && camera->IsActiveAndEnabled() ? camera->target.Get() : nullptr;
    const Vehicles::AIVehicle* vehicle =
        target ? target->GetGameObject().GetComponentInParent<Vehicles::AIVehicle>() : nullptr;
    Show(vehicle != nullptr);
    if (!vehicle) return;
    if (Engine::Text* t = speedText.Get()) t->SetText(std::to_string(static_cast<int>(vehicle->vehicleSpeed)));
    if (Engine::Text* t = gearText.Get()) {
        const Gear gear = GearOf(*vehicle);
        t->SetText(gear.text);
        t->SetColor(gear.colour);
    }
    if (Engine::Image* needle = tachometerNeedle.Get())
        needle->GetTransform().SetLocalEulerAngles(Engine::Vec3(0.0f, 0.0f, NeedleAngle(vehicle->motorRPM)));
    // The bar shrinks along x only: a `powerShift` of 50 gives half its width.
    if (Engine::Image* nitro = nitroBarInner.Get())
        nitro->GetTransform().SetLocalScale(Engine::Vec3(vehicle->powerShift / 100.0f, 1.0f, 1.0f));
}

}  // namespace App::GUI
