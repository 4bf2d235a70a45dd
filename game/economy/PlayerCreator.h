#pragma once
// Puts the saved character into the game scene: unless a character tagged "Player" already stands in it, a copy
// of the template at the saved character index is made at the object tagged "PlayerInitPosition", becomes the
// player model's character, and takes the saved colour. A saved index that no template has makes the first
// character, with one error line. Runs before the rest of the scene wakes, so that everything finds the player.
// Adds the report's "character" section.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateRef.h"

namespace Engine {
class World;
}

namespace App::Player::CharacterSelector {

class PlayerCreator : public Engine::Behaviour {
public:
    static constexpr const char* SectionName = "character";

    std::vector<Engine::TemplateRef> playerTemplates;

    // The character made, or nullptr when the scene had its own or nothing could be made.
    Engine::GameObject* Created() const { return created.Get(); }
    int CreatedIndex() const { return createdIndex; }

    // The saved character and colour, and the character the player model points at with its colour.
    static nlohmann::json Build(Engine::World& world);

    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> created;
    int createdIndex = -1;
};

}  // namespace App::Player::CharacterSelector
