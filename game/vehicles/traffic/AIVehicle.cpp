#include "game/vehicles/traffic/AIVehicle.h"
