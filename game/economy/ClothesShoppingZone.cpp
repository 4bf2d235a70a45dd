/*
 * Detects the player in a trigger volume and, on a button press, puts the game into clothes
 * shopping. OnTriggerStay marks playerTrigger during physics, FixedUpdate advances it by a step,
 * and Update reads it through IsPlayerIn before calling Enter. Enter switches the panel, camera
 * and GUI first, then deals with the character, so a missing character skips only the last part.
 */
#include "game/economy/ClothesShoppingZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/economy/ClothesPanel.h"
#include "game/economy/DressStand.h"
#include "game/gui/CameraManager.h"
#include "game/gui/panels/GamePanel.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/player/CharacterModesHandler.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerModel.h"

namespace App::Player::Clothes {

void ClothesShoppingZone::Awake() {
    // References already set are kept; the service locator only fills the gaps.
    if (!clothesPanel) clothesPanel.Reset(ServiceLocator::Get<ClothesPanel>());
    if (!dressStand) dressStand.Reset(ServiceLocator::Get<DressStand>());
    cameraManager.Reset(ServiceLocator::Get<Camera::CameraManager>());
    panelsManager.Reset(ServiceLocator::Get<GUI::PanelsManager>());
    gamePanel.Reset(ServiceLocator::Get<GUI::Panels::GamePanel>(false));
}

void ClothesShoppingZone::FixedUpdate() { playerTrigger.AdvanceStep(); }

void ClothesShoppingZone::OnTriggerStay(Engine::Collider& other) {
    if (!other.GetGameObject().CompareTag(Tags::Player)) return;
    // Hands this zone to the game panel, so with several zones the last one the player touched is
    // the one it holds.
    if (GUI::Panels::GamePanel* panel = gamePanel.Get()) panel->clothesShoppingZone.Reset(this);
    playerTrigger.MarkTrigger(&other);
}

void ClothesShoppingZone::Update() {
    if (IsPlayerIn() && GetWorld().Slot<Engine::Input>().GetButtonDown("StartShoppingButton")) Enter(true);
}

void ClothesShoppingZone::Enter(bool moveCharacter) {
    if (ClothesPanel* panel = clothesPanel.Get()) panel->SetEditedClothesKind(panel->defaultClothesKind);
    if (Camera::CameraManager* cameras = cameraManager.Get()) cameras->SetClothesShopCamera();
    if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(GUI::PanelType::ClothesShop);
    auto model = ServiceLocator::GetPlayerModel();
    Engine::GameObject* character = model ? model->CharacterObject.Get() : nullptr;
    if (!character) return;
    // Without moveCharacter the character stays where it is, but its modes are still stopped and
    // control is still taken.
    if (const DressStand* stand = dressStand.Get(); stand && moveCharacter) {
        const Engine::Transform& spot = stand->GetTransform();
        character->GetTransform().SetPositionAndRotation(spot.Position(), spot.Rotation());
        // The rigidbody gets the same pose as the transform, and zero velocities so that earlier
        // motion does not carry the character off the stand.
        if (auto* body = character->GetComponent<Engine::Rigidbody>()) {
            body->SetPosition(spot.Position());
            body->SetRotation(spot.Rotation());
            body->SetVelocity(Engine::Vec3(0.0f));
            body->SetAngularVelocity(Engine::Vec3(0.0f));
        }
    }
    if (auto* modes = character->GetComponent<CharacterModesHandler>()) modes->TryStopAll();
    // ExitClothesShoppingButton sets this back to true when it leaves for the game.
    if (auto* controller = character->GetComponent<PlayerController>()) controller->controlled = false;
}

}  // namespace App::Player::Clothes
