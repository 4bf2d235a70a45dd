#pragma once
// Runs every enabled animator once per frame (after Update, before LateUpdate) and keeps the controllers of
// the world: each assets/animators/<id>.json is read once; a broken one gives one error line and every animator
// using it stays still.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace Engine {

class Animator;

class AnimationSystem : public EngineSystem {
public:
    void OnAnimate(World& world, float deltaTime) override;

    // The controller with that id, read from the assets folder on first use; null when missing or broken.
    std::shared_ptr<const AnimatorController> LoadController(World& world, const std::string& id);
    // Defines (or replaces) a controller from a document, as if it were a file; false (and one error line) when
    // it is broken. Handy for tools and tests.
    bool DefineController(const std::string& id, const nlohmann::json& doc);
    void Register(Animator& animator);
    size_t AnimatorCount() const { return animators.size(); }

private:
    std::shared_ptr<const AnimatorController> Parse(const std::string& id, const nlohmann::json& doc,
                                                    const std::string& source);
    std::vector<Ref<Animator>> animators;
    std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
};

}  // namespace Engine
