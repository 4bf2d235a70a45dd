/*
 * Builds scenes from JSON text and checks what ends up in the world: fields and references,
 * templates with their overrides, error messages, tag and name lookups, and a scene change. The
 * fixture registers the component types before making the world, since the text names them. Tests
 * that need files write them to a temporary folder, point the asset database at it before loading
 * and delete it afterwards. A LogCapture created ahead of the load gathers the errors, which are
 * checked by exact number or by text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/data/SceneManager.h"
#include "support/TestWorld.h"

using namespace Engine;
using TestSupport::Journal;

namespace {

// A component with one field of each kind the loader supports.
struct Entry {
    std::string name;
    int price = 0;
    // Tells the loader which keys an element of an "entries" array may have and where each goes.
    static void Describe(StructFields<Entry>& f) { f.Field("name", &Entry::name).Field("price", &Entry::price); }
};

// Scene data reaches a member only through a Field line in DataTest::SetUp, so a new member needs
// one there as well.
class Everything : public Behaviour {
public:
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string text;
    Vec3 offset{0.0f};
    Vec4 color{0.0f};
    std::vector<Entry> entries;
    // References are written as paths in the data and point at live objects after the load.
    Ref<GameObject> other;
    Ref<Transform> anchor;
    Ref<TestSupport::Probe> probe;
    std::vector<Ref<GameObject>> many;
    TemplateRef prefab;
};

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::RegisterProbes();
        TypeRegistry::Instance()
            .Register<Everything>("Everything")
            .Base<Behaviour>()
            .Field("flag", &Everything::flag)
            .Field("count", &Everything::count)
            .Field("speed", &Everything::speed)
            .Field("text", &Everything::text)
            .Field("offset", &Everything::offset)
            .Field("color", &Everything::color)
            .Field("entries", &Everything::entries)
            .Field("other", &Everything::other)
            .Field("anchor", &Everything::anchor)
            .Field("probe", &Everything::probe)
            .Field("many", &Everything::many)
            .Field("prefab", &Everything::prefab);
        world = TestSupport::MakeWorld(false);
    }
    std::unique_ptr<World> world;
};

TEST_F(DataTest, FieldsAndReferencesLoad) {
    // A reference may be a bare path or a "path" object; a leading slash starts from the scene's
    // top, otherwise from the object that owns the component. "/Elsewhere" comes later in the text
    // than the component that names it, so references can only be resolved after the objects
    // exist.
    TestSupport::BuildScene(*world, R"({"objects": [
      {"name": "Root", "tag": "Player", "layer": 11, "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Everything", "flag": true, "count": 7, "speed": 2.5, "text": "你好",
                       "offset": [1, 0, -1], "color": "#FF000080",
                       "entries": [{"name": "pistol", "price": 100}, {"name": "rifle", "price": 2500}],
                       "other": {"path": "Hand/Tip"}, "anchor": "Hand", "probe": {"path": "/Elsewhere"},
                       "many": ["Hand", {"path": "Hand/Tip"}], "prefab": {"template": "car_police"}}],
       "children": [{"name": "Hand", "position": [0, 1, 0], "children": [{"name": "Tip"}]}]},
      {"name": "Elsewhere", "components": [{"type": "Probe", "label": "e"}]}]})");
    GameObject* root = world->FindWithTag("Player");
    ASSERT_NE(root, nullptr);
    auto* e = root->GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, 7);
    EXPECT_FLOAT_EQ(e->speed, 2.5f);
    EXPECT_EQ(e->text, "你好");
    EXPECT_EQ(e->offset, Vec3(1, 0, -1));
    // The last two hex digits are alpha: 80 is 128, giving 128/255, about 0.502.
    EXPECT_NEAR(e->color.a, 128 / 255.0f, 1e-6);
    ASSERT_EQ(e->entries.size(), 2u);
    EXPECT_EQ(e->entries[1].price, 2500);
    ASSERT_TRUE(e->other);
    EXPECT_EQ(e->other->FullPath(), "Root/Hand/Tip");
    ASSERT_TRUE(e->anchor);
    // The child's world position follows the parent's pose: 90° yaw turns its local +y offset into +y still.
    EXPECT_NEAR(glm::distance(e->anchor->Position(), Vec3(1, 3, 3)), 0.0f, 1e-5);
    // The path names an object, and the typed reference picks out the Probe on it.
    ASSERT_TRUE(e->probe);
    EXPECT_EQ(e->probe->label, "e");
    ASSERT_EQ(e->many.size(), 2u);
    EXPECT_TRUE(e->many[0] && e->many[1]);
    EXPECT_EQ(e->prefab.id, "car_police");
    EXPECT_EQ(root->Layer(), 11);
}

// what labels a failure, spec is one faulty object as JSON, and expectedFragment is text the error
// has to contain.
struct BadCase {
    const char* what;
    const char* spec;
    const char* expectedFragment;
};

class BadData : public DataTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadData, OneClearErrorAndTheRestStillLoads) {
    LogCapture log;
    // The faulty object goes in front of Survivor, so finding Survivor shows that loading went on
    // past the error.
    std::string doc = std::string(R"({"objects": [)") + GetParam().spec +
                      R"(, {"name": "Survivor", "components": [{"type": "Probe", "label": "ok"}]}]})";
    TestSupport::BuildScene(*world, doc, "bad.json");
    auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << GetParam().what;
    EXPECT_NE(errors[0].find("bad.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().expectedFragment), std::string::npos) << errors[0];
    GameObject* survivor = world->Find("Survivor");
    ASSERT_NE(survivor, nullptr);
    EXPECT_NE(survivor->GetComponent<TestSupport::Probe>(), nullptr);
}

// The fragments show how an error locates its fault: the object's path, then component and field,
// then the index and key inside a list, as in "Everything.entries: [0]: name".
INSTANTIATE_TEST_SUITE_P(
    Loader, BadData,
    ::testing::Values(
        BadCase{"unknown type", R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
                "A/B: Nope: unknown component type"},
        BadCase{"unknown field", R"({"name": "A", "components": [{"type": "Everything", "nope": 1}]})",
                "A: Everything.nope: unknown field"},
        BadCase{"wrong value type", R"({"name": "A", "components": [{"type": "Everything", "count": "x"}]})",
                "A: Everything.count: expected an integer"},
        BadCase{"bad struct element",
                R"({"name": "A", "components": [{"type": "Everything", "entries": [{"name": 3}]}]})",
                "Everything.entries: [0]: name: expected a string"},
        BadCase{"dangling reference", R"({"name": "A", "components": [{"type": "Everything", "other": "Missing"}]})",
                "A: dangling reference 'Missing'"},
        BadCase{"undefined tag", R"({"name": "A", "tag": "NoSuchTag"})", "A: tag: tag 'NoSuchTag' is not defined"},
        BadCase{"bad vector", R"({"name": "A", "position": [1, 2]})", "A: position: expected an array of 3 numbers"},
        BadCase{"unknown template", R"({"template": "no_such_template"})", "unknown template 'no_such_template'"}));

TEST_F(DataTest, MalformedSceneFileIsOneErrorNotACrash) {
    // The process id keeps test processes running side by side out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("scenes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    // The text stops in the middle of an object. The unnamed stream closes at the end of the
    // statement, so the file is written out before the load reads it.
    std::ofstream(dir / "scenes" / "Broken.json") << "{\"objects\": [ {\"name\": ";
    world->GetSystem<AssetDatabase>()->SetRoot(dir.string());
    world->Slot<ProjectSettings>().scenes.push_back("Broken");
    auto& scenes = world->GetOrAddSystem<SceneManager>();
    LogCapture log;
    EXPECT_FALSE(scenes.LoadSceneNow(*world, "Broken"));
    EXPECT_EQ(log.CountContaining("Broken.json: malformed JSON"), 1);
    std::filesystem::remove_all(dir);
}

// A template that is an instance of another and adds to it, as one body shared by several characters.
TEST_F(DataTest, ATemplateBuiltOnAnotherAddsItsComponentsAndChildrenAfterTheOthers) {
    auto dir = std::filesystem::temp_directory_path() / ("templates_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "templates");
    std::ofstream(dir / "templates" / "body.json") << R"({"name": "Body", "tag": "Enemy", "layer": 12,
      "components": [{"type": "Probe", "label": "body"}, {"type": "Everything", "count": 1}],
      "children": [{"name": "Hand", "children": [{"name": "Tip"}]}]})";
    // Hero starts from body, replaces its name, tag and layer, adds a Probe and a Sensor child,
    // and then applies "set". The anchor path begins with the instance's own name, Hero, and the
    // other goes up from Sensor to its sibling Hand.
    std::ofstream(dir / "templates" / "hero.json") << R"({"template": "body", "name": "Hero", "tag": "Player",
      "layer": 11, "set": {"Everything": {"count": 2}, "Probe": {"label": "hero"}},
      "components": [{"type": "Probe", "label": "own"}],
      "children": [{"name": "Sensor", "components": [{"type": "Everything", "anchor": "/Hero/Hand/Tip", "other": "../Hand"}]}]})";
    world->GetSystem<AssetDatabase>()->SetRoot(dir.string());
    LogCapture log;
    // The scene's "set" comes on top of the template's: count goes from 1 in body to 2 in hero,
    // and the scene changes only speed, so both values hold.
    TestSupport::BuildScene(*world, R"({"objects": [{"template": "hero", "name": "Hero", "position": [1, 0, 0],
      "set": {"Everything": {"speed": 3}}}]})");
    // The objects are built by now; deleting the files before the checks means a failed ASSERT
    // leaves nothing behind.
    std::filesystem::remove_all(dir);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 0u);
    GameObject* hero = world->FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Name(), "Hero");
    EXPECT_EQ(hero->Layer(), 11);
    EXPECT_EQ(world->FindWithTag("Enemy"), nullptr);
    // The body's parts first, then the hero's own, each in its own order.
    auto probes = hero->GetComponents<TestSupport::Probe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->label, "body");
    EXPECT_EQ(probes[1]->label, "hero") << "\"set\" comes after the added parts and names the last of a type";
    auto* everything = hero->GetComponent<Everything>();
    ASSERT_NE(everything, nullptr);
    EXPECT_EQ(everything->count, 2);
    EXPECT_FLOAT_EQ(everything->speed, 3.0f);
    auto children = hero->ChildObjects();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->Name(), "Hand");
    EXPECT_EQ(children[1]->Name(), "Sensor");
    auto* sensor = children[1]->GetComponent<Everything>();
    ASSERT_TRUE(sensor && sensor->anchor && sensor->other);
    EXPECT_EQ(sensor->anchor->GetGameObject().FullPath(), "Hero/Hand/Tip");
    EXPECT_EQ(sensor->other->FullPath(), "Hero/Hand");
}

// A character built on a shared body tunes a part of that body (its fists' reach, say) by the part's path.
TEST_F(DataTest, SetReachesAComponentOfATemplatesChildByItsPath) {
    auto dir = std::filesystem::temp_directory_path() / ("child_set_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "templates");
    std::ofstream(dir / "templates" / "body.json") << R"({"name": "Body",
      "children": [{"name": "Hand", "children": [{"name": "Tip", "components": [{"type": "Probe", "label": "tip"}]}]}]})";
    world->GetSystem<AssetDatabase>()->SetRoot(dir.string());
    LogCapture log;
    // The last part of a "set" key is the component type and the parts before it lead to the
    // child. Hand/Tip/Probe fits; Foot is no child of the body, and Hand exists but has no Probe,
    // so those two fail with different messages.
    TestSupport::BuildScene(*world, R"({"objects": [{"template": "body", "name": "Hero",
      "set": {"Hand/Tip/Probe": {"label": "grip"}, "Foot/Probe": {"label": "x"}, "Hand/Probe": {"label": "y"}}}]})");
    std::filesystem::remove_all(dir);
    auto* tip = world->Find("Hero/Hand/Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetComponent<TestSupport::Probe>()->label, "grip");
    EXPECT_EQ(log.CountContaining("set.Foot/Probe: the template has no such child"), 1);
    EXPECT_EQ(log.CountContaining("set.Hand/Probe: the template has no such component"), 1);
}

// A character built on a shared body gives one of the body's parts a component of its own (an officer's duty on
// the shared brain), which "set" then tunes; a path that leads nowhere is one error and the rest still loads.
TEST_F(DataTest, AddPutsComponentsOnATemplatesChildByItsPath) {
    auto dir = std::filesystem::temp_directory_path() / ("child_add_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "templates");
    std::ofstream(dir / "templates" / "body.json") << R"({"name": "Body",
      "children": [{"name": "Brain", "components": [{"type": "Probe", "label": "own"}]}, {"name": "Eye"}]})";
    // The keys under "add" are child paths and the values arrays of components. Brain is valid,
    // Tail leads nowhere, and Eye has a lone object where an array belongs, which accounts for the
    // two errors expected below. "set" runs after "add", so it can tune the Everything just added
    // to Brain.
    std::ofstream(dir / "templates" / "officer.json") << R"({"template": "body", "name": "Officer",
      "add": {"Brain": [{"type": "Everything", "enabled": false, "count": 4, "other": "../Eye"}],
              "Tail": [{"type": "Probe"}], "Eye": {"type": "Probe"}},
      "set": {"Brain/Everything": {"speed": 2}}})";
    world->GetSystem<AssetDatabase>()->SetRoot(dir.string());
    LogCapture log;
    // Plain is built from body after the officer, so it would show any change the officer's "add"
    // had made to the shared template.
    TestSupport::BuildScene(*world, R"({"objects": [{"template": "officer"}, {"template": "body", "name": "Plain"}]})");
    std::filesystem::remove_all(dir);
    GameObject* brain = world->Find("Officer/Brain");
    ASSERT_NE(brain, nullptr);
    const auto& parts = brain->Components();
    ASSERT_EQ(parts.size(), 3u) << "the transform, the body's own part, the added one";
    // Taken by position, not by type, to check that added components go to the end of the list.
    auto* added = dynamic_cast<Everything*>(parts[2].get());
    ASSERT_NE(added, nullptr) << "after the child's own components";
    EXPECT_FALSE(added->IsEnabled());
    EXPECT_EQ(added->count, 4);
    EXPECT_FLOAT_EQ(added->speed, 2.0f) << "\"set\" reaches the added component";
    ASSERT_NE(added->other, nullptr);
    EXPECT_EQ(added->other->FullPath(), "Officer/Eye") << "its references resolve from the child";
    EXPECT_EQ(world->Find("Plain/Brain")->GetComponent<Everything>(), nullptr) << "the template itself is untouched";
    EXPECT_EQ(log.CountContaining("add.Tail: the template has no such child"), 1);
    EXPECT_EQ(log.CountContaining("add.Eye: expected an array of components"), 1);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
}

TEST_F(DataTest, TagQueriesAndUndefinedTags) {
    TestSupport::BuildScene(*world, R"({"objects": [
      {"name": "L1", "tag": "Lamp"}, {"name": "L2", "tag": "Lamp", "active": false}, {"name": "L3", "tag": "Lamp"}]})");
    auto lamps = world->FindGameObjectsWithTag("Lamp");
    // L2 carries the tag but is inactive, so it is left out.
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0]->Name(), "L1");
    EXPECT_EQ(lamps[1]->Name(), "L3");
    // A tag that was never defined throws, while a defined tag with no bearer, as Enemy below,
    // gives null.
    EXPECT_THROW(world->FindWithTag("NotATag"), UndefinedTagError);
    EXPECT_THROW(lamps[0]->SetTag("NotATag"), UndefinedTagError);
    lamps[0]->SetTag("Player");
    // The change of tag shows in queries at once, without a frame in between.
    EXPECT_EQ(world->FindWithTag("Lamp")->Name(), "L3");
    EXPECT_EQ(world->FindWithTag("Player")->Name(), "L1");
    EXPECT_EQ(world->FindWithTag("Enemy"), nullptr);
}

// A copy that removes itself on creation lives on to the end of the frame; nothing looked up in that frame may hand
// it out, nor anything below it, in place of the one that stays.
TEST_F(DataTest, LookupsSkipWhatIsMarkedForDestructionAndEverythingBelowIt) {
    TestSupport::BuildScene(*world, R"({"objects": [
      {"name": "Keeper", "tag": "MusicPlayer", "children": [{"name": "Ads", "tag": "gui",
         "components": [{"type": "Probe", "label": "kept"}]}, {"name": "Plain"}]},
      {"name": "Copy", "tag": "MusicPlayer", "children": [{"name": "Ads", "tag": "gui",
         "components": [{"type": "Probe", "label": "copy"}]}, {"name": "Plain"}]}]})");
    GameObject* keeper = world->Find("Keeper");
    GameObject* copy = world->Find("Copy");
    // The doomed one was made first, so it would come first in every query.
    world->Destroy(keeper);
    // Going down from the doomed transform still reaches its child, which counts as doomed through
    // its parent; the world's lookups have to skip both.
    EXPECT_TRUE(keeper->GetTransform().Find("Ads")->GetGameObject().IsDestroyingInHierarchy());
    EXPECT_EQ(world->Find("Keeper"), nullptr);
    EXPECT_EQ(world->FindWithTag("MusicPlayer"), copy);
    EXPECT_EQ(world->FindWithTag("gui")->ParentObject(), copy);
    ASSERT_EQ(world->FindGameObjectsWithTag("gui").size(), 1u);
    EXPECT_EQ(world->FindGameObjectsWithTag("MusicPlayer").size(), 1u);
    // The Plain objects give no tag and so count as "Untagged"; the first one under a live parent
    // is Copy's.
    EXPECT_EQ(world->FindWithTag("Untagged")->ParentObject(), copy);
    EXPECT_EQ(world->Find("Ads")->ParentObject(), copy);
    EXPECT_EQ(world->Find("Keeper/Ads"), nullptr);
    EXPECT_EQ(world->FindObjectOfType<TestSupport::Probe>()->label, "copy");
    EXPECT_EQ(world->FindObjectsOfType<TestSupport::Probe>().size(), 1u);
    world->RunFrames(1, 0.02f);
    // The real removal changes none of the answers given while Keeper was just marked.
    EXPECT_EQ(world->FindGameObjectsWithTag("gui").size(), 1u);
    EXPECT_EQ(world->FindWithTag("MusicPlayer"), copy);
}

TEST_F(DataTest, AsyncSceneLoadReplacesTheSceneAndKeepsSurvivors) {
    auto dir = std::filesystem::temp_directory_path() / ("scenes2_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "Next.json")
        << R"({"objects": [{"name": "NewThing", "components": [{"type": "Probe", "label": "new"}]}]})";
    world->GetSystem<AssetDatabase>()->SetRoot(dir.string());
    world->Slot<ProjectSettings>().scenes.push_back("Next");
    auto& scenes = world->GetOrAddSystem<SceneManager>();
    TestSupport::BuildScene(*world, R"({"objects": [
      {"name": "Old", "components": [{"type": "Probe", "label": "old"}]},
      {"name": "Keeper", "components": [{"type": "Probe", "label": "keep"}]}]})");
    // Marked before the load starts, so the scene change leaves Keeper out when it clears the old
    // objects.
    world->DontDestroyOnLoad(world->Find("Keeper"));
    // A scene change must leave the time scale alone; 0.5 is checked again at the end.
    world->GetTime().SetTimeScale(0.5f);
    auto op = scenes.LoadSceneAsync(*world, "Next");
    EXPECT_FALSE(op->isDone);
    // The load takes two frames: after the first the old scene is still in place at progress 0.5,
    // and the second swaps the scenes and sets isDone.
    world->Frame(0.02f);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.5f);
    EXPECT_NE(world->Find("Old"), nullptr);
    world->Frame(0.02f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world->Find("Old"), nullptr);
    EXPECT_NE(world->Find("Keeper"), nullptr);
    EXPECT_NE(world->Find("NewThing"), nullptr);
    EXPECT_EQ(world->SceneName(), "Next");
    // The journal belongs to the world, not the scene, so the old scene's lines can still be read.
    auto& j = world->Slot<Journal>();
    EXPECT_EQ(j.Count("old.OnDestroy"), 1);
    EXPECT_EQ(j.Count("keep.OnDestroy"), 0);
    EXPECT_FLOAT_EQ(world->GetTime().TimeScale(), 0.5f);
    std::filesystem::remove_all(dir);
}

}  // namespace
