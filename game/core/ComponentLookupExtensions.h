#pragma once
// Sibling, child and parent component lookups that log one fixed line when the component is missing, so that
// wiring mistakes show up once at creation instead of as silent failures later.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/TypeNames.h"

namespace App {

void LogComponentMissing(const char* where, const std::string& typeName, const std::string& objectName);

template <class T>
T* GetComponentSafe(const Engine::GameObject& go) {
    T* found = go.GetComponent<T>();
    if (!found) LogComponentMissing("on", TypeDisplayName<T>(), go.Name());
    return found;
}
template <class T>
T* GetComponentSafe(const Engine::Component& from) {
    return GetComponentSafe<T>(from.GetGameObject());
}

template <class T>
T* GetComponentInChildrenSafe(const Engine::GameObject& go, bool includeInactive = false) {
    T* found = go.GetComponentInChildren<T>(includeInactive);
    if (!found) LogComponentMissing("in children of", TypeDisplayName<T>(), go.Name());
    return found;
}
template <class T>
T* GetComponentInChildrenSafe(const Engine::Component& from, bool includeInactive = false) {
    return GetComponentInChildrenSafe<T>(from.GetGameObject(), includeInactive);
}

template <class T>
T* GetComponentInParents(const Engine::GameObject& go) {
    return go.GetComponentInParent<T>();
}
template <class T>
T* GetComponentInParents(const Engine::Component& from) {
    return GetComponentInParents<T>(from.GetGameObject());
}

template <class T>
T* GetComponentInParentsSafe(const Engine::GameObject& go) {
    T* found = go.GetComponentInParent<T>();
    if (!found) LogComponentMissing("on parents of", TypeDisplayName<T>(), go.Name());
    return found;
}
template <class T>
T* GetComponentInParentsSafe(const Engine::Component& from) {
    return GetComponentInParentsSafe<T>(from.GetGameObject());
}

// Names of the object and its ancestors, root first, joined by "/".
std::string GetFullPath(const Engine::GameObject& go);

}  // namespace App
