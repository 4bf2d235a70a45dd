#pragma once
// The clothes shop's panel: which kind of clothes the player is editing.
// This is the minimal version that the clothes-shop camera asks about; browsing, trying on and buying come with
// the clothes shop.
#include "engine/core/Component.h"
#include "game/economy/ClothesKind.h"

namespace App::Player::Clothes {

class ClothesPanel : public Engine::Behaviour {
public:
    ClothesKind EditedClothesKind() const { return editedClothesKind; }
    void SetEditedClothesKind(ClothesKind value) { editedClothesKind = value; }

    ClothesKind editedClothesKind = ClothesKind::Unsorted;
};

}  // namespace App::Player::Clothes
