// A character with a few clothes of three kinds on a saving scene: flipping, previewing, buying and wearing, the
// empty choice of the optional kinds, leaving the shop, a purchase the save cannot store, and the colours.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/SaveTestSupport.h"
#include "game/economy/ClothesItem.h"
#include "game/economy/ClothesManager.h"
#include "game/economy/ClothesPanel.h"
#include "game/economy/PlayerColorManager.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/economy/ShopSounds.h"
#include "game/economy/WearClothesButton.h"
#include "support/TestWorld.h"

using App::Player::Clothes::ClothesItem;
using App::Player::Clothes::ClothesKind;
using App::Player::Clothes::ClothesManager;

namespace {

// The tests read these keys straight from the store, next to the save entity in memory, so a
// change that is made in one but not in the other is noticed.
constexpr const char* ScoreKey = "SaveRoot>playerSave|Param:score";
constexpr const char* BoughtKey = "SaveRoot>playerSave|Param:buyedClothes";
constexpr const char* WornKey = "SaveRoot>playerSave|Param:wearedClothes";

// Builds the JSON of one child of the hero. `shown` becomes the object's active flag, so the items
// passed with true are the ones the hero has on when the scene starts. The strings are pasted in
// unescaped, so a name or id must not hold a quote or a backslash.
std::string Item(const std::string& name, const std::string& tid, int kind, int price, bool shown,
                 const std::string& material = "") {
    std::string s = R"({"name": ")" + name + R"(", "active": )" + (shown ? "true" : "false") +
                    R"(, "components": [{"type": "ClothesItem", "tid": ")" + tid + R"(", "kind": )" +
                    std::to_string(kind) + R"(, "price": )" + std::to_string(price);
    // The key is left out altogether for an item without a material. Here just the two skins carry
    // one.
    if (!material.empty()) s += R"(, "material": ")" + material + "\"";
    return s + "}]}";
}

// The coins have to be in the store before the scene is built and run, because the save entity
// takes its score from there. The raw pointers below belong to the world, so they are good only as
// long as the fixture lives.
struct Wardrobe : GameTests::StoreWorld {
    explicit Wardrobe(int coins) {
        store->SetInt(ScoreKey, coins);
        // One character over the 255 that the save can encode. The item can still be previewed,
        // and only buying it fails.
        const std::string longTid(256, 'h');
        // The kinds 1, 3 and 7 are the shirt, the hat and the skin. The order of the children is
        // the order of flipping: from the bare head, one step right shows the cap, two the beanie
        // and three the long id, and the tests count their steps by it. No hat is active at first,
        // while one shirt and one skin are, both free.
        const std::string scene = R"({"objects": [
            {"name": "Services", "components": [{"type": "ConfigContainer", "gameConfig": "game_config"},
                {"type": "SaveEntities"}, {"type": "AudioSource"},
                {"type": "ShopSounds", "slideSound": "synth:door", "buySound": "synth:chime", "NoMoneySound": "synth:horn"}]},
            {"name": "Panel", "components": [{"type": "ClothesPanel", "clothesManager": "/Hero"}],
             "children": [{"name": "Wear", "components": [{"type": "Button"}, {"type": "WearClothesButton", "label": "Label"}],
                           "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]},
            {"name": "Hero", "components": [{"type": "ClothesManager", "skinRenderer": ["Skin"]},
                {"type": "PlayerColorManager", "_renderer": ["Suit"], "materials": ["suit_blue", "suit_red"]}],
             "children": [{"name": "Skin", "components": [{"type": "MeshRenderer", "color": "#FFFFFF"}]},
                          {"name": "Suit", "components": [{"type": "MeshRenderer", "color": "#FFFFFF"}]},
                          )" + Item("Suit Shirt", "shirt_a", 1, 0, true) + "," + Item("Tee", "shirt_b", 1, 300, false) +
                                  "," + Item("Cap", "hat_a", 3, 200, false) + "," + Item("Beanie", "hat_b", 3, 100, false) +
                                  "," + Item("Long", longTid, 3, 50, false) + "," +
                                  Item("Light", "skin_a", 7, 0, true, "skin_light") + "," +
                                  Item("Dark", "skin_b", 7, 100, false, "skin_dark") + R"(]}]})";
        TestSupport::BuildScene(*world, scene);
        // A single step of 0.02 s, so that the components have started and the default clothes are
        // worn before a test looks at them.
        world->RunSeconds(0.02f, 0.02f);
        hero = world->Find("Hero");
        manager = hero->GetComponent<ClothesManager>();
        sounds = world->FindObjectOfType<App::Shop::ShopSounds>();
        save = world->FindObjectOfType<App::SaveSystem::SaveEntities>()->PlayerSave();
    }
    // The ids of the items of that kind shown now, in order.
    std::string Shown(ClothesKind kind) const {
        // The ids are joined with commas, so two items of one kind shown together give
        // "hat_a,hat_b" and fail a comparison with a single id. An empty string means that nothing
        // of the kind is shown.
        std::string s;
        for (const auto& ref : *manager->GetItems(kind))
            if (ref->Shown()) s += (s.empty() ? "" : ",") + ref->tid;
        return s;
    }
    // Gives null for an id that no item has. The caller uses the result without a check, so the id
    // must be one from the scene above.
    ClothesItem* ItemById(const std::string& tid) const {
        for (ClothesItem* item : hero->GetComponentsInChildren<ClothesItem>(true))
            if (item->tid == tid) return item;
        return nullptr;
    }
    // Reads the renderer that the manager lists as its skin renderer, which is where the material
    // of a skin item becomes visible.
    Engine::Vec4 SkinColour() const { return world->Find("Hero/Skin")->GetComponent<Engine::MeshRenderer>()->Color(); }

    Engine::GameObject* hero = nullptr;
    ClothesManager* manager = nullptr;
    App::Shop::ShopSounds* sounds = nullptr;
    std::shared_ptr<App::SaveSystem::PlayerSaveEntity> save;
};

}  // namespace

TEST(Clothes, AHatIsPreviewedBoughtWornAndTakenOffByFlippingPastTheLastOne) {
    Wardrobe w(1000);
    // At the start: the default shirt and skin are worn (in memory only), the head is bare.
    EXPECT_EQ(w.Shown(ClothesKind::Shirt), "shirt_a");
    EXPECT_EQ(w.Shown(ClothesKind::Hat), "");
    EXPECT_EQ(w.manager->GetWearedItem(ClothesKind::Shirt)->tid, "shirt_a");
    EXPECT_TRUE(w.ItemById("shirt_a")->buyed) << "a free item counts as bought";
    EXPECT_FALSE(w.store->HasKey(WornKey));

    w.manager->MoveRight(ClothesKind::Hat);
    EXPECT_EQ(w.Shown(ClothesKind::Hat), "hat_a");
    EXPECT_EQ(w.sounds->Slides(), 1);
    w.manager->TryWearCurrentItem(ClothesKind::Hat);
    EXPECT_EQ(w.manager->GetWearedItem(ClothesKind::Hat), nullptr) << "an unbought hat is not put on";

    // The wear button buys first, then puts it on: 200 coins, both sets stored.
    auto* panel = w.world->Find("Panel")->GetComponent<App::Player::Clothes::ClothesPanel>();
    // The field is written directly and the panel refreshed by hand, so this step does not go
    // through SetEditedClothesKind, which undoes a preview when the kind changes, as the next test
    // shows.
    panel->editedClothesKind = ClothesKind::Hat;
    panel->UpdatePanel();
    App::Player::Clothes::WearClothesButton* wear = panel->wearClothesButton.Get();
    ASSERT_TRUE(wear && wear->GetGameObject().ActiveSelf());
    EXPECT_EQ(wear->label->GetText(), "Buy $200");
    wear->Press();
    EXPECT_EQ(w.save->score, 800);
    // The default of -1 can't be mistaken for a number of coins, so a missing key fails the check
    // as well.
    EXPECT_EQ(w.store->GetInt(ScoreKey, -1), 800);
    EXPECT_EQ(w.sounds->Buys(), 1);
    // The encoding of the set is not parsed here. It is enough that the id appears in the stored
    // string as it is.
    EXPECT_NE(w.store->GetString(BoughtKey, "").find("hat_a"), std::string::npos);
    EXPECT_NE(w.store->GetString(WornKey, "").find("hat_a"), std::string::npos);
    EXPECT_EQ(w.manager->GetWearedItem(ClothesKind::Hat)->tid, "hat_a");

    // Past the beanie and the last hat the head is bare; wearing that takes the cap off, also in the save.
    for (int i = 0; i < 3; ++i) w.manager->MoveRight(ClothesKind::Hat);
    EXPECT_EQ(w.Shown(ClothesKind::Hat), "");
    w.manager->TryWearCurrentItem(ClothesKind::Hat);
    EXPECT_EQ(w.manager->GetWearedItem(ClothesKind::Hat), nullptr);
    // Passes both when the key is gone and when the set is stored without the cap, so it doesn't
    // tie the save to either way.
    EXPECT_EQ(w.store->GetString(WornKey, "").find("hat_a"), std::string::npos);
    EXPECT_EQ(w.save->score, 800) << "taking it off costs nothing";
    EXPECT_TRUE(w.save->buyedClothes.Contains("hat_a")) << "and it stays bought";
}

TEST(Clothes, LeavingTheShopUndoesThePreviewShirtsWrapAroundAndHatsStopAtTheEmptyChoice) {
    Wardrobe w(1000);
    // In the shop: previewing the tee, then the dark skin, then leaving, shows what is worn again.
    auto* panel = w.world->Find("Panel")->GetComponent<App::Player::Clothes::ClothesPanel>();
    panel->SetEditedClothesKind(ClothesKind::Shirt);
    w.manager->MoveRight(ClothesKind::Shirt);
    EXPECT_EQ(w.Shown(ClothesKind::Shirt), "shirt_b");
    // UpdatePanel is not called here: the panel has to follow the flip by itself, or the label
    // would not name the tee's price.
    EXPECT_TRUE(panel->wearClothesButton->GetGameObject().ActiveSelf()) << "the wear button offers the tee";
    EXPECT_EQ(panel->wearClothesButton->label->GetText(), "Buy $300");
    panel->SetEditedClothesKind(ClothesKind::Skin);
    EXPECT_EQ(w.Shown(ClothesKind::Shirt), "shirt_a") << "another kind undoes the tee's preview";
    EXPECT_FALSE(panel->wearClothesButton->GetGameObject().ActiveSelf()) << "the worn skin shows the marker";
    // The colour is recorded rather than written out, so the test holds whatever colours the two
    // skin materials have.
    const Engine::Vec4 light = w.SkinColour();
    w.manager->MoveRight(ClothesKind::Skin);
    EXPECT_NE(w.SkinColour(), light) << "the dark skin colours the bare parts";
    // Leaving the shop is played by switching to Unsorted. Both the shown item and the colour of
    // the skin renderer must go back, as the preview changed both.
    panel->SetEditedClothesKind(ClothesKind::Unsorted);
    EXPECT_EQ(w.Shown(ClothesKind::Skin), "skin_a");
    EXPECT_EQ(w.SkinColour(), light);
    EXPECT_EQ(w.save->score, 1000);

    // The two shirts have no empty choice between them, so two steps right go from shirt_a to
    // shirt_b and back to shirt_a.
    w.manager->MoveRight(ClothesKind::Shirt);
    w.manager->MoveRight(ClothesKind::Shirt);
    EXPECT_EQ(w.Shown(ClothesKind::Shirt), "shirt_a") << "past the last shirt comes the first";
    w.manager->MoveLeft(ClothesKind::Shirt);
    EXPECT_EQ(w.Shown(ClothesKind::Shirt), "shirt_b") << "and left of the first the last";
    // Hats have four positions, the bare head and three hats, and the bare head lies next to both
    // the first and the last hat. Left from it gives the long id, and right from there is bare
    // again.
    w.manager->MoveLeft(ClothesKind::Hat);
    EXPECT_EQ(w.Shown(ClothesKind::Hat), std::string(256, 'h')) << "from bare, left shows the last hat";
    w.manager->MoveRight(ClothesKind::Hat);
    EXPECT_EQ(w.Shown(ClothesKind::Hat), "");
    w.manager->MoveRight(ClothesKind::Hat);
    w.manager->MoveLeft(ClothesKind::Hat);
    EXPECT_EQ(w.Shown(ClothesKind::Hat), "") << "left of the first hat the head is bare";
}

// Too few coins, and an item whose id the save's set encoding cannot hold (over 255 characters): both are refused
// with the no-money sound, the coins and both sets as they were, in memory and in the store.
TEST(Clothes, APurchaseWithTooFewCoinsOrThatTheSaveCannotStoreIsRefusedWithNothingChanged) {
    // Each case must fail for one reason only. The cap costs 200 against 150 coins, while the long
    // id costs 50 against 1000, so there the coins suffice and only the save can refuse.
    struct Case {
        const char* what;
        int coins;
        int flips;  // to the right, from the bare head
    };
    for (const Case& c : {Case{"too few coins for the cap", 150, 1}, Case{"an id too long to store", 1000, 3}}) {
        SCOPED_TRACE(c.what);
        // A new wardrobe for each case, so the sound counters, the coins and the store start
        // afresh.
        Wardrobe w(c.coins);
        for (int i = 0; i < c.flips; ++i) w.manager->MoveRight(ClothesKind::Hat);
        ClothesItem* shown = w.manager->GetActiveItem(ClothesKind::Hat);
        ASSERT_TRUE(shown);
        EXPECT_FALSE(w.manager->TryBuyCurrentItem(ClothesKind::Hat));
        EXPECT_EQ(w.sounds->NoMoneys(), 1);
        EXPECT_EQ(w.sounds->Buys(), 0);
        EXPECT_EQ(w.save->score, c.coins);
        // In the long id's case this shows that the 50 coins are not taken in the store either,
        // although the price could be paid.
        EXPECT_EQ(w.store->GetInt(ScoreKey, -1), c.coins);
        EXPECT_FALSE(shown->buyed);
        EXPECT_TRUE(w.save->buyedClothes.Empty());
        EXPECT_FALSE(w.store->HasKey(BoughtKey));
        // The refused item is still on show, and trying to wear it must not get round the
        // purchase.
        w.manager->TryWearCurrentItem(ClothesKind::Hat);
        EXPECT_EQ(w.manager->GetWearedItem(ClothesKind::Hat), nullptr);
    }
}

TEST(Clothes, TheColourIsOneOfTheMaterialsAndAnIndexOutsideTheListChangesNothing) {
    Wardrobe w(0);
    auto* colors = w.hero->GetComponent<App::Player::ColorManager::PlayerColorManager>();
    auto* suit = w.world->Find("Hero/Suit")->GetComponent<Engine::MeshRenderer>();
    colors->SetColorIndex(1);
    EXPECT_EQ(colors->ColorIndex(), 1);
    const Engine::Vec4 red = suit->Color();
    // The suit is white in the scene, so a colour other than white shows that the material has
    // reached the renderer.
    EXPECT_NE(red, Engine::Vec4(1.0f));
    // With two materials the valid indices are 0 and 1, so these are the nearest ones outside on
    // either side.
    for (int bad : {-1, 2}) {
        colors->SetColorIndex(bad);
        EXPECT_EQ(colors->ColorIndex(), 1) << bad;
        EXPECT_EQ(suit->Color(), red) << bad;
    }
    // A valid index still works after the refused ones, and the colour moves away from red.
    colors->SetColorIndex(0);
    EXPECT_NE(suit->Color(), red);
}
