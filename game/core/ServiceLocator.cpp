/*
 * Finds managers, tagged objects and the player model in the current world. Get and GetPlayerModel
 * share one State per world and rebuild it through Init when Stale reports another scene, so
 * either may be the first call in a scene. The tag lookups bypass that cache and search on each
 * call. Without a current world the results are null or empty.
 */
#include "game/core/ServiceLocator.h"

#include "engine/core/Log.h"
#include "game/core/Tags.h"
#include "game/player/PlayerModel.h"

namespace App {

ServiceLocator::State* ServiceLocator::CurrentState() {
    Engine::World* world = Engine::World::Current();
    if (!world) {
        Engine::Log::Error("ServiceLocator: there is no current world.");
        return nullptr;
    }
    return &world->Slot<State>();
}

bool ServiceLocator::Stale(const State& state, const Engine::World& world) {
    // Reloading the same scene leaves name and index equal, and then the lost sentinel is what
    // reveals the change.
    const Engine::GameObject* sentinel = state.sentinel.Get();
    return !sentinel || sentinel->IsDestroying() || state.sceneName != world.SceneName() ||
           state.sceneBuildIndex != world.SceneBuildIndex();
}

void ServiceLocator::Init(Engine::World& world, State& state) {
    // The old sentinel may still be alive when just the scene name or index differs; it is removed
    // so that one remains.
    if (Engine::GameObject* old = state.sentinel.Get(); old && !old->IsDestroying()) world.Destroy(old);
    state.sentinel.Reset(world.CreateObject("ServiceLocatorHelper"));
    state.sceneName = world.SceneName();
    state.sceneBuildIndex = world.SceneBuildIndex();
    state.services.clear();
    // This lookup does not touch the State, so calling it from Init cannot start another Init.
    Engine::GameObject* player = GetTaggedObject(Tags::Player, false);
    // Whoever holds the previous model keeps that object alive and must ask again to get this one.
    state.playerModel = std::make_shared<Player::PlayerModel>(player, true);
}

Engine::Component* ServiceLocator::Get(std::type_index type, const Finder& find, bool showError) {
    State* state = CurrentState();
    if (!state) return nullptr;
    Engine::World& world = *Engine::World::Current();
    if (Stale(*state, world)) Init(world, *state);
    auto it = state->services.find(type);
    // The result is stored even when it is nullptr, so a service created after a failed lookup
    // stays unfound until the registry is rebuilt.
    if (it == state->services.end())
        it = state->services.emplace(type, Engine::Ref<Engine::Component>(find(world))).first;
    Engine::Component* found = it->second.Get();
    // Logged on each failed call that asks for it, also when the miss came from the cache.
    if (showError && !found) Engine::Log::Error("Service '" + TypeDisplayName(type) + "' was not found.");
    return found;
}

Engine::GameObject* ServiceLocator::GetTaggedObject(const std::string& tag, bool showError) {
    Engine::World* world = Engine::World::Current();
    Engine::GameObject* found = nullptr;
    if (world) {
        try {
            found = world->FindWithTag(tag);
        } catch (const Engine::UndefinedTagError&) {
            found = nullptr;  // an undefined tag simply has no objects
        }
    }
    if (showError && !found) Engine::Log::Error("Game object with tag '" + tag + "' was not found.");
    return found;
}

std::vector<Engine::GameObject*> ServiceLocator::GetTaggedObjects(const std::string& tag) {
    Engine::World* world = Engine::World::Current();
    if (!world) return {};
    try {
        return world->FindGameObjectsWithTag(tag);
    } catch (const Engine::UndefinedTagError&) {
        return {};
    }
}

std::shared_ptr<Player::PlayerModel> ServiceLocator::GetPlayerModel() {
    State* state = CurrentState();
    if (!state) return nullptr;
    if (Stale(*state, *Engine::World::Current())) Init(*Engine::World::Current(), *state);
    return state->playerModel;
}

}  // namespace App
