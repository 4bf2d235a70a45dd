#pragma once
// The key-value store the game saves into. The app (or a test) puts it into the current world with Set; a
// world whose engine store system has an open store uses that one otherwise. Without either, saving is off:
// one log line, then nullptr.
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"

namespace App {

class GameStore {
public:
    GameStore() = delete;
    static Engine::KeyValueStore* Get();
    static void Set(Engine::World& world, Engine::KeyValueStore* store);
};

}  // namespace App
