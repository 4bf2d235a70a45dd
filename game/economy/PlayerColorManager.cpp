#include "game/economy/PlayerColorManager.h"
