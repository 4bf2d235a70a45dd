#pragma once
// The world's persistent key-value store: opened by the app (or a test) and committed at the end of every frame,
// so the game never has to flush. Game code reaches it with StoreSystem::Of(world).
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/store/KeyValueStore.h"

namespace Engine {

class StoreSystem : public EngineSystem {
public:
    int Priority() const override { return 900; }  // after gameplay systems, before the scene switch
    bool Open(const std::string& path) { return store.Open(path); }
    KeyValueStore& Store() { return store; }
    void OnEndOfFrame(World&) override { store.Commit(); }
    ~StoreSystem() override { store.Close(); }
    // The store of a world, or nullptr when none was opened.
    static KeyValueStore* Of(World& world);

private:
    KeyValueStore store;
};

}  // namespace Engine
