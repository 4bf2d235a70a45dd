#pragma once
// One stored local pose of an object, numbered.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"

namespace App::Spawn {

struct SnapItem {
    int32_t index = 0;
    Engine::Vec3 position{0.0f};
    Engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    static void Describe(Engine::StructFields<SnapItem>& f) {
        f.Field("index", &SnapItem::index).Field("position", &SnapItem::position).Field("rotation", &SnapItem::rotation);
    }
};

}  // namespace App::Spawn
