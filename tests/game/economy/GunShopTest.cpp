// A gun shop's view over three items on a saving scene: prices at the edge of the coins, the grenade kind sold by
// the bundle from the start, the armour bought again once damage took some of it, and a gun item that a select
// button or a scene call tries to choose.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/SaveTestSupport.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/economy/ShopSounds.h"
#include "game/economy/shop/BuyShopItemButton.h"
#include "game/economy/shop/GunShopItem.h"
#include "game/economy/shop/GunShopView.h"
#include "support/TestWorld.h"

using App::Shop::GunShopItem;

namespace {

// The coins go into the store before the scene is built, since the save entity starts from them.
// The view finds its items under the separate "Row" object and its own widgets among the children
// of "Panel".
struct Shop : GameTests::StoreWorld {
    explicit Shop(int coins) {
        store->SetInt("SaveRoot>playerSave|Param:score", coins);
        TestSupport::BuildScene(*world, R"({"objects": [
            {"name": "Services", "components": [{"type": "SaveEntities"}, {"type": "AudioSource"},
                {"type": "ShopSounds", "slideSound": "synth:door", "buySound": "synth:chime", "NoMoneySound": "synth:horn"}]},
            {"name": "Row", "children": [
              {"name": "Pistol", "components": [{"type": "GunShopItem", "itemName": "pistol", "itemLabel": "手枪",
                 "gunType": 1, "price": 500, "upgradePrices": [100], "ammo": 24}]},
              {"name": "Grenade", "components": [{"type": "GunShopItem", "itemName": "grenade", "itemLabel": "手榴弹",
                 "gunType": 9, "upgradePrices": [1200]}]},
              {"name": "Armor", "components": [{"type": "GunShopItem", "itemName": "armor", "isArmor": true, "price": 1000}]}]},
            {"name": "Panel", "components": [{"type": "GunShopView", "shopItemsParent": "/Row", "buyButton": "Buy",
                 "lockedLabel": "Locked", "selectButton": "Select", "PriceText": "Price", "gunNameText": "Name"}],
             "children": [
              {"name": "Name", "components": [{"type": "Text"}]}, {"name": "Price", "components": [{"type": "Text"}]},
              {"name": "Locked", "components": [{"type": "LockedShopItemLabel", "text": "Text"}],
               "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
              {"name": "Select", "components": [{"type": "Button"}, {"type": "SelectShopItemButton"}]},
              {"name": "Buy", "components": [{"type": "Button"}, {"type": "BuyShopItemButton", "label": "Label"}],
               "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]}]})");
        world->RunFrames(1, 0.02f);
        view = world->FindObjectOfType<App::Shop::GunShopView>();
        // Find gives null for a hidden object, which the armour test relies on. The button is
        // therefore looked up once, while it shows, and the pointer is kept for later presses.
        buy = world->Find("Panel/Buy")->GetComponent<App::Shop::BuyShopItemButton>();
        sounds = world->FindObjectOfType<App::Shop::ShopSounds>();
        save = world->FindObjectOfType<App::SaveSystem::SaveEntities>()->PlayerSave();
    }
    GunShopItem* Item(const std::string& name) { return world->Find("Row/" + name)->GetComponent<GunShopItem>(); }
    // A hidden text yields a marker instead of a null pointer, so a test can compare it like any
    // other text.
    std::string TextAt(const std::string& path) {
        Engine::GameObject* go = world->Find("Panel/" + path);
        return go ? go->GetComponent<Engine::Text>()->GetText() : std::string("(hidden)");
    }
    // Buys whatever item the view focused last, so a test has to call Focus first.
    void Press() { buy->Press(); }
    // Reads the store and not the entity, so it shows what was really saved. A missing key gives
    // -1, which no case expects.
    int StoredCoins() { return store->GetInt("SaveRoot>playerSave|Param:score", -1); }

    App::Shop::GunShopView* view = nullptr;
    App::Shop::BuyShopItemButton* buy = nullptr;
    App::Shop::ShopSounds* sounds = nullptr;
    std::shared_ptr<App::SaveSystem::PlayerSaveEntity> save;
};

}  // namespace

TEST(GunShop, APriceEqualToTheCoinsIsPaidAndOneCoinMoreIsRefusedWithNothingCharged) {
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    for (const Case c : {Case{500, true, 0}, Case{499, false, 499}}) {
        Shop shop(c.coins);
        shop.view->Focus(shop.Item("Pistol"));
        // The price stands in two places with different currency signs: in the button's label and
        // in the price text.
        EXPECT_EQ(shop.TextAt("Buy/Label"), "购买 $500");
        EXPECT_EQ(shop.TextAt("Price"), "￥500");
        shop.Press();
        EXPECT_EQ(shop.Item("Pistol")->IsBuyed(), c.bought) << c.coins;
        EXPECT_EQ(shop.StoredCoins(), c.left) << c.coins;
        // Exactly one of the two sounds is played for a press, whichever way it ends.
        EXPECT_EQ(shop.sounds->Buys(), c.bought ? 1 : 0);
        EXPECT_EQ(shop.sounds->NoMoneys(), c.bought ? 0 : 1);
        // The view followed the purchase: the next press buys a bundle of 24 rounds for 100.
        EXPECT_EQ(shop.TextAt("Buy/Label"), c.bought ? "升级 $100" : "购买 $500");
        EXPECT_EQ(shop.TextAt("Name"), c.bought ? "24 弹药 / 手枪" : "Pistol");
    }
}

TEST(GunShop, GrenadesAreSoldByTheBundleFromTheStartAndTheArmourAgainOnceDamaged) {
    Shop shop(3000);
    GunShopItem* grenade = shop.Item("Grenade");
    shop.view->Focus(grenade);
    EXPECT_EQ(shop.TextAt("Buy/Label"), "升级 $1,200") << "owned from the start";
    EXPECT_EQ(shop.TextAt("Name"), "10x 手榴弹");
    // The starting ammo is recorded, not assumed. Two bundles of 10 must add 20 to it, whatever it
    // was.
    const int before = grenade->gunSave->ammo;
    shop.Press();
    shop.Press();
    EXPECT_EQ(grenade->gunSave->ammo, before + 20);
    // 3000 less two bundles at 1200 leaves 600, which is half the price of the third.
    EXPECT_EQ(shop.StoredCoins(), 600);
    shop.Press();
    EXPECT_EQ(grenade->gunSave->ammo, before + 20) << "600 coins buy no bundle";
    EXPECT_EQ(shop.sounds->NoMoneys(), 1);

    // Set in the entity only. The purchase that follows has to save the coins from there, or the
    // store would keep its 600.
    shop.save->score = 2500;
    GunShopItem* armor = shop.Item("Armor");
    shop.view->Focus(armor);
    shop.Press();
    EXPECT_EQ(shop.save->armor, 1.0f);
    EXPECT_EQ(shop.world->Find("Panel/Buy"), nullptr) << "full armour is not for sale";
    EXPECT_EQ(shop.TextAt("Price"), "(hidden)");
    // Damage is played by lowering the value in the entity. The item is then focused again, so
    // that the view offers it for sale before the press.
    shop.save->armor = 0.4f;
    shop.view->Focus(armor);
    shop.Press();
    EXPECT_EQ(shop.save->armor, 1.0f);
    // The armour was paid for twice at its full price of 1000, although the second time only part
    // of it was missing: 2500 - 2 * 1000 = 500.
    EXPECT_EQ(shop.StoredCoins(), 500);
}

TEST(GunShop, AGunIsNeverOfferedForChoosingAndASceneCallToChooseItIsOneLoggedNoOp) {
    Shop shop(1000);
    GunShopItem* pistol = shop.Item("Pistol");
    shop.view->Focus(pistol);
    shop.Press();
    ASSERT_TRUE(pistol->IsBuyed());
    EXPECT_EQ(shop.world->Find("Panel/Select"), nullptr) << "bought, yet no select button";
    int selections = 0;
    // Counts the event that a successful choice would raise, so a silent selection would be
    // noticed too.
    pistol->OnSelect.Subscribe([&selections](App::Shop::AbstractShopItem&) { ++selections; });
    // The capture starts after the purchase, so the single line expected below can come only from
    // Select.
    Engine::LogCapture log;
    pistol->Select();
    EXPECT_EQ(selections, 0);
    // An ASSERT, because the next line reads the first entry and needs it to exist.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, GunShopItem::NotSelectableMessage);
    EXPECT_EQ(shop.StoredCoins(), 500) << "nothing else changed";
    EXPECT_TRUE(pistol->IsBuyed());
}
