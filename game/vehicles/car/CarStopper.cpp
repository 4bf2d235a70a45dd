/*
 * Checks each frame whether the vehicle has a driver and, if not, brakes it until it is still. A
 * driver clears both flags, so the next time the seat empties the whole sequence runs again.
 */
#include "game/vehicles/car/CarStopper.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/CarController.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"

namespace App::Vehicles {

void CarStopper::Awake() {
    components.Reset(GetComponentSafe<VehicleComponents>(*this));
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    carController.Reset(GetComponent<Engine::CarController>());
    motorbikeControl.Reset(GetComponent<Motorbike::MotorbikeControl>());
}

void CarStopper::Update() {
    const VehicleComponents* vehicle = components.Get();
    if (!vehicle) return;
    if (vehicle->driver) {
        stoped = false;
        stopping = false;
        return;
    }
    stopping = true;
    Engine::Rigidbody* body = _body.Get();
    Engine::CarController* car = carController.Get();
    Motorbike::MotorbikeControl* bike = motorbikeControl.Get();
    // Only motion along the heading counts, so a sideways slide reads as still. Without a body the
    // speed is 0 and the controls are released at once.
    const float forwardSpeed = body ? glm::dot(body->Velocity(), GetTransform().Forward()) : 0.0f;
    if (std::fabs(forwardSpeed) < StillSpeed) {
        // Releases the controls and puts the body to sleep once per stop, not every frame.
        if (stoped) return;
        if (car) car->Move(0.0f, 0.0f, 0.0f, 0.0f);
        if (bike) bike->Control(0.0f, 0.0f, 0.0f, 0.0f, true);
        stoped = true;
        if (body) {
            body->SetVelocity(Engine::Vec3(0.0f));
            body->Sleep();
        }
    } else if (car) {
        car->Move(0.0f, 0.0f, 0.0f, 1.0f);
    } else if (bike) {
        bike->Control(0.0f, 0.0f, 1.0f, 0.0f, true);
    }
}

}  // namespace App::Vehicles
