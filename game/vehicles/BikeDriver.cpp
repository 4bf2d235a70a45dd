#include "game/vehicles/BikeDriver.h"
