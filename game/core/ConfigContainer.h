#pragma once
// Scene service carrying the game configuration asset.
#include "engine/core/Component.h"
#include "engine/data/DataAsset.h"
#include "game/core/GameConfigAsset.h"

namespace App {

class ConfigContainer : public Engine::Behaviour {
public:
    Engine::AssetRef<GameConfigAsset> gameConfig;
};

}  // namespace App
