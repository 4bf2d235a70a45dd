#pragma once
// Finds the single scene-wide instance of a manager type. Answers, misses included, are cached for the life of
// the scene: a sentinel object made in the scene tells when that scene is gone and the registry must be rebuilt.
// State lives in the current world, so each world (and each scene of it) starts afresh.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/core/TypeNames.h"

namespace App::Player {
class PlayerModel;
}

namespace App {

class ServiceLocator {
public:
    ServiceLocator() = delete;

    using Finder = std::function<Engine::Component*(Engine::World&)>;
    // Untyped form: `find` runs the scene search on a cache miss.
    static Engine::Component* Get(std::type_index type, const Finder& find, bool showError = true);

    template <class T>
    static T* Get(bool showError = true) {
        Engine::Component* found = Get(
            std::type_index(typeid(T)),
            [](Engine::World& world) -> Engine::Component* {
                return dynamic_cast<Engine::Component*>(world.FindObjectOfType<T>());
            },
            showError);
        return dynamic_cast<T*>(found);
    }

    static Engine::GameObject* GetTaggedObject(const std::string& tag, bool showError = true);
    static std::vector<Engine::GameObject*> GetTaggedObjects(const std::string& tag);
    static std::shared_ptr<Player::PlayerModel> GetPlayerModel();

private:
    struct State {
        Engine::Ref<Engine::GameObject> sentinel;
        // An entry with an empty reference is a cached miss.
        std::map<std::type_index, Engine::Ref<Engine::Component>> services;
        std::shared_ptr<Player::PlayerModel> playerModel;
        // The scene the registry was built in: a lookup made while a scene is being unloaded would otherwise
        // leave a sentinel that outlives it.
        std::string sceneName;
        int sceneBuildIndex = -1;
    };
    static State* CurrentState();
    static bool Stale(const State& state, const Engine::World& world);
    static void Init(Engine::World& world, State& state);
};

}  // namespace App
