#pragma once
// Designer-made lists of the vehicle templates by kind, for the spawners and the garage. Data asset of the form
//   {"type": "VehicleCatalogue", "fields": {"templates": ["sedan", ...], "bikeTemplates": [...], ...}}
// Every template of the seven vehicle lists carries a VehicleTemplateId; bicycles and gyroboards need none.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/TemplateRef.h"

namespace App {

class VehicleCatalogue : public Engine::DataAsset {
public:
    std::vector<Engine::TemplateRef> templates;  // ordinary cars
    std::vector<Engine::TemplateRef> bikeTemplates;
    std::vector<Engine::TemplateRef> superSportTemplates;
    std::vector<Engine::TemplateRef> policeTemplates;
    std::vector<Engine::TemplateRef> taxiTemplates;
    std::vector<Engine::TemplateRef> ambulanceTemplates;
    std::vector<Engine::TemplateRef> firetruckTemplates;
    std::vector<Engine::TemplateRef> bicycles;
    std::vector<Engine::TemplateRef> gyroboards;
    // The player's helicopter and the police helicopter; like the street vehicles, not searched by id.
    std::vector<Engine::TemplateRef> helicopters;

    // The first template whose VehicleTemplateId has exactly that id, searching ordinary cars, super sport
    // cars, police, motorbikes, taxis, ambulances and fire trucks in that order; unset when none has it.
    // The ids are read from the templates' prototypes on the first call and kept.
    Engine::TemplateRef Find(const std::string& tid);

private:
    std::optional<std::vector<std::pair<std::string, Engine::TemplateRef>>> ids;
};

}  // namespace App
