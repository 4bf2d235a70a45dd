#pragma once
// On each vehicle template, and so on every vehicle made from one: the designer's id of the template, which the
// garage stores to rebuild a parked vehicle.
#include <string>

#include "engine/core/Component.h"

namespace App {

class VehicleTemplateId : public Engine::Behaviour {
public:
    std::string tid;
};

}  // namespace App
