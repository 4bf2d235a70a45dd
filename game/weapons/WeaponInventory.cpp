#include "game/weapons/WeaponInventory.h"
