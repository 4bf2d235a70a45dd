#include "game/vehicles/CarDriver.h"
