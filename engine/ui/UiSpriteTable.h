#pragma once
// Sprites by id. Ids are registered by code (a render texture, say) or found by the loader (a PNG under
// assets/sprites/ once a window exists); an id that cannot be found is reported once and drawn as plain colour.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/ui/UiSprite.h"

namespace Engine {

class UiSpriteTable {
public:
    using Loader = std::function<std::optional<UiSprite>(const std::string& id)>;

    void Register(const std::string& id, const UiSprite& sprite) { sprites[id] = sprite; }
    void Remove(const std::string& id) { sprites.erase(id); }
    void SetLoader(Loader value) { loader = std::move(value); }
    // nullptr when unknown (and no loader finds it).
    const UiSprite* Find(const std::string& id);
    void Clear();

private:
    std::map<std::string, UiSprite> sprites;
    std::set<std::string> missing;
    Loader loader;
};

}  // namespace Engine
