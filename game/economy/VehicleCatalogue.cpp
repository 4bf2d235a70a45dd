/*
 * Finds a vehicle template by its id in a list of id and template pairs. The first call builds
 * that list from the prototypes; later calls only search it.
 */
#include "game/economy/VehicleCatalogue.h"

#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/economy/VehicleTemplateId.h"

namespace App {

Engine::TemplateRef VehicleCatalogue::Find(const std::string& tid) {
    if (!ids) {
        // Created before the scan, so an empty result also counts as built. Changes to the
        // template lists after this point are not picked up.
        ids.emplace();
        Engine::World* world = Engine::World::Current();
        // This order decides which template wins when two share an id, because the pairs keep it
        // and the search below returns the first match.
        const std::vector<Engine::TemplateRef>* searched[] = {&templates,     &superSportTemplates, &policeTemplates,
                                                              &bikeTemplates, &taxiTemplates,       &ambulanceTemplates,
                                                              &firetruckTemplates};
        for (const auto* list : searched) {
            for (const Engine::TemplateRef& ref : *list) {
                if (!world || !ref) continue;
                Engine::GameObject* prototype = world->GetOrAddSystem<Engine::AssetDatabase>().Prototype(*world, ref.id);
                if (!prototype) continue;
                if (const auto* id = GetComponentSafe<VehicleTemplateId>(*prototype)) ids->emplace_back(id->tid, ref);
            }
        }
    }
    for (const auto& [id, ref] : *ids)
        if (id == tid) return ref;
    return {};
}

}  // namespace App
