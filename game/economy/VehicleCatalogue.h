#pragma once
// Designer-made lists of the vehicle templates by kind; its lookups are added with the vehicles.
#include "engine/data/DataAsset.h"

namespace App {

class VehicleCatalogue : public Engine::DataAsset {};

}  // namespace App
