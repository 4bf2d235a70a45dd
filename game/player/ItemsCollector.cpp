#include "game/player/ItemsCollector.h"
