#include "game/player/RopeController.h"
