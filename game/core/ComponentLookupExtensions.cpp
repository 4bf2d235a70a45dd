/*
 * Writes the shared line for a missing component and builds an object's path by walking up its
 * parents.
 */
#include "game/core/ComponentLookupExtensions.h"

#include <vector>

namespace App {

void LogComponentMissing(const char* where, const std::string& typeName, const std::string& objectName) {
    Engine::Log::Error("Component '" + typeName + "' not found " + where + " game object with name '" + objectName +
                       "'.");
}

std::string GetFullPath(const Engine::GameObject& go) {
    std::vector<const Engine::GameObject*> chain;
    for (const Engine::GameObject* at = &go; at; at = at->ParentObject()) chain.push_back(at);
    std::string path;
    // The chain runs from the object up, so it is read backwards: Hand, Arm, Body gives
    // "Body/Arm/Hand".
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += "/";
        path += (*it)->Name();
    }
    return path;
}

}  // namespace App
