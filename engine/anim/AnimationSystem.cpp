/*
 * Steps the registered animators in order of registration and caches parsed controllers by id.
 * Files and documents from code go through the same Parse, which logs a broken one and gives null.
 * Animators share a controller through the cached pointer.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/JsonFile.h"

namespace Engine {

void AnimationSystem::OnAnimate(World& world, float deltaTime) {
    // Animators made by an event handler during this pass start next frame.
    size_t count = animators.size();
    // Indexes up to the old size instead of iterating, because Step can run handlers that register
    // animators and so reallocate the vector.
    for (size_t i = 0; i < count; ++i) {
        Animator* a = animators[i].Get();
        if (a && a->IsActiveAndEnabled()) a->Step(deltaTime);
    }
    animators.erase(std::remove_if(animators.begin(), animators.end(), [](const Ref<Animator>& r) { return !r; }),
                    animators.end());
}

void AnimationSystem::Register(Animator& animator) {
    // Awake and SetController both register, so a repeat must not add the animator again, or it
    // would step twice a frame.
    for (const auto& r : animators)
        if (r.Get() == &animator) return;
    animators.emplace_back(&animator);
}

std::shared_ptr<const AnimatorController> AnimationSystem::Parse(const std::string& id, const nlohmann::json& doc,
                                                                 const std::string& source) {
    std::string error;
    auto c = AnimatorController::FromJson(doc, id, error);
    if (!c) Log::Error("Animator controller '" + id + "' (" + source + "): " + error);
    return c;
}

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(World& world, const std::string& id) {
    auto it = controllers.find(id);
    if (it != controllers.end()) return it->second;
    std::shared_ptr<const AnimatorController> result;
    auto* assets = world.GetSystem<AssetDatabase>();
    std::string root = assets ? assets->Root() : AssetDatabase::DefaultRoot();
    std::string path = root + "/animators/" + id + ".json";
    if (!AssetDatabase::ValidId(id)) {
        Log::Error("Animator controller id '" + AssetDatabase::IdForMessage(id) + "' is not a valid id.");
    } else {
        std::string error;
        if (auto doc = JsonFile::Read(path, error)) result = Parse(id, *doc, path);
        else Log::Error("Animator controller '" + id + "' (" + path + "): " + error);
    }
    // A failure is stored as null too, so later requests neither read the file nor log again.
    controllers[id] = result;
    return result;
}

bool AnimationSystem::DefineController(const std::string& id, const nlohmann::json& doc) {
    auto c = Parse(id, doc, "defined in code");
    // Replaces the cached entry even with null; animators already holding the old controller keep
    // it.
    controllers[id] = c;
    return c != nullptr;
}

}  // namespace Engine
