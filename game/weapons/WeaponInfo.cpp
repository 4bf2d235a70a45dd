#include "game/weapons/WeaponInfo.h"
