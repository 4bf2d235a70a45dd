/*
 * Finds the advertising layer by its object's tag and reads the interface off that object.
 */
#include "game/ads/IAdvertising.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Tags.h"

namespace App::Ads {

IAdvertising* IAdvertising::Find(Engine::World& world) {
    Engine::GameObject* holder = nullptr;
    // An undefined tag is reported by an exception; here it means the same as a scene without a
    // layer.
    try {
        holder = world.FindWithTag(Tags::MusicPlayer);
    } catch (const Engine::UndefinedTagError&) {
        return nullptr;
    }
    return holder ? holder->GetComponent<IAdvertising>() : nullptr;
}

}  // namespace App::Ads
