#include "game/weapons/ShotController.h"
