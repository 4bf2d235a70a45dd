#include "game/weapons/GrenadeThrowController.h"
