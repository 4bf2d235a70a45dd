#include "game/player/RagdollHelper.h"
