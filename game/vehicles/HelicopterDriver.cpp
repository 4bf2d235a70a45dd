#include "game/vehicles/HelicopterDriver.h"
