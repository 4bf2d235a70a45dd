#pragma once
// The clothes shop's trigger volume. While the player stands in it the "StartShoppingButton" enters the shop: the
// panel edits its default kind, the clothes-shop camera frames the dress stand, the clothes-shop panel shows, and
// the character stands on the stand with its modes stopped and out of the player's control. Found through the
// service locator.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/TriggerMonitor.h"

namespace Engine {
class Transform;
}
namespace App::Camera {
class CameraManager;
}
namespace App::GUI {
class PanelsManager;
namespace Panels {
class GamePanel;
}
}  // namespace App::GUI

namespace App::Player::Clothes {

class ClothesPanel;
class DressStand;

class ClothesShoppingZone : public Engine::Behaviour {
public:
    Engine::Ref<ClothesPanel> clothesPanel;
    Engine::Ref<DressStand> dressStand;
    Engine::Ref<Camera::CameraManager> cameraManager;
    Engine::Ref<GUI::PanelsManager> panelsManager;
    Engine::Ref<GUI::Panels::GamePanel> gamePanel;
    TriggerMonitor playerTrigger;

    bool IsPlayerIn() const { return playerTrigger.IsTriggered(); }
    // Enters the shop; the character is put on the dress stand only when asked.
    void Enter(bool moveCharacter);

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace App::Player::Clothes
