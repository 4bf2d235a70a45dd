#include "game/vehicles/GyroboardDriver.h"
