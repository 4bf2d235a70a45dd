/*
 * Chooses the store afresh on each Get, so one that closes is passed over from the next call on.
 * The pointer given to Set and the log flag sit together in a slot of the world, which keeps
 * worlds apart.
 */
#include "game/core/GameStore.h"

#include "engine/core/Log.h"
#include "engine/store/StoreSystem.h"

namespace App {

namespace {
struct GameStoreSlot {
    Engine::KeyValueStore* store = nullptr;  // not a scene object; owned by the app or the test
    bool reportedMissing = false;
};
}  // namespace

Engine::KeyValueStore* GameStore::Get() {
    Engine::World* world = Engine::World::Current();
    if (!world) return nullptr;
    GameStoreSlot& slot = world->Slot<GameStoreSlot>();
    // The pointer is raw and used here, so its owner must Set nullptr before destroying the store.
    if (slot.store && slot.store->IsOpen()) return slot.store;
    if (Engine::KeyValueStore* engineStore = Engine::StoreSystem::Of(*world)) return engineStore;
    if (!slot.reportedMissing) {
        slot.reportedMissing = true;
        Engine::Log::Error("No key-value store is open; progress is not saved.");
    }
    return nullptr;
}

void GameStore::Set(Engine::World& world, Engine::KeyValueStore* store) {
    GameStoreSlot& slot = world.Slot<GameStoreSlot>();
    slot.store = store;
    // Re-arms the message, so a later loss is logged again.
    slot.reportedMissing = false;
}

}  // namespace App
