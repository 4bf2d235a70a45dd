/*
 * Finds the parent transform on demand; without a parent callers get null.
 */
#include "game/ai/AbstractAIScript.h"

#include "engine/core/Transform.h"

namespace App::AI {

Engine::Transform* AbstractAIScript::ComponentsRoot() {
    if (!componentsRoot) componentsRoot.Reset(GetTransform().Parent());
    return componentsRoot.Get();
}

}  // namespace App::AI
