#include "game/weapons/GrenadeMesh.h"
