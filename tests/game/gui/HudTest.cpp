// The heads-up display follows the game: the coin counter after a change of coins, the stars after a crime, the
// health, energy and armour bars after damage and after the player model switches characters (the bars bind to
// the new character's parts and no longer move with the old one's), the car dashboard's gear and needle, and the
// floating messages of coins gained and spent.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/ui/FloatingText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ai/CrimeManager.h"
#include "game/ai/CrimeType.h"
#include "game/core/EnergyScript.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/gui/CarDashboard.h"
#include "game/gui/CommonHud.h"
#include "game/gui/CrimeMeter.h"
#include "game/player/PlayerModel.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "tests/game/SaveTestSupport.h"

using namespace App;

namespace {

constexpr float Frame = 0.02f;

std::string Hud() {
    std::string stars;
    for (int i = 0; i < 5; ++i)
        stars += std::string(i ? "," : "") + R"({"name": "Star )" + std::to_string(i) + R"(", "components": [{"type": "Image"}]})";
    return R"({"objects": [
      {"name": "Services", "components": [{"type": "SaveEntities"},
         {"type": "CrimeManager", "criminalityTresholds": [40, 180, 450, 750], "decreaseCriminalitySpeed": 0}]},
      {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
        {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "GlobalScoreText"}]},
        {"name": "Health", "components": [{"type": "RectTransform"}, {"type": "Slider"}, {"type": "PlayerHealthBar", "label": "Label"}],
         "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
        {"name": "Energy", "components": [{"type": "RectTransform"}, {"type": "Slider"}, {"type": "PlayerEnergyBar"}]},
        {"name": "Armor", "components": [{"type": "RectTransform"}, {"type": "Slider"}, {"type": "PlayerArmorBar"}]},
        {"name": "Stars", "components": [{"type": "RectTransform"},
           {"type": "CrimeMeter", "stars": ["Star 0", "Star 1", "Star 2", "Star 3", "Star 4"]}], "children": [)" +
           stars + "]}]}]}";
}

std::string Character(const char* name, int maxHealth) {
    char buffer[512];
    std::snprintf(buffer, sizeof(buffer), R"({"objects": [{"name": "%s", "tag": "Player", "layer": 11, "components": [
        {"type": "Health", "maxHealth": %d}, {"type": "EnergyScript", "recoverySpeed": 0}, {"type": "Armor"}]}]})",
                  name, maxHealth);
    return buffer;
}

struct HudWorld : GameTests::StoreWorld {
    HudWorld() {
        TestSupport::BuildScene(*world, Hud());
        save = ServiceLocator::Get<SaveSystem::SaveEntities>()->PlayerSave();
        save->score = 1234;
        save->armor = 1.0f;
        save->Save(false);
        TestSupport::BuildScene(*world, Character("Hero", 500));
        world->RunFrames(1, Frame);
    }
    Engine::Slider& Slider(const char* path) { return *world->Find(path)->GetComponent<Engine::Slider>(); }
    std::string Text(const char* path) { return world->Find(path)->GetComponent<Engine::Text>()->GetText(); }
    std::shared_ptr<SaveSystem::PlayerSaveEntity> save;
};

}  // namespace

TEST(HudTest, TheCounterTheStarsAndTheBarsFollowTheGameAndTheCurrentCharacter) {
    HudWorld w;
    EXPECT_EQ(w.Text("HUD/Coins"), "1,234");
    EXPECT_EQ(w.world->Find("HUD/Stars")->GetComponent<GUI::CrimeMeter>()->Shown(), 0);
    EXPECT_FLOAT_EQ(w.Slider("HUD/Armor").Value(), 1.0f);

    // Coins change: the counter follows the save, in grouped thousands.
    w.save->score = 1001234;
    w.save->Save(false);
    EXPECT_EQ(w.Text("HUD/Coins"), "1,001,234");

    // Two gunshots and a punch: 55, the first of four thresholds (40) passed: one star of five.
    auto* crime = ServiceLocator::Get<AI::CrimeManager>();
    crime->MarkCrime(AI::CrimeType::ShotPerson);
    crime->MarkCrime(AI::CrimeType::ShotPerson);
    crime->MarkCrime(AI::CrimeType::PunchPerson);
    w.world->RunFrames(1, Frame);
    auto* meter = w.world->Find("HUD/Stars")->GetComponent<GUI::CrimeMeter>();
    EXPECT_EQ(meter->Shown(), 1);
    crime->MarkCrime(AI::CrimeType::KillPerson);
    crime->MarkCrime(AI::CrimeType::KillPerson);
    w.world->RunFrames(1, Frame);
    EXPECT_EQ(meter->Shown(), 2);  // 275: two of five shown, the others hidden
    EXPECT_TRUE(w.world->Find("HUD/Stars/Star 1") != nullptr);
    EXPECT_EQ(w.world->Find("HUD/Stars/Star 2"), nullptr);

    // Damage: the armour soaks the first 200 points, health takes the rest.
    Engine::GameObject* hero = w.world->Find("Hero");
    hero->GetComponent<Health>()->ApplyDamage(150.0f, 0, nullptr);
    w.world->RunFrames(1, Frame);
    EXPECT_NEAR(w.Slider("HUD/Armor").Value(), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(w.Slider("HUD/Health").Value(), 1.0f);
    hero->GetComponent<Health>()->ApplyDamage(150.0f, 0, nullptr);
    hero->GetComponent<EnergyScript>()->ConsumeEnergy(0.4f);
    w.world->RunFrames(1, Frame);
    EXPECT_FLOAT_EQ(w.Slider("HUD/Armor").Value(), 0.0f);
    EXPECT_EQ(w.Text("HUD/Health/Label"), "400/500");
    EXPECT_NEAR(w.Slider("HUD/Energy").Value(), 0.6f, 1e-5f);

    // The player model switches to another character: every bar shows the new one at once...
    TestSupport::BuildScene(*w.world, Character("Other", 200));
    Engine::GameObject* other = w.world->Find("Other");
    w.save->armor = 0.5f;
    w.save->Save(false);
    ServiceLocator::GetPlayerModel()->SetPlayer(other);
    w.world->RunFrames(1, Frame);
    EXPECT_EQ(w.Text("HUD/Health/Label"), "200/200");
    EXPECT_FLOAT_EQ(w.Slider("HUD/Energy").Value(), 1.0f);
    EXPECT_FLOAT_EQ(w.Slider("HUD/Armor").Value(), 0.5f);
    // ...and follows it, while the old one, still standing there, no longer moves them.
    other->GetComponent<Health>()->ApplyDamage(120.0f, 0, nullptr);  // 100 soaked by the half armour
    hero->GetComponent<Health>()->ApplyDamage(50.0f, 0, nullptr);
    hero->GetComponent<EnergyScript>()->ConsumeEnergy(0.5f);
    w.world->RunFrames(1, Frame);
    EXPECT_EQ(w.Text("HUD/Health/Label"), "180/200");
    EXPECT_FLOAT_EQ(w.Slider("HUD/Energy").Value(), 1.0f);
    EXPECT_FLOAT_EQ(w.Slider("HUD/Armor").Value(), 0.0f);
}

TEST(HudTest, TheDashboardShowsTheGearAndTurnsTheNeedle) {
    struct GearCase {
        bool automatic, neutral;
        int gear;
        float speed;
        const char* text;
        Engine::Vec4 colour;
    } gears[] = {
        {true, false, 3, 40.0f, "3", GUI::CarDashboard::Green},
        {true, false, 0, 12.0f, "R", GUI::CarDashboard::Red},   // moving, not in a forward gear: reversing
        {true, false, -1, 12.0f, "R", GUI::CarDashboard::Red},
        {true, false, 2, 0.5f, "N", GUI::CarDashboard::White},  // standing
        {false, true, 4, 50.0f, "N", GUI::CarDashboard::White},
        {false, false, 4, 50.0f, "4", GUI::CarDashboard::Green},
        {false, false, 0, 0.0f, "R", GUI::CarDashboard::Red},
    };
    for (const GearCase& c : gears) {
        Vehicles::AIVehicle v;
        v.automaticGear = c.automatic;
        v.neutralGear = c.neutral;
        v.currentGear = c.gear;
        v.vehicleSpeed = c.speed;
        const GUI::CarDashboard::Gear shown = GUI::CarDashboard::GearOf(v);
        EXPECT_EQ(shown.text, c.text) << c.gear << " at " << c.speed;
        EXPECT_EQ(shown.colour, c.colour) << c.gear << " at " << c.speed;
    }
    struct { float rpm, angle; } needles[] = {{4000.0f, -25.0f}, {0.0f, 175.0f}, {5300.0f, -90.0f}, {9000.0f, -90.0f}};
    for (const auto& n : needles) EXPECT_FLOAT_EQ(GUI::CarDashboard::NeedleAngle(n.rpm), n.angle) << n.rpm;
}

// Coins loaded from the store say nothing; a gun bought for 1,500 says so in white, a reward of 1,000 in green, in
// grouped thousands; a save that only changes the armour says nothing.
TEST(HudTest, CoinMessagesTellEachChangeOfTheSavedCoinsOnceInGroupedThousands) {
    GameTests::StoreWorld w;
    w.store->SetInt("SaveRoot>playerSave|Param:score", 3000);
    TestSupport::BuildScene(*w.world, R"({"objects": [{"name": "Services", "components": [{"type": "SaveEntities"}]},
      {"name": "Messages", "components": [{"type": "FloatingText"}, {"type": "CommonHud"}]}]})");
    w.world->RunFrames(1, Frame);
    auto save = ServiceLocator::Get<SaveSystem::SaveEntities>()->PlayerSave();
    ASSERT_EQ(save->score, 3000);
    const auto& items = w.world->FindObjectOfType<Engine::FloatingText>()->Items();
    EXPECT_TRUE(items.empty());

    save->score -= 1500;
    save->Save(false);
    save->score += 1000;
    save->Save(false);
    save->armor = 0.5f;
    save->Save(false);
    save->Save(false);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "-$1,500");
    EXPECT_EQ(items[0].colour, GUI::CommonHud::White);
    EXPECT_EQ(items[1].text, "+$1,000");
    EXPECT_EQ(items[1].colour, GUI::CommonHud::Green);
    EXPECT_FLOAT_EQ(items[1].stay, GUI::CommonHud::StayTime);
}
