#pragma once
// The gun shop's view: besides the price and the buy button, the gun's name, or once it is owned the bundle
// that the next purchase adds ("30 弹药 / Pistol", "10x Grenade").
#include "engine/core/Ref.h"
#include "game/economy/shop/AbstractShopItemView.h"

namespace App::Shop {

class GunShopView : public AbstractShopItemView {
public:
    Engine::Ref<Engine::UILabel> gunNameLabel;
    Engine::Ref<Engine::Text> gunNameText;

    void UpdateView() override;
    // What the name texts show for the focused item.
    std::string GunName() const;
};

}  // namespace App::Shop
