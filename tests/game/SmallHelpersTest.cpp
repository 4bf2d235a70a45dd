#include <gtest/gtest.h>

#include <fstream>

#include "SaveTestSupport.h"
#include "engine/core/Log.h"
#include "engine/data/AssetDatabase.h"
#include "game/GameModule.h"
#include "game/core/EasyButton.h"
#include "game/core/Health.h"
#include "support/TestWorld.h"

using namespace App;

namespace {

TEST(EasyButtonTest, APressIsATapSignalThatExpiresWhileTheFingerStays) {
    auto world = TestSupport::MakeWorld();
    RegisterGameTypes();
    auto* button = world->CreateObject("JumpButton")->AddComponent<EasyButton>();
    world->RunFrames(2, 0.02f);
    EXPECT_FALSE(button->Pressed());

    button->OnPointerDown({});
    EXPECT_TRUE(button->Pressed());
    world->RunSeconds(0.1f, 0.02f);
    EXPECT_TRUE(button->Pressed());
    world->RunSeconds(0.15f, 0.02f);
    EXPECT_FALSE(button->Pressed());
    EXPECT_TRUE(button->RealPressed());
    button->OnPointerUp({});
    EXPECT_FALSE(button->RealPressed());
}

TEST(MaquetteTest, AStandInIsReplacedByItsTemplateAtItsPlace) {
    GameTests::TempDir dir;
    std::filesystem::create_directories(dir.File("templates"));
    std::ofstream(dir.File("templates/crate.json"))
        << R"({"name": "Crate", "components": [{"type": "Health", "maxHealth": 50}]})";
    auto world = TestSupport::MakeWorld();
    RegisterGameTypes();
    world->GetSystem<Engine::AssetDatabase>()->SetRoot(dir.File(""));
    Engine::LogCapture log;
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Block", "children": [
        {"name": "Stand-in", "position": [1, 2, 3], "scale": [2, 2, 2],
         "components": [{"type": "Maquette", "replacementTemplate": "crate"}]},
        {"name": "Unfinished", "components": [{"type": "Maquette"}]}]}]})");
    world->RunFrames(1, 0.02f);

    Engine::GameObject* block = world->Find("Block");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(world->Find("Block/Stand-in"), nullptr);
    Engine::GameObject* crate = world->Find("Block/Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->GetTransform().LocalPosition(), Engine::Vec3(1, 2, 3));
    EXPECT_EQ(crate->GetTransform().LocalScale(), Engine::Vec3(2, 2, 2));
    EXPECT_FLOAT_EQ(crate->GetComponent<Health>()->maxHealth, 50.0f);
    EXPECT_NE(world->Find("Block/Unfinished"), nullptr);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              std::vector<std::string>{"Maquette 'Unfinished' has no replacement template."});
}

}  // namespace
