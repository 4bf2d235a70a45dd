#include "game/player/FightController.h"
