/*
 * Tracks whether the player stands in the zone and makes this zone's carousel the one the shared
 * shop controls work on. Trigger contacts feed playerTrigger, FixedUpdate advances it, and Update
 * lets the shopping button call Enter only while it reports the player inside. Enter then starts
 * the carousel and switches camera and panel. Build reads the same state for the run report.
 */
#include "game/economy/shop/ShoppingZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/ads/IAdvertising.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/economy/GunSliderControl.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/economy/shop/ExitShoppingButton.h"
#include "game/economy/shop/GunShopItem.h"
#include "game/economy/shop/GunShopSwipe.h"
#include "game/economy/shop/SlideGunShopButton.h"
#include "game/gui/CameraManager.h"
#include "game/gui/GunShopCamera.h"
#include "game/gui/panels/GamePanel.h"
#include "game/gui/panels/PanelsManager.h"

namespace App::Shop {

void ShoppingZone::Awake() {
    cameraManager.Reset(ServiceLocator::Get<Camera::CameraManager>());
    panelsManager.Reset(ServiceLocator::Get<GUI::PanelsManager>());
    gamePanel.Reset(ServiceLocator::Get<GUI::Panels::GamePanel>(false));
    gunShopCamera.Reset(ServiceLocator::Get<Camera::GunShopCamera>(false));
    Engine::RunReport::AddSection(GetWorld(), SectionName, &ShoppingZone::Build);
}

void ShoppingZone::FixedUpdate() { playerTrigger.AdvanceStep(); }

void ShoppingZone::OnTriggerStay(Engine::Collider& other) {
    if (!other.GetGameObject().CompareTag(Tags::Player)) return;
    // Contact has to be marked again on each stay callback, because FixedUpdate keeps advancing
    // the monitor.
    playerTrigger.MarkTrigger(&other);
    MakeActive();
}

// Points the shared panel, camera, arrows, exit button and swipe at this zone. Where zones share
// these objects, the last one to call this wins. It repeats on each player contact, so it must
// stay cheap and repeatable; entries is counted in Enter instead.
void ShoppingZone::MakeActive() {
    GunSliderControl* slider = sliderControl.Get();
    if (GUI::Panels::GamePanel* panel = gamePanel.Get()) panel->shoppingZone.Reset(this);
    if (Camera::GunShopCamera* camera = gunShopCamera.Get()) camera->SetSliderControl(slider);
    for (SlideGunShopButton* button : {slideGunShopButtonLeft.Get(), slideGunShopButtonRight.Get()})
        if (button) button->gunSlider.Reset(slider);
    if (ExitShoppingButton* exit = exitShoppingButton.Get()) exit->sliderControl.Reset(slider);
    if (GunShopSwipe* swipe = gunShopSwipe.Get()) swipe->gunSlider.Reset(slider);
}

void ShoppingZone::Update() {
    if (IsPlayerIn() && GetWorld().Slot<Engine::Input>().GetButtonDown("StartShoppingButton")) Enter();
}

void ShoppingZone::Enter() {
    // Needed when Enter is called directly: the controls might still point at another zone's
    // carousel.
    MakeActive();
    ++entries;
    if (GunSliderControl* slider = sliderControl.Get()) slider->Run();
    if (Camera::CameraManager* cameras = cameraManager.Get()) cameras->SetGunShopCamera();
    if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(GUI::PanelType::GunShop);
    if (Ads::IAdvertising* ads = Ads::IAdvertising::Find(GetWorld())) ads->ShowNative(Ads::NativeAdKind::Other);
}

// Reports on the one zone the world search returns, and gives an empty object when there is none.
nlohmann::json ShoppingZone::Build(Engine::World& world) {
    nlohmann::json out = nlohmann::json::object();
    const ShoppingZone* zone = world.FindObjectOfType<ShoppingZone>();
    if (!zone) return out;
    out["playerInZone"] = zone->IsPlayerIn();
    out["entries"] = zone->entries;
    const GunSliderControl* slider = zone->sliderControl.Get();
    const AbstractShopItem* focused = slider ? slider->focusedItem.Get() : nullptr;
    // The reference may outlast the focus, so the item's own flag is checked too; without a
    // focused item the value is null.
    out["focused"] = focused && focused->Focused ? nlohmann::json(focused->itemName) : nlohmann::json(nullptr);
    nlohmann::json owned = nlohmann::json::array();
    int items = 0;
    if (slider) {
        for (const auto& ref : slider->items) {
            const AbstractShopItem* item = ref.Get();
            // Empty references are skipped, so "items" can be smaller than the list's size.
            if (!item) continue;
            ++items;
            if (item->IsBuyed()) owned.push_back(item->itemName);
        }
    }
    out["items"] = items;
    out["owned"] = owned;
    auto* saves = world.FindObjectOfType<SaveSystem::SaveEntities>();
    // Without a player save the "coins" key is left out rather than written as zero.
    if (const auto player = saves ? saves->PlayerSave() : nullptr) out["coins"] = player->score;
    return out;
}

}  // namespace App::Shop
