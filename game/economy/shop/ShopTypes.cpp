/*
 * Enters the gun shop's classes into the shared type registry, each under a string name with its
 * base type and, where it has them, named fields and methods given as member pointers. One chained
 * call describes one class. The App::Shop classes come first, those of the nested Slider namespace
 * after them. The compiler checks the member pointers but not the strings beside them, so renaming
 * a member does not rename its entry.
 */
#include "game/economy/shop/ShopTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILabel.h"
#include "game/economy/GunSliderControl.h"
#include "game/economy/ShopSounds.h"
#include "game/economy/shop/BuyShopItemButton.h"
#include "game/economy/shop/ExitShoppingButton.h"
#include "game/economy/shop/FocusedGunShopItem.h"
#include "game/economy/shop/GunShopItem.h"
#include "game/economy/shop/GunShopSwipe.h"
#include "game/economy/shop/GunShopView.h"
#include "game/economy/shop/LockedShopItemLabel.h"
#include "game/economy/shop/SelectShopItemButton.h"
#include "game/economy/shop/ShoppingZone.h"
#include "game/economy/shop/SlideGunShopButton.h"
#include "game/economy/slider/FocusedShopItemAnimation.h"
#include "game/economy/slider/MoveToAnimation.h"
#include "game/economy/slider/SlideGestureController.h"
#include "game/economy/slider/SliderControl.h"
#include "game/economy/slider/SliderController.h"
#include "game/economy/slider/TouchDistanceController.h"
#include "game/economy/slider/TouchEventDispatcher.h"
#include "game/economy/slider/UILayerTester.h"

namespace App::Shop {

void RegisterShopTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    // Entered before GunShopItem, which names it as its base. Focused is not listed: it is
    // run-time state that SliderControl switches as the row moves.
    r.Register<AbstractShopItem>("AbstractShopItem")
        .Base<Engine::Behaviour>()
        .Abstract()
        .Field("itemName", &AbstractShopItem::itemName)
        .Field("itemLabel", &AbstractShopItem::itemLabel)
        .Field("price", &AbstractShopItem::price)
        .Field("minLevel", &AbstractShopItem::minLevel)
        .Field("upgradePrices", &AbstractShopItem::upgradePrices)
        .Method("Select", &AbstractShopItem::Select)
        .Method("Buy", &AbstractShopItem::Buy)
        .Method("Upgrade", &AbstractShopItem::Upgrade);
    // Lists just what a gun item adds; name, price, level and the Select, Buy and Upgrade methods
    // stand on the base entry.
    r.Register<GunShopItem>("GunShopItem")
        .Base<AbstractShopItem>()
        .Field("gunType", &GunShopItem::gunType)
        .Field("isArmor", &GunShopItem::isArmor)
        .Field("ammo", &GunShopItem::ammo);
    // Comes before GunShopView, which builds on it. The entry "PriceText" is capitalised like its
    // member, unlike its neighbours, so the spelling has to be kept when it is looked up by name.
    r.Register<AbstractShopItemView>("AbstractShopItemView")
        .Base<Engine::Behaviour>()
        .Field("selectedLabelGO", &AbstractShopItemView::selectedLabelGO)
        .Field("nameLabel", &AbstractShopItemView::nameLabel)
        .Field("priceLabel", &AbstractShopItemView::priceLabel)
        .Field("PriceText", &AbstractShopItemView::PriceText)
        .Field("shopItemsParent", &AbstractShopItemView::shopItemsParent)
        .Field("selectButton", &AbstractShopItemView::selectButton)
        .Field("buyButton", &AbstractShopItemView::buyButton)
        .Field("lockedLabel", &AbstractShopItemView::lockedLabel);
    r.Register<GunShopView>("GunShopView")
        .Base<AbstractShopItemView>()
        .Field("gunNameLabel", &GunShopView::gunNameLabel)
        .Field("gunNameText", &GunShopView::gunNameText);
    r.Register<BuyShopItemButton>("BuyShopItemButton")
        .Base<GUI::PanelButton>()
        .Field("type", &BuyShopItemButton::type)
        .Field("label", &BuyShopItemButton::label);
    // No field is listed because the item changes at run time and is handed over through SetItem.
    r.Register<SelectShopItemButton>("SelectShopItemButton").Base<GUI::PanelButton>();
    r.Register<LockedShopItemLabel>("LockedShopItemLabel")
        .Base<Engine::Behaviour>()
        .Field("label", &LockedShopItemLabel::label)
        .Field("text", &LockedShopItemLabel::text);
    // The direction belongs to the button for good, while gunSlider is overwritten by
    // ShoppingZone::MakeActive, so a value set here lasts only until a zone with this button
    // becomes active.
    r.Register<SlideGunShopButton>("SlideGunShopButton")
        .Base<GUI::PanelButton>()
        .Field("direction", &SlideGunShopButton::direction)
        .Field("gunSlider", &SlideGunShopButton::gunSlider);
    // As with the arrows, sliderControl is replaced by the active zone; exitPanel is not touched
    // by it.
    r.Register<ExitShoppingButton>("ExitShoppingButton")
        .Base<GUI::PanelButton>()
        .Field("exitPanel", &ExitShoppingButton::exitPanel)
        .Field("sliderControl", &ExitShoppingButton::sliderControl);
    // The camera, panel manager and game panel references are left out because Awake looks them
    // up. Enter is callable by name, so it can run without a trigger contact before it and
    // therefore activates the zone itself.
    r.Register<ShoppingZone>("ShoppingZone")
        .Base<Engine::Behaviour>()
        .Field("sliderControl", &ShoppingZone::sliderControl)
        .Field("slideGunShopButtonLeft", &ShoppingZone::slideGunShopButtonLeft)
        .Field("slideGunShopButtonRight", &ShoppingZone::slideGunShopButtonRight)
        .Field("exitShoppingButton", &ShoppingZone::exitShoppingButton)
        .Field("gunShopSwipe", &ShoppingZone::gunShopSwipe)
        .Method("Enter", &ShoppingZone::Enter);
    r.Register<GunShopSwipe>("GunShopSwipe").Base<Engine::Behaviour>().Field("gunSlider", &GunShopSwipe::gunSlider);
    // The zone calls Run on entering, and the panel's arrows call MoveLeft and MoveRight.
    r.Register<GunSliderControl>("GunSliderControl")
        .Base<Engine::Behaviour>()
        .Field("itemView", &GunSliderControl::itemView)
        .Field("focusedItem", &GunSliderControl::focusedItem)
        .Field("cameraOffset", &GunSliderControl::cameraOffset)
        .Method("Run", &GunSliderControl::Run)
        .Method("Stop", &GunSliderControl::Stop)
        .Method("MoveLeft", &GunSliderControl::MoveLeft)
        .Method("MoveRight", &GunSliderControl::MoveRight);
    r.Register<FocusedGunShopItem>("FocusedGunShopItem")
        .Base<Engine::Behaviour>()
        .Field("focusOffset", &FocusedGunShopItem::focusOffset)
        .Field("speed", &FocusedGunShopItem::speed);

    using namespace Slider;
    // This class and those below are found through the using directive above. MoveTo replaces the
    // speed each time, so a value set before a glide is gone once the glide starts.
    r.Register<MoveToAnimation>("MoveToAnimation").Base<Engine::Behaviour>().Field("speed", &MoveToAnimation::speed);
    // The items are not listed, since Awake gathers them from the descendants when the list is
    // empty. currentIndex is, and Start lines the row up on it, until a selected item takes over
    // in the second Update.
    r.Register<SliderControl>("SliderControl")
        .Base<Engine::Behaviour>()
        .Field("speed", &SliderControl::speed)
        .Field("itemDistance", &SliderControl::itemDistance)
        .Field("overEdgeMotionMultiplier", &SliderControl::overEdgeMotionMultiplier)
        .Field("itemView", &SliderControl::itemView)
        .Field("currentIndex", &SliderControl::currentIndex)
        .Method("MoveLeft", &SliderControl::MoveLeft)
        .Method("MoveRight", &SliderControl::MoveRight)
        .Method("FixToCurrent", &SliderControl::FixToCurrent)
        .Method("StopMove", &SliderControl::StopMove);
    // Its three references are not listed; Awake fills those that are still empty.
    r.Register<SliderController>("SliderController")
        .Base<Engine::Behaviour>()
        .Field("gluedSpeed", &SliderController::gluedSpeed);
    // An item set through this field is kept; Awake searches for one only when it is empty.
    r.Register<FocusedShopItemAnimation>("FocusedShopItemAnimation")
        .Base<Engine::Behaviour>()
        .Field("rotationSpeed", &FocusedShopItemAnimation::rotationSpeed)
        .Field("unfocusedRotationSpeed", &FocusedShopItemAnimation::unfocusedRotationSpeed)
        .Field("item", &FocusedShopItemAnimation::item);
    r.Register<UILayerTester>("UILayerTester")
        .Base<Engine::Behaviour>()
        .Field("uiRootTransform", &UILayerTester::uiRootTransform);
    r.Register<TouchEventDispatcher>("TouchEventDispatcher")
        .Base<Engine::Behaviour>()
        .Field("uiLayerTester", &TouchEventDispatcher::uiLayerTester);
    r.Register<TouchDistanceController>("TouchDistanceController").Base<Engine::Behaviour>();
    // The threshold is in inches per second, not pixels, so it holds across screen densities.
    r.Register<SlideGestureController>("SlideGestureController")
        .Base<Engine::Behaviour>()
        .Field("minimalSpeed", &SlideGestureController::minimalSpeed);
}

}  // namespace App::Shop
