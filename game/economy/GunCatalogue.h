#pragma once
// Designer-made list of the gun, ammunition and grenade templates; its lookups are added with the weapons.
#include "engine/data/DataAsset.h"

namespace App {

class GunCatalogue : public Engine::DataAsset {};

}  // namespace App
