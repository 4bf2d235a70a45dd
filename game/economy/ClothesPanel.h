#pragma once
// The clothes shop's panel: which kind of clothes the player is editing, its name, and either the wear button
// (buy and put on the shown item) or the marker that the shown item is already worn. Changing the edited kind
// undoes the preview of the previous one; Unsorted means that no kind is edited. Follows the clothes manager's
// changes, and the clothes of whichever character is the player's. Found through the service locator.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/economy/ClothesKind.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace App::Player {
class PlayerModel;
}

namespace App::Player::Clothes {

class ClothesManager;
class WearClothesButton;

class ClothesPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> clothesKindLabel;
    Engine::Ref<Engine::GameObject> wearedLabel;
    ClothesKind defaultClothesKind = ClothesKind::Shirt;
    Engine::Ref<WearClothesButton> wearClothesButton;
    Engine::Ref<ClothesManager> clothesManager;
    ClothesKind editedClothesKind = ClothesKind::Unsorted;

    ClothesKind EditedClothesKind() const { return editedClothesKind; }
    void SetEditedClothesKind(ClothesKind value);
    void UpdatePanel();
    // Follows another character's clothes (a character switch).
    void SetClothesManager(ClothesManager* manager);

    void Awake() override;
    void OnDestroy() override;

private:
    // The clothes of whichever character the player model points at.
    void FollowCurrentCharacter();

    std::shared_ptr<PlayerModel> playerModel;
    int actionToken = 0;
    int switchToken = 0;
};

}  // namespace App::Player::Clothes
