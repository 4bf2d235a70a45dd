#pragma once
// Puts a driver made from a template into the vehicle's driver's seat when the scene starts (through its car or
// motorbike driver, by the vehicle's kind): a parked vehicle with someone at the wheel (the traffic's drivers
// come from the pools).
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
