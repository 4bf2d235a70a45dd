#pragma once
// The gun shop's trigger volume. While the player stands in it the zone is the active shop (the game panel shows
// the shopping button, the gun-shop camera, the panel's arrows and its exit button work on this zone's carousel),
// and the "StartShoppingButton" enters the shop: the carousel focuses its first item, the camera flies to it and
// the gun-shop panel shows. Found through the service locator. Adds the "shop" section to the run report.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/TriggerMonitor.h"

namespace App::Camera {
class CameraManager;
class GunShopCamera;
}  // namespace App::Camera
namespace App::GUI {
class PanelsManager;
namespace Panels {
class GamePanel;
}
}  // namespace App::GUI

namespace App::Shop {

class ExitShoppingButton;
class GunShopSwipe;
class GunSliderControl;
class SlideGunShopButton;

class ShoppingZone : public Engine::Behaviour {
public:
    static constexpr const char* SectionName = "shop";

    Engine::Ref<GunSliderControl> sliderControl;
    TriggerMonitor playerTrigger;
    Engine::Ref<Camera::CameraManager> cameraManager;
    Engine::Ref<GUI::PanelsManager> panelsManager;
    Engine::Ref<GUI::Panels::GamePanel> gamePanel;
    Engine::Ref<Camera::GunShopCamera> gunShopCamera;
    Engine::Ref<SlideGunShopButton> slideGunShopButtonLeft;
    Engine::Ref<SlideGunShopButton> slideGunShopButtonRight;
    Engine::Ref<ExitShoppingButton> exitShoppingButton;
    // Optional: swipes on the panel browse this zone's row too.
    Engine::Ref<GunShopSwipe> gunShopSwipe;

    bool IsPlayerIn() const { return playerTrigger.IsTriggered(); }
    // Enters the shop (what the shopping button does inside the zone).
    void Enter();
    int Entries() const { return entries; }

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerStay(Engine::Collider& other) override;

    static nlohmann::json Build(Engine::World& world);

private:
    void MakeActive();
    int entries = 0;
};

}  // namespace App::Shop
