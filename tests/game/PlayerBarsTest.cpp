/*
 * Runs the HUD's health and energy bars in a small world and checks what they display. Scenes come
 * from JSON text, the tests change a character's Health and EnergyScript directly, and a frame has
 * to run before the sliders and the label are read. A log capture placed ahead of the scenes also
 * catches complaints made while they are built.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameModule.h"
#include "game/core/EnergyScript.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerModel.h"
#include "support/TestWorld.h"

using namespace App;

namespace {

constexpr const char* Hud = R"({"objects": [
  {"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "HealthBar", "components": [{"type": "RectTransform", "sizeDelta": [300, 30]}, {"type": "Slider"},
       {"type": "PlayerHealthBar", "label": "Label"}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "EnergyBar", "components": [{"type": "RectTransform", "sizeDelta": [300, 30]}, {"type": "Slider"},
       {"type": "PlayerEnergyBar"}]}]}]})";

// A printf pattern: the name fills %s and the maximum health %d, so a literal percent sign would
// have to be doubled. Zero recoverySpeed keeps spent energy from growing back during the frame
// before the check.
constexpr const char* Character = R"({"objects": [
  {"name": "%s", "tag": "Player", "layer": 11, "components": [{"type": "Health", "maxHealth": %d},
     {"type": "EnergyScript", "recoverySpeed": 0}]}]})";

std::string CharacterScene(const char* name, int maxHealth) {
    // snprintf cuts longer text at 511 characters, which would leave broken JSON; the short names
    // used here stay well below that.
    char buffer[512];
    std::snprintf(buffer, sizeof(buffer), Character, name, maxHealth);
    return buffer;
}

TEST(PlayerBarsTest, TheBarsFollowTheCurrentCharacterAcrossAnExchange) {
    auto world = TestSupport::MakeWorld();
    RegisterGameTypes();
    Engine::LogCapture log;
    TestSupport::BuildScene(*world, Hud);
    TestSupport::BuildScene(*world, CharacterScene("Hero", 500));
    auto* healthSlider = world->Find("UI/HealthBar")->GetComponent<Engine::Slider>();
    auto* energySlider = world->Find("UI/EnergyBar")->GetComponent<Engine::Slider>();
    auto* label = world->Find("UI/HealthBar/Label")->GetComponent<Engine::Text>();
    world->RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(healthSlider->Value(), 1.0f);
    EXPECT_EQ(label->GetText(), "500/500");

    Engine::GameObject* hero = world->Find("Hero");
    hero->GetComponent<Health>()->ApplyDamage(123.7f, 0, nullptr);
    hero->GetComponent<EnergyScript>()->ConsumeEnergy(0.25f);
    world->RunFrames(1, 0.02f);
    // 500 - 123.7 leaves 376.3: the slider keeps the fraction, 0.7526, while the label shows whole
    // points, 376.
    EXPECT_NEAR(healthSlider->Value(), 376.3f / 500.0f, 1e-5f);
    EXPECT_EQ(label->GetText(), "376/500");
    EXPECT_FLOAT_EQ(energySlider->Value(), 0.75f);

    // The character is exchanged: the player model points at a new one and the old one goes.
    TestSupport::BuildScene(*world, CharacterScene("Other", 200));
    Engine::GameObject* other = world->Find("Other");
    // The model gets the new character before the old one is destroyed, and both happen before the
    // next frame. From here on hero must not be used.
    ServiceLocator::GetPlayerModel()->SetPlayer(other);
    world->Destroy(hero);
    world->RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(healthSlider->Value(), 1.0f);
    EXPECT_EQ(label->GetText(), "200/200");
    EXPECT_FLOAT_EQ(energySlider->Value(), 1.0f);
    other->GetComponent<Health>()->ApplyDamage(50.0f, 0, nullptr);
    world->RunFrames(1, 0.02f);
    // 200 - 50 gives 150 of 200, so the maximum too comes from the new character.
    EXPECT_EQ(label->GetText(), "150/200");
    EXPECT_FLOAT_EQ(healthSlider->Value(), 0.75f);
    // The bare test characters lack most player parts, which the player model reports; the bars report nothing.
    for (const std::string& line : log.Texts(Engine::LogLevel::Error))
        for (const char* part : {"'Slider'", "'Text'", "'Health'", "'EnergyScript'"})
            EXPECT_EQ(line.find(part), std::string::npos) << line;
}

TEST(PlayerBarsTest, ABarWithoutASliderLogsTheStandardLine) {
    auto world = TestSupport::MakeWorld();
    RegisterGameTypes();
    Engine::LogCapture log;
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Bar", "components": [{"type": "PlayerEnergyBar"}]}]})");
    world->RunFrames(2, 0.02f);
    // Comparing the whole list proves that two frames produce one line, not one per frame.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"Component 'Slider' not found on game object with name 'Bar'."});
}

}  // namespace
