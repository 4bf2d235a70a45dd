#pragma once
// The clothes shop's camera: looks at the character on the dress stand, from the head point while a head kind
// (hat, glasses, mask, face) is being edited, else from the whole-body point. It jumps to the view when switched
// on and then flies at a steady speed and turn rate as the edited kind changes.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/economy/ClothesKind.h"

namespace Engine {
class Transform;
}
namespace App::Player::Clothes {
class DressStand;
class ClothesPanel;
}  // namespace App::Player::Clothes

namespace App::Camera {

class ClothesShopCamera : public Engine::Behaviour {
public:
    using ClothesKind = Player::Clothes::ClothesKind;
    static constexpr std::array<ClothesKind, 4> HeadClothesKinds = {ClothesKind::Hat, ClothesKind::Glasses,
                                                                     ClothesKind::Mask, ClothesKind::Face};

    float speed = 5.0f;             // metres per second
    float rotationSpeed = 100.0f;   // degrees per second
    Engine::Ref<Player::Clothes::DressStand> dressStand;
    Engine::Ref<Player::Clothes::ClothesPanel> clothesPanel;
    bool hasClothesPanel = false;
    bool initialized = false;

    // The view wanted now, or nothing without a dress stand.
    Engine::Transform* WantedView() const;

    void OnEnable() override;
    void Update() override;

private:
    void Initialize();
};

}  // namespace App::Camera
