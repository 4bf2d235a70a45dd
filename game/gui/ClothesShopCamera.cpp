/*
 * Picks a view point on the dress stand and moves the camera there, at once when enabled and
 * gradually in Update. WantedView is asked anew each frame, so a change of edited kind redirects
 * the flight without any event.
 */
#include "game/gui/ClothesShopCamera.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/ClothesPanel.h"
#include "game/economy/DressStand.h"
#include "game/gui/CameraGlide.h"

namespace App::Camera {

// Runs once, at the first enabling, and the references are then kept for later visits.
void ClothesShopCamera::Initialize() {
    initialized = true;
    dressStand.Reset(ServiceLocator::Get<Player::Clothes::DressStand>());
    // A scene without the clothes shop's panel (the menu's character selector) always frames the whole body.
    clothesPanel.Reset(ServiceLocator::Get<Player::Clothes::ClothesPanel>(false));
    hasClothesPanel = static_cast<bool>(clothesPanel);
}

// The result may also be null when the stand has no transform set for the chosen view; both
// callers then leave the camera where it is.
Engine::Transform* ClothesShopCamera::WantedView() const {
    const Player::Clothes::DressStand* stand = dressStand.Get();
    if (!stand) return nullptr;
    const Player::Clothes::ClothesPanel* panel = clothesPanel.Get();
    const bool head = hasClothesPanel && panel &&
                      std::find(HeadClothesKinds.begin(), HeadClothesKinds.end(), panel->EditedClothesKind()) !=
                          HeadClothesKinds.end();
    return head ? stand->headCameraPosition.Get() : stand->wholeBodyCameraPosition.Get();
}

void ClothesShopCamera::OnEnable() {
    if (!initialized) Initialize();
    if (const Engine::Transform* view = WantedView())
        GetTransform().SetPositionAndRotation(view->Position(), view->Rotation());
}

void ClothesShopCamera::Update() {
    const Engine::Transform* view = WantedView();
    if (!view) return;
    const float dt = GetWorld().GetTime().DeltaTime();
    // At the default rates a frame of 0.02 seconds allows 0.1 metres and 2 degrees.
    CameraGlide::Towards(GetTransform(), view->Position(), view->Rotation(), speed * dt, rotationSpeed * dt);
}

}  // namespace App::Camera
