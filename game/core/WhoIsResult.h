#pragma once
// What an identification found: the entity's root and the kind that matched. A result whose entity had been
// seen before by the same effect is skipped: it keeps the kind but has no root, so it counts as empty.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/WhoIsItemDefinition.h"

namespace App {

struct WhoIsResult {
    Engine::Ref<Engine::Transform> transform;
    Engine::Ref<Engine::GameObject> entityObject;
    WhoIsKind definition;
    bool skipped = false;

    bool IsEmpty() const { return !transform; }
    // The kind that matched is that very kind (kinds compare by identity).
    bool Compare(const WhoIsKind& kind) const;
    bool Compare(const WhoIsMask& mask) const;
};

}  // namespace App
