/*
 * Holds back the work that needs a load's objects to exist, runs it on request, and turns object
 * paths into objects and problems into counted error lines.
 */
#include "engine/data/LoadContext.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

void LoadContext::RunFixups() {
    // The list is moved out first, so a fixup that calls Defer appends to the emptied member and
    // not to the vector being walked.
    auto list = std::move(fixups);
    fixups.clear();
    for (auto& f : list) f();
}

void LoadContext::Error(const std::string& field, const std::string& message) {
    ++errors;
    std::string where = file;
    if (!objectPath.empty()) where += ": " + objectPath;
    if (!field.empty()) where += ": " + field;
    Log::Error(where + ": " + message);
}

GameObject* LoadContext::ResolvePath(GameObject* from, const std::string& path) const {
    if (path.empty()) return from;
    if (path[0] == '/') {
        // For "/Car/Body/Wheel", first is "Car" and Find gets "Body/Wheel"; root is tried before
        // the world's roots, so it wins over a namesake.
        std::string rest = path.substr(1);
        size_t slash = rest.find('/');
        std::string first = rest.substr(0, slash);
        GameObject* base = nullptr;
        if (root && root->Name() == first) base = root;
        if (!base)
            for (GameObject* r : world.Roots())
                if (r->Name() == first && !r->IsDestroying()) {
                    base = r;
                    break;
                }
        if (!base) return nullptr;
        if (slash == std::string::npos) return base;
        Transform* t = base->GetTransform().Find(rest.substr(slash + 1));
        return t ? &t->GetGameObject() : nullptr;
    }
    if (!from) return nullptr;
    Transform* t = from->GetTransform().Find(path);
    return t ? &t->GetGameObject() : nullptr;
}

}  // namespace Engine
