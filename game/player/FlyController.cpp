#include "game/player/FlyController.h"
