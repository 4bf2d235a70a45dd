/*
 * Both InstantiateInactive overloads go through Initialize, which supplies the holder, then to the
 * asset database, and the new copy is detached before it is returned. One holder serves all copies
 * made by this component and is destroyed with it. Copies already handed out sit at the scene
 * root, so they do not go with the holder.
 */
#include "game/core/InactiveInstantiate.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"

namespace App {

void InactiveInstantiate::Awake() { Initialize(); }

void InactiveInstantiate::Initialize() {
    // Asked before its own creation, or after someone destroyed the holder: make it (again).
    if (initialized && inactiveParent) return;
    initialized = true;
    Engine::GameObject* holder = GetWorld().CreateObject(HolderName);
    // Switched off before anything is placed below it, since copies rely on an inactive parent to
    // stay asleep.
    holder->SetActive(false);
    inactiveParent.Reset(&holder->GetTransform());
}

void InactiveInstantiate::OnDestroy() {
    if (Engine::Transform* holder = inactiveParent.Get()) GetWorld().Destroy(&holder->GetGameObject());
    inactiveParent.Reset(nullptr);
}

Engine::GameObject* InactiveInstantiate::InstantiateInactive(const Engine::TemplateRef& original) {
    return InstantiateInactive(original.id);
}

Engine::GameObject* InactiveInstantiate::InstantiateInactive(const std::string& templateId) {
    Initialize();
    Engine::World& world = GetWorld();
    auto* assets = world.GetSystem<Engine::AssetDatabase>();
    if (!assets) {
        Engine::Log::Error("InactiveInstantiate on '" + Name() + "': no asset database in this world.");
        return nullptr;
    }
    Engine::GameObject* copy = assets->Instantiate(world, templateId, inactiveParent.Get());
    if (!copy) return nullptr;
    // Must come before the detach: once the parent is gone, the copy's own inactive state is what
    // keeps its components from waking.
    copy->SetActive(false);
    copy->GetTransform().SetParent(nullptr);
    return copy;
}

}  // namespace App
