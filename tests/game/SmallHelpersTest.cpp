/*
 * Three small helpers are checked here: a touch button that reports a press only for a short time,
 * a placeholder component that swaps its object for a template, and a factory that makes inactive
 * template copies. The template tests write a JSON file into a temporary folder, make that folder
 * the asset root, and then refer to the template by its file name without the extension. The root
 * must be set before a template is asked for. Frames are run by hand, so nothing happens between
 * two checks except what the test triggers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetDatabase.h"
#include "game/GameModule.h"
#include "game/core/EasyButton.h"
#include "game/core/Health.h"
#include "game/core/InactiveInstantiate.h"
#include "support/TestWorld.h"

using namespace App;

namespace {

TEST(EasyButtonTest, APressIsATapSignalThatExpiresWhileTheFingerStays) {
    auto world = TestSupport::MakeWorld();
    RegisterGameTypes();
    auto* button = world->CreateObject("JumpButton")->AddComponent<EasyButton>();
    world->RunFrames(2, 0.02f);
    // Only about 0.04 seconds have passed, which is still within the length of a tap. A button
    // that took time zero as its last press would wrongly report one here.
    EXPECT_FALSE(button->Pressed());

    button->OnPointerDown({});
    EXPECT_TRUE(button->Pressed());
    world->RunSeconds(0.1f, 0.02f);
    EXPECT_TRUE(button->Pressed());
    // The signal is still on 0.1 seconds after the press and gone at roughly 0.25, so its length
    // lies between the two. The exact value is not pinned down.
    world->RunSeconds(0.15f, 0.02f);
    EXPECT_FALSE(button->Pressed());
    // RealPressed follows the finger itself and ends with OnPointerUp, not with time.
    EXPECT_TRUE(button->RealPressed());
    button->OnPointerUp({});
    EXPECT_FALSE(button->RealPressed());
}

TEST(MaquetteTest, AStandInIsReplacedByItsTemplateAtItsPlace) {
    GameTests::TempDir dir;
    std::filesystem::create_directories(dir.File("templates"));
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the world can read it.
    std::ofstream(dir.File("templates/crate.json"))
        << R"({"name": "Crate", "components": [{"type": "Health", "maxHealth": 50}]})";
    auto world = TestSupport::MakeWorld();
    RegisterGameTypes();
    world->GetSystem<Engine::AssetDatabase>()->SetRoot(dir.File(""));
    Engine::LogCapture log;
    // One placeholder names a template and the other does not, so a single frame covers both the
    // swap and the refusal.
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Block", "children": [
        {"name": "Stand-in", "position": [1, 2, 3], "scale": [2, 2, 2],
         "components": [{"type": "Maquette", "replacementTemplate": "crate"}]},
        {"name": "Unfinished", "components": [{"type": "Maquette"}]}]}]})");
    world->RunFrames(1, 0.02f);

    Engine::GameObject* block = world->Find("Block");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(world->Find("Block/Stand-in"), nullptr);
    // The new object sits under the same parent but carries the template's name, so code that
    // looks for the placeholder's path finds nothing after the swap.
    Engine::GameObject* crate = world->Find("Block/Crate");
    ASSERT_NE(crate, nullptr);
    // Local position and scale come from the placeholder, while the component values, such as the
    // 50 health, come from the template.
    EXPECT_EQ(crate->GetTransform().LocalPosition(), Engine::Vec3(1, 2, 3));
    EXPECT_EQ(crate->GetTransform().LocalScale(), Engine::Vec3(2, 2, 2));
    EXPECT_FLOAT_EQ(crate->GetComponent<Health>()->maxHealth, 50.0f);
    // Without a template the placeholder is kept and a warning names it, so the scene does not
    // silently lose an object.
    EXPECT_NE(world->Find("Block/Unfinished"), nullptr);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              std::vector<std::string>{"Maquette 'Unfinished' has no replacement template."});
}

}  // namespace

namespace {

// Writes each creation callback it gets into the world, with its object's name.
struct LifeEvents {
    std::vector<std::string> seen;
};
class LifeRecorder : public Engine::Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }

private:
    // The list lives in a slot of the world, so the test can read it without a global. An entry
    // looks like "Awake Lid".
    void Note(const char* what) { GetWorld().Slot<LifeEvents>().seen.push_back(std::string(what) + " " + Name()); }
};

TEST(InactiveInstantiateTest, ACopyWaitsInactiveAtTheRootUntilItIsActivated) {
    // The JSON template names this type as text, so it has to be registered before the first copy
    // is made.
    Engine::TypeRegistry::Instance().Register<LifeRecorder>("LifeRecorder").Base<Engine::Behaviour>();
    GameTests::TempDir dir;
    std::filesystem::create_directories(dir.File("templates"));
    std::ofstream(dir.File("templates/crate.json")) << R"({"name": "Crate", "components": [{"type": "LifeRecorder"}],
        "children": [{"name": "Lid", "components": [{"type": "LifeRecorder"}]}]})";
    auto world = TestSupport::MakeWorld();
    RegisterGameTypes();
    world->GetSystem<Engine::AssetDatabase>()->SetRoot(dir.File(""));
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Pools", "components": [{"type": "InactiveInstantiate"}]}]})");
    auto* factory = world->FindObjectOfType<InactiveInstantiate>();
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(factory->inactiveParent);
    Engine::GameObject& holder = factory->inactiveParent->GetGameObject();
    EXPECT_EQ(holder.Name(), "~InactiveParent~");
    EXPECT_FALSE(holder.ActiveSelf());

    // This is a reference to the live list, so events recorded later show up in it.
    const auto& seen = world->Slot<LifeEvents>().seen;
    Engine::GameObject* first = factory->InstantiateInactive(Engine::TemplateRef{"crate"});
    Engine::GameObject* second = factory->InstantiateInactive("crate");
    // Several frames pass so that a copy that was only delayed, rather than truly inactive, would
    // have time to record something.
    world->RunFrames(3, 0.02f);
    for (Engine::GameObject* copy : {first, second}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
        ASSERT_EQ(copy->GetTransform().Children().size(), 1u);  // the whole template came along
    }
    EXPECT_NE(first, second);
    // The copies are inactive through their own flag and not through an inactive parent. They can
    // therefore be switched on without being moved first.
    EXPECT_TRUE(holder.GetTransform().Children().empty());
    EXPECT_TRUE(seen.empty());  // nothing of the copies has started

    first->SetActive(true);
    world->RunFrames(1, 0.02f);
    // Each object gets Awake and OnEnable together, parent before child. The Start calls follow
    // only after both objects are awake.
    EXPECT_EQ(seen, (std::vector<std::string>{"Awake Crate", "OnEnable Crate", "Awake Lid", "OnEnable Lid",
                                              "Start Crate", "Start Lid"}));
    EXPECT_FALSE(second->ActiveSelf());

    Engine::LogCapture log;
    // An unknown template gives null and one error, so callers have to check the result.
    EXPECT_EQ(factory->InstantiateInactive("no-such-thing"), nullptr);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1u);
}

TEST(InactiveInstantiateTest, WorksBeforeItsOwnCreation) {
    GameTests::TempDir dir;
    std::filesystem::create_directories(dir.File("templates"));
    std::ofstream(dir.File("templates/crate.json")) << R"({"name": "Crate", "components": [{"type": "Health"}]})";
    auto world = TestSupport::MakeWorld();
    RegisterGameTypes();
    world->GetSystem<Engine::AssetDatabase>()->SetRoot(dir.File(""));
    Engine::GameObject* pools = world->CreateObject("Pools");
    // Deactivating the object before the component is added keeps the factory's own creation
    // callback from running, so the copy below is requested before it.
    pools->SetActive(false);
    auto* factory = pools->AddComponent<InactiveInstantiate>();
    Engine::GameObject* copy = factory->InstantiateInactive("crate");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    pools->SetActive(true);  // its own creation keeps the holder it already made
    int holders = 0;
    for (Engine::GameObject* root : world->Roots()) holders += root->Name() == InactiveInstantiate::HolderName;
    // A second holder would mean that the late creation callback replaced the one made on demand,
    // leaving the first behind.
    EXPECT_EQ(holders, 1);
}

}  // namespace
