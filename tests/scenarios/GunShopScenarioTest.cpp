// The real city, saving into a store: the player walks up to the gun counter, enters the shop with the shopping
// button, browses the row with the arrow keys (around both ends), buys the pistol with coins and holds it, swipes
// on to the revolver, is offered the reward when it costs too much and takes it for 1000 coins, fires a few rounds
// and buys a bundle of ammunition; in the next start the pistol is still owned and in the inventory.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/SaveTestSupport.h"
#include "game/ads/LocalAdvertising.h"
#include "game/economy/GunSliderControl.h"
#include "game/economy/shop/AbstractShopItem.h"
#include "game/gui/GunShopCamera.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/weapons/ShotController.h"
#include "tests/scenarios/PlayerCityScenario.h"
#include "support/TestWorld.h"

using Engine::Vec3;

namespace {

constexpr const char* ScoreKey = "SaveRoot>playerSave|Param:score";
constexpr const char* PistolOwnedKey = "SaveRoot>playerSave>Gun@Pistol|Param:buyed";

void Press(Scenario::PlayerCity& city, const std::string& control) {
    city.Play(R"([{"t": 0, "press": ")" + control + R"("}])");
    city.Run(0.1f);
}

std::string TextOf(Scenario::PlayerCity& city, const std::string& path) {
    Engine::GameObject* go = city.world->Find(path);
    return go ? go->GetComponent<Engine::Text>()->GetText() : std::string("(hidden)");
}

std::string Focused(Scenario::PlayerCity& city) {
    auto* slider = city.world->FindObjectOfType<App::Shop::GunSliderControl>();
    const App::Shop::AbstractShopItem* item = slider ? slider->focusedItem.Get() : nullptr;
    return item && item->Focused ? item->itemName : "(none)";
}

}  // namespace

TEST(GunShopScenario, APistolBoughtWithCoinsIsHeldAndStillOwnedAfterARestartAndTooFewCoinsBringTheOffer) {
    GameTests::TempDir dir;
    Engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.File("store.sqlite")));
    store.SetInt(ScoreKey, 600);
    {
        Scenario::PlayerCity city(&store);
        ASSERT_TRUE(city.loaded);
        // The advertising layer comes from the menu; a city started on its own gets it here.
        TestSupport::BuildScene(*city.world, R"({"objects": [{"template": "music_player"}]})");
        city.Settle();
        auto* panels = city.world->FindObjectOfType<App::GUI::PanelsManager>();
        Engine::GameObject* counter = city.world->Find("Anchors/Shops/Gun Shop");
        ASSERT_TRUE(panels && counter);
        EXPECT_EQ(city.world->Find("HUD/Panels/Game/Shop Button"), nullptr);
        const Vec3 front = counter->GetTransform().Position() + Vec3(-1.0f, 0.2f, 0.0f);
        city.Player()->GetTransform().SetPosition(front);
        if (auto* body = city.Player()->GetComponent<Engine::Rigidbody>()) {
            body->SetPosition(front);
            body->SetVelocity(Vec3(0.0f));
        }
        city.Run(0.3f);
        EXPECT_NE(city.world->Find("HUD/Panels/Game/Shop Button"), nullptr) << "the shopping button shows";
        Press(city, "StartShoppingButton");
        ASSERT_EQ(panels->ActivePanelType(), App::GUI::PanelType::GunShop);
        EXPECT_TRUE(city.world->FindObjectOfType<App::Camera::GunShopCamera>()->IsEnabled());
        const std::string shop = "HUD/Panels/Gun Shop/";
        EXPECT_EQ(Focused(city), "pistol");
        EXPECT_EQ(TextOf(city, shop + "Name"), "Pistol");
        EXPECT_EQ(TextOf(city, shop + "Price"), "￥500");
        EXPECT_EQ(TextOf(city, shop + "Buy/Label"), "购买 $500");

        // Around both ends of the row: left of the pistol is the armour, right of it the pistol again.
        Press(city, "GunShopLeftButton");
        EXPECT_EQ(Focused(city), "armor");
        Press(city, "GunShopRightButton");
        EXPECT_EQ(Focused(city), "pistol");
        Press(city, "GunShopRightButton");
        EXPECT_EQ(Focused(city), "revolver");
        Press(city, "GunShopLeftButton");
        // The focused model has stepped out towards the camera.
        city.Run(0.5f);
        Engine::GameObject* pistol = city.world->Find("Anchors/Shops/Gun Shop/Guns/Stand 0/Pistol");
        Engine::GameObject* revolver = city.world->Find("Anchors/Shops/Gun Shop/Guns/Stand 1/Revolver");
        ASSERT_TRUE(pistol && revolver);
        EXPECT_GT(pistol->GetTransform().LocalPosition().x, 0.29f);
        EXPECT_NEAR(revolver->GetTransform().LocalPosition().x, 0.0f, 1e-4f);

        Press(city, "BuyShopItemButton");
        EXPECT_EQ(store.GetInt(ScoreKey, -1), 100) << "500 coins, taken once";
        EXPECT_EQ(store.GetInt(PistolOwnedKey, 0), 1);
        EXPECT_EQ(city.world->FindObjectOfType<App::Weapons::ShotController>()->gunType, App::GunType::Pistol)
            << "in the player's hands";
        EXPECT_EQ(TextOf(city, shop + "Name"), "24 弹药 / 手枪");
        EXPECT_EQ(TextOf(city, shop + "Buy/Label"), "升级 $100");
        EXPECT_EQ(city.world->Find(shop + "Select"), nullptr) << "a gun is never offered for choosing";

        // A flick to the left across the panel shows the next gun, as the right arrow does.
        city.Play(R"([{"t": 0, "touch": {"id": 0, "phase": "began", "x": 640, "y": 420}},
                      {"t": 0.05, "touch": {"id": 0, "phase": "moved", "x": 590, "y": 420}},
                      {"t": 0.07, "touch": {"id": 0, "phase": "ended", "x": 590, "y": 420}}])");
        city.Run(0.2f);
        EXPECT_EQ(Focused(city), "revolver");

        // The revolver costs 900: nothing is charged, the offer opens, and the video pays 1000 coins.
        Press(city, "BuyShopItemButton");
        EXPECT_EQ(store.GetInt(ScoreKey, -1), 100);
        EXPECT_EQ(TextOf(city, "Music Player/Ads/Prompt/Window/Title"), "获得金币");
        Press(city, App::Ads::LocalAdvertising::ConfirmControl);
        city.Run(3.5f);
        EXPECT_EQ(store.GetInt(ScoreKey, -1), 1100);
        EXPECT_EQ(TextOf(city, shop + "Price"), "￥900") << "the revolver is still for sale";

        const nlohmann::json report = Engine::RunReport::Build(*city.world)["shop"];
        EXPECT_EQ(report["owned"], nlohmann::json::array({"pistol", "grenade", "molotov"}));
        EXPECT_EQ(report["focused"], "revolver");
        EXPECT_EQ(report["coins"], 1100);

        Press(city, "ExitGunShopButton");
        EXPECT_EQ(panels->ActivePanelType(), App::GUI::PanelType::Game);
        EXPECT_EQ(Focused(city), "(none)");

        // Three rounds fired, then a bundle of 24 bought: the fired rounds stay spent, the reserve grows by 24.
        city.Play(R"([{"t": 0.1, "press": "AttackButton"}, {"t": 0.5, "press": "AttackButton"},
                      {"t": 0.9, "press": "AttackButton"}])");
        city.Run(1.3f);
        const nlohmann::json fired = Engine::RunReport::Build(*city.world)["weapons"];
        EXPECT_EQ(fired["shotsFired"], 3);
        Press(city, "StartShoppingButton");
        EXPECT_EQ(Focused(city), "pistol") << "the row starts from the first item again";
        Press(city, "BuyShopItemButton");
        const nlohmann::json topped = Engine::RunReport::Build(*city.world)["weapons"];
        EXPECT_EQ(topped["magazine"], fired["magazine"]);
        EXPECT_EQ(topped["reserve"], fired["reserve"].get<int>() + 24);
        EXPECT_EQ(store.GetInt(ScoreKey, -1), 1000);
    }
    {
        Scenario::PlayerCity city(&store);
        ASSERT_TRUE(city.loaded);
        city.Settle();
        const nlohmann::json weapons = Engine::RunReport::Build(*city.world)["weapons"];
        EXPECT_EQ(weapons["ownedGuns"], nlohmann::json::array({"Pistol"}));
        EXPECT_EQ(store.GetInt(ScoreKey, -1), 1000);
    }
}
