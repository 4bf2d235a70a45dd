#include "game/vehicles/AbstractVehicleDriver.h"
