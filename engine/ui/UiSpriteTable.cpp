/*
 * Looks sprites up by id, asking the loader on first use and remembering hits and misses alike.
 */
#include "engine/ui/UiSpriteTable.h"

#include "engine/core/Log.h"

namespace Engine {

const UiSprite* UiSpriteTable::Find(const std::string& id) {
    if (id.empty()) return nullptr;
    auto it = sprites.find(id);
    if (it != sprites.end()) return &it->second;
    // Without a loader the id is not marked missing, so a loader set later still gets asked.
    if (!loader || missing.count(id)) return nullptr;
    if (auto loaded = loader(id)) return &(sprites[id] = *loaded);
    missing.insert(id);
    Log::Warning("Sprite '" + id + "' was not found; drawn as plain colour.");
    return nullptr;
}

void UiSpriteTable::Clear() {
    sprites.clear();
    missing.clear();
}

}  // namespace Engine
