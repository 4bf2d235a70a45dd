#pragma once
// Puts a driver made from a template into the car's driver's seat when the scene starts: a parked car with
// someone at the wheel, until the population spawners crew the traffic.
#include "engine/core/Component.h"
#include "engine/data/TemplateRef.h"

namespace App::Vehicles {

class CrewOnStart : public Engine::Behaviour {
public:
    Engine::TemplateRef driverTemplate;
    std::string driverName = "Driver";

    void Start() override;
};

}  // namespace App::Vehicles
