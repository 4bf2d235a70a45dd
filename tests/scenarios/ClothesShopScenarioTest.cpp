// The real city, saving into a store: the player steps onto the clothes stall's stand and enters the shop with the
// shopping button, picks the hats with a key, flips to the cap, buys and puts it on with Return and leaves with
// Escape, wearing it; in the next start the cap is still on and the coins are what was left.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/store/KeyValueStore.h"
#include "game/SaveTestSupport.h"
#include "game/economy/ClothesItem.h"
#include "game/economy/ClothesManager.h"
#include "game/economy/ClothesPanel.h"
#include "game/gui/ClothesShopCamera.h"
#include "game/gui/panels/PanelsManager.h"
#include "tests/scenarios/PlayerCityScenario.h"

using App::Player::Clothes::ClothesKind;
using Engine::Vec3;

namespace {

constexpr const char* ScoreKey = "SaveRoot>playerSave|Param:score";

void Teleport(Engine::GameObject& object, const Vec3& at) {
    object.GetTransform().SetPosition(at);
    if (auto* body = object.GetComponent<Engine::Rigidbody>()) {
        body->SetPosition(at);
        body->SetVelocity(Vec3(0.0f));
    }
}

// The ids of the character's clothes shown now, of one kind.
std::string Shown(Scenario::PlayerCity& city, ClothesKind kind) {
    std::string s;
    for (auto* item : city.Player()->GetComponentsInChildren<App::Player::Clothes::ClothesItem>(true))
        if (item->kind == kind && item->Shown()) s += (s.empty() ? "" : ",") + item->tid;
    return s;
}

void Press(Scenario::PlayerCity& city, const std::string& control) {
    city.Play(R"([{"t": 0, "press": ")" + control + R"("}])");
    city.Run(0.1f);
}

}  // namespace

TEST(ClothesShopScenario, ACapBoughtAndWornInTheShopIsStillOnAfterARestart) {
    GameTests::TempDir dir;
    Engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.File("store.sqlite")));
    store.SetInt(ScoreKey, 1000);
    {
        Scenario::PlayerCity city(&store);
        ASSERT_TRUE(city.loaded);
        city.Settle();
        EXPECT_EQ(Shown(city, ClothesKind::Hat), "") << "bare-headed at first";
        EXPECT_EQ(Shown(city, ClothesKind::Shirt), "shirt_suit");
        auto* panels = city.world->FindObjectOfType<App::GUI::PanelsManager>();
        Engine::GameObject* stand = city.world->Find("Anchors/Shops/Clothes Shop");
        ASSERT_TRUE(panels && stand);

        EXPECT_EQ(city.world->Find("HUD/Panels/Game/Shop Button"), nullptr);
        Teleport(*city.Player(), stand->GetTransform().Position() + Vec3(1.0f, 0.2f, 0.5f));
        city.Run(0.3f);
        EXPECT_NE(city.world->Find("HUD/Panels/Game/Shop Button"), nullptr) << "the shopping button shows";
        Press(city, "StartShoppingButton");
        EXPECT_EQ(panels->ActivePanelType(), App::GUI::PanelType::ClothesShop);
        EXPECT_LT(glm::distance(city.Position(), stand->GetTransform().Position()), 0.2f) << "on the stand";
        EXPECT_FALSE(city.Controller()->controlled);
        EXPECT_TRUE(city.world->FindObjectOfType<App::Camera::ClothesShopCamera>()->IsEnabled());
        auto* panel = city.world->FindObjectOfType<App::Player::Clothes::ClothesPanel>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->EditedClothesKind(), ClothesKind::Shirt);

        Press(city, "ClothesKindButton3");
        EXPECT_EQ(panel->EditedClothesKind(), ClothesKind::Hat);
        Press(city, "ClothesRightButton");
        EXPECT_EQ(Shown(city, ClothesKind::Hat), "hat_cap");
        Press(city, "WearClothesButton");
        EXPECT_EQ(store.GetInt(ScoreKey, -1), 800);
        Press(city, "ExitShopButton");
        EXPECT_EQ(panel->EditedClothesKind(), ClothesKind::Unsorted);
        EXPECT_NE(panels->ActivePanelType(), App::GUI::PanelType::ClothesShop);
        EXPECT_TRUE(city.Controller()->controlled) << "back in the player's hands";
        EXPECT_EQ(Shown(city, ClothesKind::Hat), "hat_cap") << "worn out of the shop";
    }
    {
        Scenario::PlayerCity city(&store);
        ASSERT_TRUE(city.loaded);
        city.Settle();
        EXPECT_EQ(Shown(city, ClothesKind::Hat), "hat_cap");
        EXPECT_EQ(Shown(city, ClothesKind::Shirt), "shirt_suit");
        EXPECT_EQ(store.GetInt(ScoreKey, -1), 800);
    }
}
