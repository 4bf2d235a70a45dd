/*
 * Copies a template through the world's asset database and reports a failure once per flag passed
 * in.
 */
#include "game/player/PickUpTemplate.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"

namespace App::Player {

Engine::GameObject* PickUpTemplate::Instantiate(Engine::Component& factory, const Engine::TemplateRef& pickUp,
                                                bool& problemLogged) {
    Engine::World& world = factory.GetWorld();
    Engine::GameObject* copy =
        pickUp ? world.GetOrAddSystem<Engine::AssetDatabase>().Instantiate(world, pickUp.id) : nullptr;
    // An unset reference and a failed copy both end here. The flag belongs to the caller, so it
    // silences later errors for that factory alone, and the null result still has to be checked.
    if (!copy && !problemLogged) {
        problemLogged = true;
        Engine::Log::Error(factory.TypeName() + " on '" + factory.Name() + "' has no usable pick-up template" +
                           (pickUp ? " '" + pickUp.id + "'" : std::string()) + "; it makes nothing.");
    }
    return copy;
}

}  // namespace App::Player
