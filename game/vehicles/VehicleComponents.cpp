#include "game/vehicles/VehicleComponents.h"
