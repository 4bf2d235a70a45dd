/*
 * Service lookups are run against a fresh world per test, and the results and exact log lines are
 * compared. The locator keeps its first answer for a type, whether a hit or a miss, so what the
 * early cases prove depends on the order of creating an object and asking for it. Kept answers
 * belong to the current world and its loaded scene: unloading the scene drops them, while
 * switching worlds only changes which set is used. The remaining cases cover lookups by tag,
 * component lookups up and down the hierarchy, and object paths.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/GameModule.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ConfigContainer.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/player/PlayerModel.h"
#include "support/TestWorld.h"

using namespace App;
using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

class ServiceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        RegisterGameTypes();
    }
    // With no parent given, the object is created with a null transform and becomes a root of the
    // scene.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return world->CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    std::unique_ptr<Engine::World> world;
};

TEST_F(ServiceLocatorTest, AServiceMissingAtFirstLookupStaysMissingForTheScene) {
    LogCapture log;
    // Passing false makes the miss silent, but the miss is still remembered. This quiet call is
    // what decides the result of the next lookup.
    EXPECT_EQ(ServiceLocator::Get<ConfigContainer>(false), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    Make("Config")->AddComponent<ConfigContainer>();
    // The component exists by now, yet the remembered miss wins. The error is still logged for a
    // remembered miss when true is passed, and it appears once because the first call was silent.
    EXPECT_EQ(ServiceLocator::Get<ConfigContainer>(true), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Service 'ConfigContainer' was not found."});
}

TEST_F(ServiceLocatorTest, TheFirstAnswerIsKeptWithoutSearchingAgain) {
    GameObject* first = Make("First");
    auto* firstConfig = first->AddComponent<ConfigContainer>();
    // This lookup must come before the deactivation below, because it fills the cache. Asked for
    // the first time after that, the locator would have only the second object to find.
    ASSERT_EQ(ServiceLocator::Get<ConfigContainer>(), firstConfig);

    // A fresh search would now find the second one.
    first->SetActive(false);
    Make("Second")->AddComponent<ConfigContainer>();
    EXPECT_EQ(ServiceLocator::Get<ConfigContainer>(), firstConfig);
}

TEST_F(ServiceLocatorTest, ASceneChangeBuildsANewRegistryAndRootPlayerModel) {
    GameObject* oldPlayer = Make("Hero");
    // The tagged hero has to be in the scene before the model is requested. With no player present
    // the model is still created, but its CharacterObject is empty.
    oldPlayer->SetTag(Tags::Player);
    auto firstModel = ServiceLocator::GetPlayerModel();
    ASSERT_TRUE(firstModel);
    EXPECT_TRUE(firstModel->isRoot);
    EXPECT_EQ(firstModel->CharacterObject.Get(), oldPlayer);
    // Using the locator leaves an object of this name in the scene. It goes away with the unload
    // and comes back with the next lookup, so it shows whether the scene has a registry.
    EXPECT_NE(world->Find("ServiceLocatorHelper"), nullptr);
    EXPECT_EQ(ServiceLocator::Get<ConfigContainer>(false), nullptr);  // cached miss
    EXPECT_EQ(ServiceLocator::GetPlayerModel(), firstModel);

    world->UnloadSceneObjects();
    EXPECT_EQ(world->Find("ServiceLocatorHelper"), nullptr);
    GameObject* newPlayer = Make("Hero2");
    newPlayer->SetTag(Tags::Player);
    auto* config = Make("Config")->AddComponent<ConfigContainer>();

    auto secondModel = ServiceLocator::GetPlayerModel();
    EXPECT_NE(secondModel, firstModel);
    EXPECT_TRUE(secondModel->isRoot);
    EXPECT_EQ(secondModel->CharacterObject.Get(), newPlayer);
    // The same type was a remembered miss in the old scene. Finding it now shows that misses are
    // dropped along with hits.
    EXPECT_EQ(ServiceLocator::Get<ConfigContainer>(false), config);
    EXPECT_NE(world->Find("ServiceLocatorHelper"), nullptr);
}

// Asks for a service while its scene is being torn down.
class LateAsker : public Engine::Behaviour {
public:
    // The result is ignored because only the side effect matters: a lookup at this moment can
    // create or fill a registry while its scene is going away.
    void OnDestroy() override { ServiceLocator::Get<ConfigContainer>(false); }
};

TEST_F(ServiceLocatorTest, ALookupDuringTheUnloadDoesNotLeakTheOldRegistryIntoTheNextScene) {
    world->SetSceneName("Menu", 1);
    auto* oldConfig = Make("Config")->AddComponent<ConfigContainer>();
    // The old scene needs a filled registry before the unload, otherwise there would be no old
    // answer that could survive into the next scene.
    ASSERT_EQ(ServiceLocator::Get<ConfigContainer>(), oldConfig);
    Make("Asker")->AddComponent<LateAsker>();

    world->UnloadSceneObjects();
    world->SetSceneName("SmallCity (Simple)", 2);
    auto* newConfig = Make("Config")->AddComponent<ConfigContainer>();
    EXPECT_EQ(ServiceLocator::Get<ConfigContainer>(), newConfig);
    world->RunFrames(1, 0.02f);
    int sentinels = 0;
    // Each comparison adds 0 or 1. A helper left over from the teardown lookup would make the sum
    // 2, and a lookup that created none would make it 0.
    for (GameObject* root : world->Roots()) sentinels += root->Name() == "ServiceLocatorHelper";
    EXPECT_EQ(sentinels, 1);
}

TEST_F(ServiceLocatorTest, ANewWorldStartsWithItsOwnRegistry) {
    auto* config = Make("Config")->AddComponent<ConfigContainer>();
    ASSERT_EQ(ServiceLocator::Get<ConfigContainer>(), config);
    auto firstModel = ServiceLocator::GetPlayerModel();
    EXPECT_FALSE(firstModel->CharacterObject);  // no player in the scene yet

    auto other = TestSupport::MakeWorld();
    // The locator's functions take no world, so the current one decides which registry answers.
    other->MakeCurrent();
    EXPECT_EQ(ServiceLocator::Get<ConfigContainer>(false), nullptr);
    EXPECT_NE(ServiceLocator::GetPlayerModel(), firstModel);
    world->MakeCurrent();
    // Switching back finds the first world's answer intact, so the miss recorded for the other
    // world did not overwrite it.
    EXPECT_EQ(ServiceLocator::Get<ConfigContainer>(), config);
}

TEST_F(ServiceLocatorTest, TaggedObjectLookupsTreatUndefinedTagsAsAbsent) {
    GameObject* lamp = Make("Lamp 1");
    lamp->SetTag(Tags::Lamp);
    Make("Lamp 2")->SetTag(Tags::Lamp);
    LogCapture log;

    // Two lamps carry the tag, and the single lookup returns the one created first.
    EXPECT_EQ(ServiceLocator::GetTaggedObject(Tags::Lamp), lamp);
    EXPECT_EQ(ServiceLocator::GetTaggedObjects(Tags::Lamp).size(), 2u);
    EXPECT_EQ(ServiceLocator::GetTaggedObject("NoSuchTag", false), nullptr);
    EXPECT_TRUE(ServiceLocator::GetTaggedObjects("NoSuchTag").empty());
    EXPECT_TRUE(log.Lines().empty());

    // An undefined tag and a defined tag that no object carries give the same null and the same
    // wording, so callers need not tell them apart.
    EXPECT_EQ(ServiceLocator::GetTaggedObject("NoSuchTag", true), nullptr);
    EXPECT_EQ(ServiceLocator::GetTaggedObject(Tags::Money, true), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"Game object with tag 'NoSuchTag' was not found.",
                                                                    "Game object with tag 'Money' was not found."}));
}

TEST_F(ServiceLocatorTest, SafeLookupsLogOneFixedLineWhenNothingIsFound) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    LogCapture log;

    EXPECT_EQ(GetComponentSafe<Health>(*root), nullptr);
    EXPECT_EQ(GetComponentInChildrenSafe<Health>(*root), nullptr);
    EXPECT_EQ(GetComponentInParentsSafe<Health>(*child), nullptr);
    // The variant without Safe is silent, which is why four failed lookups leave three lines.
    EXPECT_EQ(GetComponentInParents<Health>(*child), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Component 'Health' not found on game object with name 'Root'.",
                                        "Component 'Health' not found in children of game object with name 'Root'.",
                                        "Component 'Health' not found on parents of game object with name 'Child'."}));
}

TEST_F(ServiceLocatorTest, LookupsSearchTheStartingObjectFirst) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    GameObject* grandChild = Make("Grand", child);
    auto* rootHealth = root->AddComponent<Health>();
    auto* childHealth = child->AddComponent<Health>();

    // Both the child and the root have a Health. The child's own is returned, because the search
    // upwards begins at the given object and stops at the nearest match.
    EXPECT_EQ(GetComponentInParents<Health>(*child), childHealth);
    EXPECT_EQ(GetComponentInParentsSafe<Health>(*grandChild), childHealth);
    EXPECT_EQ(GetComponentInChildrenSafe<Health>(*root), rootHealth);
    // A component is accepted as the starting point too, and the search then runs on the object it
    // sits on.
    EXPECT_EQ(GetComponentSafe<Health>(*childHealth), childHealth);

    // Inactive descendants count only when asked for.
    GameObject* hidden = Make("Hidden", Make("Holder"));
    hidden->SetActive(false);
    auto* hiddenHealth = hidden->AddComponent<Health>();
    GameObject* holder = hidden->ParentObject();
    LogCapture log;
    EXPECT_EQ(GetComponentInChildrenSafe<Health>(*holder), nullptr);
    EXPECT_EQ(GetComponentInChildrenSafe<Health>(*holder, true), hiddenHealth);
    // Only the first of the two lookups failed, so a single line is expected.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ServiceLocatorTest, FullPathJoinsTheAncestorsRootFirst) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    GameObject* c = Make("C", b);
    EXPECT_EQ(GetFullPath(*a), "A");
    // Names are joined with a slash between them and none at the ends, so a root's path is just
    // its name.
    EXPECT_EQ(GetFullPath(*c), "A/B/C");
}

}  // namespace
