/*
 * Turns the project's JSON into settings one key at a time, then hands them to a world. A bad
 * entry costs a log line and is skipped while its neighbours still count; just an unreadable
 * document or a root that is not an object makes Load fail. Load comes before ApplyTo, which
 * leaves a copy of the settings in the world's slot.
 */
#include "engine/data/ProjectSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/JsonFile.h"

namespace Engine {

bool ProjectSettings::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    // Layers 3 and 5 are tested as bit 5 of collisionMask[3].
    return (collisionMask[static_cast<size_t>(a)] >> b) & 1u;
}

void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    // Both rows are written so that the matrix stays symmetric and LayersCollide gives the same
    // answer for (a, b) and (b, a).
    auto set = [&](int i, int j) {
        if (collide) collisionMask[static_cast<size_t>(i)] |= (1u << j);
        else collisionMask[static_cast<size_t>(i)] &= ~(1u << j);
    };
    set(a, b);
    set(b, a);
}

bool ProjectSettings::Load(const std::string& path) {
    std::string error;
    auto doc = JsonFile::Read(path, error);
    if (!doc || !doc->is_object()) {
        Log::Error(path + ": cannot use the project settings: " + (doc ? "the root is not an object" : error));
        return false;
    }
    nlohmann::json& j = *doc;
    if (j.contains("tags") && j["tags"].is_array()) {
        for (auto& t : j["tags"]) {
            if (t.is_string()) tags.push_back(t.get<std::string>());
            else Log::Error(path + ": tags: expected strings");
        }
    }
    if (j.contains("layers") && j["layers"].is_object())
        for (auto it = j["layers"].begin(); it != j["layers"].end(); ++it) {
            int index = -1;
            try {
                // stoi throws on text without a number and on overflow; index then stays -1 and
                // the range test below reports the key.
                index = std::stoi(it.key());
            } catch (...) {
            }
            if (index < 0 || index > 31 || !it.value().is_string()) {
                Log::Error(path + ": layers: bad entry '" + it.key() + "'");
                continue;
            }
            layers[static_cast<size_t>(index)] = it.value().get<std::string>();
        }
    // "ignoreCollisions": [[a, b], ...] pairs of layer numbers that never collide.
    if (j.contains("ignoreCollisions") && j["ignoreCollisions"].is_array())
        for (auto& pair : j["ignoreCollisions"]) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer()) {
                Log::Error(path + ": ignoreCollisions: expected [layer, layer] pairs");
                continue;
            }
            SetLayersCollide(pair[0].get<int>(), pair[1].get<int>(), false);
        }
    // "collidesOnlyWith": {"layer": [layer, ...]}: the layer meets those layers and no others (a sensor's layer).
    if (j.contains("collidesOnlyWith") && j["collidesOnlyWith"].is_object())
        for (auto it = j["collidesOnlyWith"].begin(); it != j["collidesOnlyWith"].end(); ++it) {
            int layer = -1;
            try {
                layer = std::stoi(it.key());
            } catch (...) {
            }
            uint32_t with = 0;
            // The row is gathered in `with` before the matrix is touched, so one bad number
            // rejects the entry and leaves the matrix as it was. For {"5": [1, 2]}, `with` becomes
            // 2 | 4 = 6.
            bool good = layer >= 0 && layer <= 31 && it.value().is_array();
            if (good)
                for (auto& other : it.value()) {
                    const int64_t n = other.is_number_integer() ? other.get<int64_t>() : -1;
                    if (n < 0 || n > 31) good = false;
                    else with |= 1u << n;
                }
            if (!good) {
                Log::Error(path + ": collidesOnlyWith: bad entry '" + it.key() + "' (expected a layer and a list of layers)");
                continue;
            }
            // All 32 pairs of the layer are rewritten, on and off. This runs after
            // ignoreCollisions, so a pair ignored there collides again when listed here; between
            // two entries that share a pair, the one handled later decides.
            for (int other = 0; other < 32; ++other) SetLayersCollide(layer, other, (with >> other) & 1u);
        }
    if (j.contains("scenes") && j["scenes"].is_array())
        for (auto& s : j["scenes"]) {
            if (s.is_string()) scenes.push_back(s.get<std::string>());
            else Log::Error(path + ": scenes: expected scene names");
        }
    // The step is what the physics and every fixed update run on: a value out of range keeps the default.
    if (j.contains("fixedDeltaTime")) {
        const auto& v = j["fixedDeltaTime"];
        if (v.is_number() && v.get<double>() >= 0.0001 && v.get<double>() <= 1.0) fixedDeltaTime = v.get<float>();
        else Log::Error(path + ": fixedDeltaTime: expected seconds from 0.0001 to 1; using " + std::to_string(fixedDeltaTime));
    }
    if (j.contains("maxStepsPerFrame")) {
        const auto& v = j["maxStepsPerFrame"];
        // The range is tested on 64 bits before narrowing to int, so 4294967297 is refused and
        // cannot wrap round to 1.
        if (v.is_number_integer() && v.get<int64_t>() >= 1 && v.get<int64_t>() <= 100) maxStepsPerFrame = v.get<int>();
        else Log::Error(path + ": maxStepsPerFrame: expected a whole number from 1 to 100; using " + std::to_string(maxStepsPerFrame));
    }
    return true;
}

void ProjectSettings::ApplyTo(World& world) const {
    for (auto& t : tags) world.DefineTag(t);
    // An empty string means the file gave the layer no name, and the world's own name for it is
    // left alone.
    for (int i = 0; i < 32; ++i)
        if (!layers[static_cast<size_t>(i)].empty()) world.SetLayerName(i, layers[static_cast<size_t>(i)]);
    world.GetTime().SetFixedDeltaTime(fixedDeltaTime);
    world.GetTime().SetMaxStepsPerFrame(maxStepsPerFrame);
    // The world gets its own copy, so later changes to this object do not reach it.
    world.Slot<ProjectSettings>() = *this;
}

int ProjectSettings::SceneIndex(const std::string& name) const {
    // A name listed twice gives its first index.
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace Engine
