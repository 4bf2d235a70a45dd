#include "game/economy/VehicleTemplateId.h"
