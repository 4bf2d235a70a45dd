#include "game/economy/ClothesManager.h"
