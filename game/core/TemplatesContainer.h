#pragma once
// Scene service carrying the gun and vehicle catalogues.
#include "engine/core/Component.h"
#include "engine/data/DataAsset.h"
#include "game/economy/GunCatalogue.h"
#include "game/economy/VehicleCatalogue.h"

namespace App {

class TemplatesContainer : public Engine::Behaviour {
public:
    Engine::AssetRef<GunCatalogue> gunCatalogue;
    Engine::AssetRef<VehicleCatalogue> vehicleCatalogue;
};

}  // namespace App
