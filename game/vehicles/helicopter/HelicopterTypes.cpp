/*
 * Makes the helicopter components known to the engine's type registry, each under a name and with
 * the members that can be reached by name. Every type gives Engine::Behaviour as its base. Members
 * are bound through member pointers, so renaming one in its class stops the build here, while the
 * string beside it stays as it is until changed by hand.
 */
#include "game/vehicles/helicopter/HelicopterTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/vehicles/helicopter/HelicopterController.h"
#include "game/vehicles/helicopter/HelicopterControls.h"
#include "game/vehicles/helicopter/HelicopterCrashAnimation.h"
#include "game/vehicles/helicopter/HelicopterManager.h"
#include "game/vehicles/helicopter/RotorSpinner.h"
#include "game/vehicles/helicopter/SplineCircuit.h"

namespace App::Vehicles {

void RegisterHelicopterTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<RotorSpinner>("RotorSpinner")
        .Base<Engine::Behaviour>()
        .Field("axis", &RotorSpinner::axis)
        .Field("degreesPerSecond", &RotorSpinner::degreesPerSecond);
    r.Register<HelicopterControls>("HelicopterControls")
        .Base<Engine::Behaviour>()
        .Field("maxForce", &HelicopterControls::maxForce)
        .Field("maxTorque", &HelicopterControls::maxTorque);
    // With no fields listed, nothing in this component can be set by name through the registry.
    r.Register<HelicopterController>("HelicopterController").Base<Engine::Behaviour>();
    // The flight state (`active`, `raising`, `landing`) is not listed, and neither are references
    // such as `health`, `controller` and `groundCollider`, so this registration gives no access to
    // them.
    r.Register<HelicopterManager>("HelicopterManager")
        .Base<Engine::Behaviour>()
        .Field("minY", &HelicopterManager::minY)
        .Field("landDistance", &HelicopterManager::landDistance)
        .Field("raisingSpeed", &HelicopterManager::raisingSpeed)
        .Field("landForce", &HelicopterManager::landForce)
        .Field("landDuration", &HelicopterManager::landDuration)
        .Field("areaCollider", &HelicopterManager::areaCollider)
        .Field("propelerBlur", &HelicopterManager::propelerBlur)
        .Field("propelerRotator", &HelicopterManager::propelerRotator)
        .Field("rotorSound", &HelicopterManager::rotorSound);
    r.Register<HelicopterCrashAnimation>("HelicopterCrashAnimation")
        .Base<Engine::Behaviour>()
        .Field("bodyDrag", &HelicopterCrashAnimation::bodyDrag)
        .Field("bodyAngularDrag", &HelicopterCrashAnimation::bodyAngularDrag)
        .Field("explosionDelay", &HelicopterCrashAnimation::explosionDelay)
        .Field("rotorFireGO", &HelicopterCrashAnimation::rotorFireGO)
        .Field("audioSource", &HelicopterCrashAnimation::audioSource);
    // Only the two scene references are listed: SplineCircuit::Awake looks up `crimeManager` and
    // Check finds `playerTransform`, so neither needs a field.
    r.Register<SplineCircuit>("SplineCircuit")
        .Base<Engine::Behaviour>()
        .Field("spline", &SplineCircuit::spline)
        .Field("vehicle", &SplineCircuit::vehicle);
}

}  // namespace App::Vehicles
