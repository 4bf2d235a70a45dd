/*
 * Shows or hides an item through its object's active state, after giving the skin parts its
 * material.
 */
#include "game/economy/ClothesItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace App::Player::Clothes {

bool ClothesItem::Shown() const { return GetGameObject().ActiveSelf(); }

void ClothesItem::SetActive(bool active, const std::vector<Engine::Ref<Engine::MeshRenderer>>* skin) {
    // Hiding leaves the skin's material as it is; only showing an item that has a material changes
    // it.
    if (active && skin && material) {
        for (const auto& part : *skin)
            if (Engine::MeshRenderer* r = part.Get()) r->SetMaterial(material.asset);
    }
    GetGameObject().SetActive(active);
}

}  // namespace App::Player::Clothes
