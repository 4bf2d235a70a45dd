#include "game/vehicles/BicycleDriver.h"
