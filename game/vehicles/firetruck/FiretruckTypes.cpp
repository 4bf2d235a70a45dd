/*
 * Makes the fire truck's three components known to the engine's type registry, each under a text
 * name with its base and, where it has them, the fields that can be reached by name. Working state
 * such as the turret's yaw or the jet's Distance is left out.
 */
#include "game/vehicles/firetruck/FiretruckTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/firetruck/Cannon.h"
#include "game/vehicles/firetruck/PlayerFiretruckControl.h"
#include "game/vehicles/firetruck/TankTowerControl.h"

namespace App::Vehicles {

void RegisterFiretruckTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // currentState is listed along with the designer data; targetTransform and the rest poses are
    // not, and Start reads the rest poses from the transforms.
    r.Register<TankTowerControl>("TankTowerControl")
        .Base<Engine::Behaviour>()
        .Field("horizontalSpeed", &TankTowerControl::horizontalSpeed)
        .Field("verticalSpeed", &TankTowerControl::verticalSpeed)
        .Field("minCannonAngle", &TankTowerControl::minCannonAngle)
        .Field("maxCannonAngle", &TankTowerControl::maxCannonAngle)
        .Field("cannonAngleOffset", &TankTowerControl::cannonAngleOffset)
        .Field("cameraRotator", &TankTowerControl::cameraRotator)
        .Field("cannonTransform", &TankTowerControl::cannonTransform)
        .Field("virtualTarget", &TankTowerControl::virtualTarget)
        .Field("currentState", &TankTowerControl::currentState);
    r.Register<Cannon>("Cannon")
        .Base<Engine::Behaviour>()
        .Field("waterFlowObject", &Cannon::waterFlowObject)
        .Field("waterFlowParticles", &Cannon::waterFlowParticles)
        .Field("MaxDistance", &Cannon::MaxDistance)
        .Field("layerMask", &Cannon::layerMask)
        .Field("debug", &Cannon::debug);
    // Has no fields to list, since its Awake looks up all three references itself.
    r.Register<PlayerFiretruckControl>("PlayerFiretruckControl").Base<Engine::Behaviour>();
}

}  // namespace App::Vehicles
