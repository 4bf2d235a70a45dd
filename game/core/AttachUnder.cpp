/*
 * Reparents the object once on waking, after ruling out a missing parent and a loop.
 */
#include "game/core/AttachUnder.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace App {

void AttachUnder::Awake() {
    Engine::Transform* target = parent.Get();
    if (!target) {
        Engine::Log::Error("AttachUnder on '" + Name() + "' has no parent to go under.");
        return;
    }
    // Going under its own descendant would close a loop in the hierarchy.
    if (target->IsChildOf(GetTransform())) {
        Engine::Log::Error("AttachUnder on '" + Name() + "': its parent lies below it; left where it is.");
        return;
    }
    GetTransform().SetParent(target, false);
}

}  // namespace App
