#include "game/vehicles/traffic/Node.h"
