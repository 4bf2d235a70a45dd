/*
 * Binds the traffic component classes to type names and their settable members to field names in
 * the engine's type registry. The strings are independent of the C++ identifiers, so renaming a
 * member leaves its field name as it was. Members left out of a list are filled by the components
 * themselves or keep their initialisers.
 */
#include "game/vehicles/traffic/TrafficTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/vehicles/TrafficNodes.h"
#include "game/vehicles/car/AICarControl.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "game/vehicles/traffic/Node.h"
#include "game/vehicles/traffic/NodeConnector.h"
#include "game/vehicles/traffic/TrafficLight.h"
#include "game/vehicles/traffic/WaysControl.h"

namespace App::Vehicles {

void RegisterTrafficTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // `nodeState` is left out because Awake derives it from the next connector's object. `mode` is
    // only a starting value for a junction's usable ways, since WaysControl::Awake overwrites it.
    r.Register<Node>("Node")
        .Base<Engine::Behaviour>()
        .Field("previousNode", &Node::previousNode)
        .Field("nextNode", &Node::nextNode)
        .Field("previousNodeConnector", &Node::previousNodeConnector)
        .Field("nextNodeConnector", &Node::nextNodeConnector)
        .Field("widthDistance", &Node::widthDistance)
        .Field("trafficMode", &Node::trafficMode)
        .Field("mode", &Node::mode)
        .Field("parentPath", &Node::parentPath)
        .Field("firistNode", &Node::firistNode)
        .Field("lastNode", &Node::lastNode);
    // Needs no fields: Awake looks up both references, and the number comes from the object's
    // name.
    r.Register<NodeConnector>("NodeConnector").Base<Engine::Behaviour>();
    // `trafficMode` is a list of strings here, unlike the enum of the same name in Node;
    // ApplyLights uses only its size, as a limit on the ways it visits. `TrafficNumber` is a field
    // too, so the data picks the phase that is green first.
    r.Register<WaysControl>("WaysControl")
        .Base<Engine::Behaviour>()
        .Field("ways", &WaysControl::ways)
        .Field("way1Mode", &WaysControl::way1Mode)
        .Field("way2Mode", &WaysControl::way2Mode)
        .Field("way3Mode", &WaysControl::way3Mode)
        .Field("way4Mode", &WaysControl::way4Mode)
        .Field("nodeConnector1", &WaysControl::nodeConnector1)
        .Field("nodeConnector2", &WaysControl::nodeConnector2)
        .Field("nodeConnector3", &WaysControl::nodeConnector3)
        .Field("nodeConnector4", &WaysControl::nodeConnector4)
        .Field("TCActive", &WaysControl::TCActive)
        .Field("TrafficWays", &WaysControl::TrafficWays)
        .Field("trafficNumbers", &WaysControl::trafficNumbers)
        .Field("trafficMode", &WaysControl::trafficMode)
        .Field("TrafficTime", &WaysControl::TrafficTime)
        .Field("TrafficNumber", &WaysControl::TrafficNumber);
    // The node whose mode is shown is no field, as Start takes it from the light's own object;
    // `currentNode` serves the distance test.
    r.Register<TrafficLight>("TrafficLight")
        .Base<Engine::Behaviour>()
        .Field("currentNode", &TrafficLight::currentNode)
        .Field("redLight", &TrafficLight::redLight)
        .Field("yellowLight", &TrafficLight::yellowLight)
        .Field("greenLight", &TrafficLight::greenLight);
    r.Register<TrafficNodes>("TrafficNodes").Base<Engine::Behaviour>();

    // `omezeni` left unset stays at FarFrames (30), and TrafficReport counts such a driven car
    // among the far brains until the value drops to 1.
    r.Register<AIVehicle>("AIVehicle")
        .Base<Engine::Behaviour>()
        .Field("vehicleStatus", &AIVehicle::vehicleStatus)
        .Field("forwardSpeed", &AIVehicle::forwardSpeed)
        .Field("steerSpeed", &AIVehicle::steerSpeed)
        .Field("nextNodeDistance", &AIVehicle::nextNodeDistance)
        .Field("rayCastLentgh", &AIVehicle::rayCastLentgh)
        .Field("rayCastBackLentgh", &AIVehicle::rayCastBackLentgh)
        .Field("rayCastAngle", &AIVehicle::rayCastAngle)
        .Field("raycastPoint", &AIVehicle::raycastPoint)
        .Field("layerMask", &AIVehicle::layerMask)
        .Field("horn", &AIVehicle::horn)
        .Field("currentNodeConnector", &AIVehicle::currentNodeConnector)
        .Field("nextNodeConnector", &AIVehicle::nextNodeConnector)
        .Field("wayMove", &AIVehicle::wayMove)
        .Field("myStatus", &AIVehicle::myStatus)
        .Field("widthDistance", &AIVehicle::widthDistance)
        .Field("omezeni", &AIVehicle::omezeni);
    r.Register<AICarControl>("AICarControl")
        .Base<Engine::Behaviour>()
        .Field("maxSpeedHurryCoeff", &AICarControl::maxSpeedHurryCoeff)
        .Field("maxSpeed", &AICarControl::maxSpeed);
}

}  // namespace App::Vehicles
