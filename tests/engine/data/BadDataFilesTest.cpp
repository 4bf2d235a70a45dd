// Every file of tests/data/bad-data once crashed, hung or corrupted the game when loaded. Each one now gives one
// error line naming the file and the object, and the rest of the scene loads and runs; a file that cannot be a
// scene at all leaves the scene unloaded (the app exits 3 then).
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/data/JsonFile.h"
#include "engine/data/SceneLoader.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/data/DataWorld.h"

namespace {

using DataTests::DataWorld;
using Engine::LogCapture;
using Engine::LogLevel;

// Object specs in a scene document, children included.
int CountSpecs(const nlohmann::json& list) {
    // A spec that names a template counts as one, whatever children the template adds, so the
    // total matches the world's object count only for scenes whose templates add no surviving
    // children.
    int n = 0;
    for (const auto& spec : list) {
        ++n;
        // The contains check has to come first, because operator[] on a const json object must not
        // be given a key that is absent.
        if (spec.is_object() && spec.contains("children")) n += CountSpecs(spec["children"]);
    }
    return n;
}

// The objects of an empty scene: what the engine itself keeps alive across loads.
size_t BaselineObjects(DataWorld& w) {
    // EXPECT is used because ASSERT returns without a value and so compiles only in void
    // functions. The empty scene replaces whatever was loaded, so take the baseline before the
    // load it is compared with.
    EXPECT_TRUE(w.Load(R"({"objects": []})"));
    return w.world->ObjectCount();
}

// One row of the table below. Both where and fragment are searched for as substrings of the error
// line, so they may stop short of the full message.
struct BadFile {
    const char* file;
    const char* where;     // the object, as the error line names it
    const char* fragment;  // what is wrong with it
};

class BadDataFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadDataFiles, LoadToOneErrorLineAndTheRestOfTheSceneRuns) {
    const BadFile& c = GetParam();
    DataWorld w;
    // Templates are looked up beside the scene, so this one must be on disk before the load. It is
    // written for each row, though the row that expects loop_a.json in its error is the one that
    // depends on it.
    w.Write("templates/loop_a.json", DataTests::ReadFile(DataTests::BadDataFile("loop_a.template.json")));
    const std::string text = DataTests::ReadFile(DataTests::BadDataFile(c.file));
    const size_t baseline = BaselineObjects(w);

    LogCapture log;
    // A bad object does not make the load fail: Load still returns true and the error line carries
    // the complaint. The checks below read the loaded world, so the test stops here if it returns
    // false.
    ASSERT_TRUE(w.Load(text)) << c.file;
    // Thirty frames of 0.02 seconds make 0.6 seconds of game time. The capture is still open, so
    // an error raised while running would also break the count of one below.
    w.Run(30);  // physics steps, and the navigation mesh built from what is left

    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << c.file << ": " << ::testing::PrintToString(errors);
    // The line must hold the full path of the assets folder, not just the file name, so that the
    // damaged file can be found from the log alone.
    EXPECT_NE(errors[0].find(w.root.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.where), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.fragment), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("object left out"), std::string::npos) << errors[0];
    // Only the bad object is missing: a leaf in every file.
    EXPECT_EQ(w.world->ObjectCount(), baseline + CountSpecs(nlohmann::json::parse(text)["objects"]) - 1) << c.file;
    // AllFinite fills this with the path of an object that has a NaN or infinite position or
    // rotation, so a failure names the culprit.
    std::string offender;
    EXPECT_TRUE(w.AllFinite(&offender)) << offender;
    // With no source left in the scene there is nothing to build a mesh from, so a mesh is
    // demanded only when at least one source survived.
    if (!w.world->FindObjectsOfType<Engine::NavMeshSource>().empty()) {
        EXPECT_TRUE(w.world->GetSystem<Engine::NavigationSystem>()->HasMesh()) << c.file;
    }
}

// In the object paths, '#n' is the zero-based place of an unnamed object among its siblings, and a
// name is used where there is one. Numbers are written as the messages print them, to six
// significant digits, so 4294967296 reads 4.29497e+09. The last row blames the template's file
// rather than the scene.
INSTANTIATE_TEST_SUITE_P(
    Files, BadDataFiles,
    ::testing::Values(
        BadFile{"scene-01.json", "fuzz.json: #0/#0/#0/#0: position", "[-18, 4, 1.22e+08] is outside the world"},
        BadFile{"scene-02.json", "fuzz.json: #0/#0/#0: scale", "[1.2e+07, 0.04, 40] is too large a scale"},
        BadFile{"scene-03.json", "fuzz.json: #0/#0/Block 3-4/Building 01: scale", "[1.4e+07, 40, 14] is too large"},
        BadFile{"scene-04.json", "fuzz.json: #0/#0/#1/#0: scale", "[40, 0.2, 2.14748e+09] is too large a scale"},
        BadFile{"scene-05.json", "fuzz.json: #0/#1/#0/#0: position", "[4.29497e+09, 4, -122] is outside the world"},
        BadFile{"scene-06.json", "fuzz.json: #0/#0/#0/#0: template", "(100000 characters)' is not a valid template id"},
        BadFile{"scene-07.json", "fuzz.json: #0/#1/#1/#0: position", "[1e+09, 7, 26] is outside the world"},
        BadFile{"template-id-too-long.json", "fuzz.json: #0: template", "(300 characters)' is not a valid template id"},
        BadFile{"template-self-reference.json", "loop_a.json: template",
                "template 'loop_a' includes itself (loop_a > loop_a), included from "}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, and must be unique in the
        // suite. The file name is cut at its first dot and its dashes are replaced: scene-01.json
        // becomes scene_01.
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return name;
    });

// A file that is not a scene the loader can read leaves the current scene as it was.
TEST(BadData, AFileThatCannotBeReadIsOneErrorAndNoLoad) {
    // The text is a std::string because one case is built at run time; what is a label for failure
    // messages.
    struct Case {
        const char* what;
        std::string text;
        const char* fragment;
    };
    // Each level opens an object and an array and the second loop closes both, so the text is
    // well-formed JSON with over 80,000 brackets open at its deepest. The depth limit, not a
    // syntax error, has to refuse it.
    const std::string deep = [] {
        std::string s = R"({"objects": [)";
        for (int i = 0; i < 40000; ++i) s += R"({"name":"d","children":[)";
        s += R"({"name":"leaf"})";
        for (int i = 0; i < 40000; ++i) s += "]}";
        return s + "]}";
    }();
    // The last three rows share one message but reach it differently: the key is absent, the key
    // holds an object, or the root itself is an array.
    const Case cases[] = {
        {"number-overflow.json", DataTests::ReadFile(DataTests::BadDataFile("number-overflow.json")),
         "number 1e400 at line 1, column 44 is out of range"},
        {"children nested 40 000 deep", deep, "nested deeper than 256 levels"},
        {"truncated", R"({"objects": [{"name": )", "malformed JSON"},
        {"no objects list", R"({"name": "fuzz"})", "a scene needs an \"objects\" array"},
        {"objects not a list", R"({"objects": {"name": "a"}})", "a scene needs an \"objects\" array"},
        {"not an object", R"([{"name": "a"}])", "a scene needs an \"objects\" array"},
    };
    // A new world for each case keeps a leftover of one failure from hiding another.
    for (const Case& c : cases) {
        DataWorld w;
        // This object is the witness: the second load overwrites the scene file on disk, yet the
        // object must still be found in the world afterwards.
        ASSERT_TRUE(w.Load(R"({"objects": [{"name": "Before"}]})"));
        LogCapture log;
        EXPECT_FALSE(w.Load(c.text)) << c.what;
        const auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find(w.ScenePath()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.fragment), std::string::npos) << errors[0];
        EXPECT_NE(w.world->Find("Before"), nullptr) << c.what;
    }
}

TEST(BadData, ObjectsNestedTooDeepAreLeftOutAndTheRestLoads) {
    // 100 objects inside each other fit the file reader's limit but not the hierarchy's.
    std::string s = R"({"objects": [{"name": "Sibling"}, )";
    // Each level adds two levels of JSON nesting. With the outer object and array and the leaf
    // that makes 2 + 200 + 1 = 203, under the reader's 256, so the text is parsed and the limit of
    // 64 objects is the one that acts.
    for (int i = 0; i < 100; ++i) s += R"({"name":"d","children":[)";
    s += R"({"name":"leaf"})";
    for (int i = 0; i < 100; ++i) s += "]}";
    s += "]}";
    DataWorld w;
    const size_t baseline = BaselineObjects(w);
    LogCapture log;
    ASSERT_TRUE(w.Load(s));
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("fuzz.json: d/d/d/"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("nested deeper than 64 objects"), std::string::npos) << errors[0];
    // The chain holds 101 objects, the leaf included. The first 64 stay and the other 37 go with a
    // single error line; the 1 is Sibling.
    EXPECT_EQ(w.world->ObjectCount(), baseline + 1 + 64);
    EXPECT_NE(w.world->Find("Sibling"), nullptr);
}

TEST(BadData, TemplateLoopsThroughOtherTemplatesAreCaught) {
    DataWorld w;
    // Neither template names itself, so comparing a template with its direct parent would not find
    // the loop; the whole chain of open templates has to be searched.
    w.Write("templates/a.json", R"({"name": "A", "children": [{"template": "b"}]})");
    w.Write("templates/b.json", R"({"name": "B", "children": [{"name": "Fine"}, {"template": "a"}]})");
    LogCapture log;
    ASSERT_TRUE(w.Load(R"({"objects": [{"template": "a", "name": "Root"}]})"));
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The loop is blamed on the spec that closes it. That is the second child of B, which has no
    // name and is therefore written #1.
    EXPECT_NE(errors[0].find("b.json: B/#1: template: template 'a' includes itself (a > b > a), included from "),
              std::string::npos)
        << errors[0];
    // The loop is cut where it closes: A, B and B's other child stay.
    EXPECT_NE(w.world->Find("Root/B/Fine"), nullptr);
    // Code instantiating the template meets the same limit.
    log.Clear();
    // The result is not null because the loop costs only the inner child, not the object asked
    // for. The log was cleared just above, so this line must come from the new call.
    EXPECT_NE(w.world->GetSystem<Engine::AssetDatabase>()->Instantiate(*w.world, "a"), nullptr);
    EXPECT_EQ(log.CountContaining("template 'a' includes itself (a > b > a)"), 1);
}

// What a library throws is caught at the loader's edge: a directory where a file should be, a device, a number
// no field can hold.
TEST(BadData, FilesThatAreNotFilesAndNumbersNoFieldHolds) {
    DataWorld w;
    std::filesystem::create_directories(w.root / "project.json");
    std::filesystem::create_directories(w.root / "templates" / "dir.json");
    // This directory sits exactly where the scene file belongs, so the scene is first requested
    // through the scene manager directly; DataWorld::Load would try to write text to that path.
    std::filesystem::create_directories(w.root / "scenes" / "fuzz.json");
    LogCapture log;
    Engine::ProjectSettings settings;
    EXPECT_FALSE(settings.Load((w.root / "project.json").string()));
    EXPECT_EQ(log.CountContaining("project.json: cannot use the project settings: is a directory"), 1);
    EXPECT_FALSE(w.world->GetOrAddSystem<Engine::SceneManager>().LoadSceneNow(*w.world, DataWorld::Scene));
    EXPECT_EQ(log.CountContaining("fuzz.json: is a directory"), 1);
    // 1e-30 is a valid double but far below the allowed 0.0001, and 4294967296 is 2^32, which
    // would become 0 if cut to 32 bits. The 3 stands among scene names to show that one bad entry
    // does not cost the good one.
    w.Write("settings.json", R"({"fixedDeltaTime": 1e-30, "maxStepsPerFrame": 4294967296, "scenes": ["a", 3]})");
    Engine::ProjectSettings odd;
    EXPECT_TRUE(odd.Load((w.root / "settings.json").string()));
    // Comparing with a default-constructed object keeps the test right if the defaults change.
    EXPECT_EQ(odd.fixedDeltaTime, Engine::ProjectSettings{}.fixedDeltaTime);
    EXPECT_EQ(odd.maxStepsPerFrame, Engine::ProjectSettings{}.maxStepsPerFrame);
    EXPECT_EQ(odd.scenes, std::vector<std::string>{"a"});
    EXPECT_EQ(log.CountContaining("settings.json: fixedDeltaTime: expected seconds from 0.0001 to 1"), 1);
    EXPECT_EQ(log.CountContaining("settings.json: maxStepsPerFrame: expected a whole number from 1 to 100"), 1);
    // This also creates the animators folder itself, which the next line needs: an ofstream does
    // not create missing directories and Write would fail without a sign.
    std::filesystem::create_directories(w.root / "animators" / "dir.json");
    w.Write("animators/huge.json", R"({"layers": [{"name": "Base", "speed": 1e400}]})");
    Engine::AnimationSystem animation;
    EXPECT_EQ(animation.LoadController(*w.world, "dir"), nullptr);
    EXPECT_EQ(animation.LoadController(*w.world, "huge"), nullptr);
    EXPECT_EQ(log.CountContaining("Animator controller 'dir' (" + (w.root / "animators" / "dir.json").string() +
                                  "): is a directory"),
              1);
    // Column 39 counts from one and points at the first digit of 1e400.
    EXPECT_EQ(log.CountContaining("Animator controller 'huge' (" + (w.root / "animators" / "huge.json").string() +
                                  "): number 1e400 at line 1, column 39 is out of range"),
              1);
    std::string error;
    // This device has no end, so reading until end of file would never return. The kind of file
    // must be checked before the first read. The reason comes back in the string and is not part
    // of the log count below.
    EXPECT_FALSE(Engine::JsonFile::Read("/dev/zero", error));
    EXPECT_EQ(error, "is not a regular file");
    EXPECT_EQ(log.CountContaining("settings.json: scenes: expected scene names"), 1);
    // One line from the project file, one from the scene, three from settings.json and two from
    // the animator controllers.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 7u);

    // The directory has to go before Load can write a real scene file at the same path.
    std::filesystem::remove_all(w.root / "scenes" / "fuzz.json");
    log.Clear();
    ASSERT_TRUE(w.Load(R"({"objects": [{"template": "dir"}, {"name": "Survivor"},
      {"name": "Q", "rotation": [0, 0, 0, 0]}, {"name": "L", "layer": 4294967296},
      {"name": "F", "components": [{"type": "BoxCollider", "size": [1, 1e39, 1]}]}]})"));
    // The lines are checked by index, so they are expected in the order of the objects in the
    // scene. In the last one, 1e39 fits a double but exceeds the largest float, about 3.4e38.
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("#0: template: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("dir.json: is a directory"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Q: rotation: a rotation quaternion needs a length"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("L: layer: expected a layer number"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("F: BoxCollider.size: [1]: number 1e+39 is out of range"), std::string::npos)
        << errors[3];
    EXPECT_NE(w.world->Find("Survivor"), nullptr);
    // A bad rotation drops the whole object, while a bad layer is reported and the object stays.
    EXPECT_EQ(w.world->Find("Q"), nullptr);
    EXPECT_NE(w.world->Find("L"), nullptr);
}

}  // namespace

namespace {

// std::to_string writes plain decimals, which are valid JSON. The box is 1 high and centred at y
// -0.5, so its top lies at y 0, the height sampled below.
std::string Floor(const std::string& name, float x, float z) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", -0.5, " + std::to_string(z) +
           R"(], "components": [{"type": "NavMeshSource", "size": [20, 1, 20]}]})";
}

// The loader keeps data inside the world; geometry that code moves out of it, or spreads across it, still
// never sizes the navigation grid beyond what it can address.
TEST(BadData, TheNavigationGridIsBoundedWhateverTheGeometry) {
    DataWorld w;
    // Each floor is inside the world on its own and loads without complaint; it is the span
    // between them that is too wide. Half of the size 20 on either side of the centres gives
    // -99010 to 99010.
    ASSERT_TRUE(w.Load("{\"objects\": [" + Floor("West", -99000, 0) + ", " + Floor("East", 99000, 0) + "]}"));
    auto& nav = *w.world->GetSystem<Engine::NavigationSystem>();
    LogCapture log;
    EXPECT_FALSE(nav.EnsureMesh());
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("Navigation mesh: the sources span x -99010..99010"),
              std::string::npos);

    ASSERT_TRUE(w.Load("{\"objects\": [" + Floor("Here", 0, 0) + ", " + Floor("Far", 0, 0) + "]}"));
    // The loader's range check has already run, so moving the object by code is the way to get
    // geometry this far out. 4294967296 is 2^32.
    w.world->Find("Far")->GetTransform().SetPosition(Engine::Vec3(4294967296.0f, 0.0f, 0.0f));
    log.Clear();
    EXPECT_TRUE(nav.EnsureMesh());
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.CountContaining("NavMeshSource on 'Far': its geometry reaches outside the world"), 1);
    Engine::NavMeshHit hit;
    // The point lies on the floor 'Here', which reaches 10 units from the origin, so a hit proves
    // that the mesh was built from the source that remained.
    EXPECT_TRUE(nav.SamplePosition(Engine::Vec3(1, 0, 1), 1.0f, Engine::NavigationSystem::AllAreas, hit));
}

}  // namespace

namespace {

// Counts from data that size memory are capped where they are used.
TEST(BadData, AParticleCountFromDataCannotAskForUnboundedMemory) {
    DataWorld w;
    LogCapture log;
    ASSERT_TRUE(w.Load(R"({"objects": [{"name": "Smoke", "components": [{"type": "ParticleSystem",
      "maxParticles": 2000000000, "burstCount": 2000000000, "emissionRate": 3e38, "startLifetime": 100}]}]})"));
    w.Run(3);
    // Three frames were run, so a single line also shows that the complaint is not repeated each
    // frame.
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.CountContaining("ParticleSystem on 'Smoke': maxParticles 2000000000 is more than 10000"), 1);
    auto* smoke = w.world->Find("Smoke")->GetComponent<Engine::ParticleSystem>();
    // The burst asks for far more than the cap, and a lifetime of 100 seconds outlasts the 0.06
    // seconds run, so the count must sit exactly at the limit.
    EXPECT_EQ(smoke->ParticleCount(), Engine::ParticleSystem::MaxParticlesLimit);
}

}  // namespace
