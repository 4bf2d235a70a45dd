#pragma once
// One wearable item: a child object of the character, shown while the character wears (or previews) it. An item
// with a material also colours the character's skin parts while it is shown.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Material.h"
#include "game/economy/ClothesKind.h"

namespace Engine {
class MeshRenderer;
}

namespace App::Player::Clothes {

class ClothesItem : public Engine::Behaviour {
public:
    std::string tid;
    ClothesKind kind = ClothesKind::Unsorted;
    int price = 0;
    Engine::AssetRef<Engine::Material> material;
    bool buyed = false;
    bool weared = false;

    bool Shown() const;
    // Shows or hides the item; shown with skin parts given, its material (if any) goes onto them first.
    void SetActive(bool active, const std::vector<Engine::Ref<Engine::MeshRenderer>>* skin = nullptr);
};

}  // namespace App::Player::Clothes
