#include "game/player/ClimbController.h"
