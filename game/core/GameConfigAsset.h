#pragma once
// Designer-made game configuration: the title and the money that killed armed pedestrians drop.
#include <cstdint>

#include "engine/data/DataAsset.h"
#include "game/core/GameTitle.h"

namespace App {

class GameConfigAsset : public Engine::DataAsset {
public:
    GameTitle title = GameTitle::Unspecified;
    int32_t killMoneyPercentage = 0;
    int32_t minKillMoney = 0;
    int32_t maxKillMoney = 0;
};

}  // namespace App
