#include "game/economy/EconomyTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/economy/garage/GarageControlZone.h"
#include "game/economy/garage/GarageDoors.h"
#include "game/economy/garage/GarageInterior.h"
#include "game/economy/garage/GarageManager.h"

namespace App::SaveSystem {

void RegisterEconomyTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    using namespace App::Garage;
    r.Register<GarageDoors>("GarageDoors")
        .Base<Engine::Behaviour>()
        .Field("speed", &GarageDoors::speed)
        .Field("openedPostionTransform", &GarageDoors::openedPostionTransform)
        .Field("a", &GarageDoors::a)
        .Field("audio", &GarageDoors::audio)
        .Method("Open", &GarageDoors::Open)
        .Method("Close", &GarageDoors::Close);
    r.Register<GarageInterior>("GarageInterior").Base<Engine::Behaviour>();
    r.Register<GarageControlZone>("GarageControlZone").Base<Engine::Behaviour>().Field("doors", &GarageControlZone::doors);
    r.Register<GarageManager>("GarageManager")
        .Base<Engine::Behaviour>()
        .Field("vehicleSpawnPosition", &GarageManager::vehicleSpawnPosition)
        .Field("garageNum", &GarageManager::garageNum);
}

}  // namespace App::SaveSystem
