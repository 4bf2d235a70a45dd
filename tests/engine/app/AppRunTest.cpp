// Runs the real executable headless, as CI and benchmarks do.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// What one run of the app left behind. The output holds stdout and stderr together in the order
// they arrived, so a test can look for a message without knowing which stream it went to.
struct RunResult {
    int exitCode;
    std::string output;
};

// Blocks until the app has ended. The arguments go through the shell as they are, so a caller
// quotes whatever the shell might otherwise split or expand. An exitCode of -1 means the shell
// could not be started or was ended by a signal, which matches none of the codes the tests expect.
RunResult RunApp(const std::string& args) {
    std::string cmd = std::string(GAME_APP_PATH) + " " + args + " 2>&1";
    RunResult r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    // The pipe is read to its end before this wait; waiting first could hang, as an app with a
    // full pipe blocks on its next write.
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Gives each test a scratch directory for its input, report and store files. The process id and
// the test name are both in the path, so tests running at the same time in separate processes do
// not touch each other's files.
class AppRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("apprun_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string P(const std::string& name) const { return (dir / name).string(); }
    fs::path dir;
};

TEST_F(AppRun, HeadlessRunWithScriptedInputWritesTheReport) {
    // The stream is a temporary that closes at the end of this statement, so the timeline is
    // completely on disk before the app starts.
    std::ofstream(P("input.json")) << R"([{"t": 0.5, "press": "JumpButton"}, {"t": 1.0, "hold": "Vertical", "value": 1}])";
    auto r = RunApp("--headless --seconds 5 --fixed-dt 0.02 --scene Sandbox --input " + P("input.json") +
                    " --report " + P("report.json") + " --store " + P("store.sqlite"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(P("report.json"));
    // Parsing throws on a missing or malformed report, which gtest counts as a failure of the
    // test.
    auto report = nlohmann::json::parse(in);
    // 5 seconds in steps of 0.02 make 5 / 0.02 = 250 frames.
    EXPECT_EQ(report["frames"], 250);
    EXPECT_NEAR(report["time"].get<double>(), 5.0, 1e-3);
    EXPECT_EQ(report["scene"], "Sandbox");
    EXPECT_GE(report["objects"].get<int>(), 5);
    // Exactly one object of the scene is expected to be inactive at the end; adding another
    // inactive one to Sandbox changes this count.
    EXPECT_EQ(report["activeObjects"].get<int>(), report["objects"].get<int>() - 1);
}

// No --scene is given here, so the app picks its own first scene, and ten frames must be enough to
// get from there to the menu.
TEST_F(AppRun, TheBootSceneLeadsToTheMenu) {
    auto r = RunApp("--headless --frames 10 --report " + P("report.json") + " --store " + P("store.sqlite"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(P("report.json"));
    EXPECT_EQ(nlohmann::json::parse(in)["scene"], "Menu");
}

// One refused command line: the exit code and a piece of the message. Code 2 goes with an option
// or its value, 3 with a scene or input file, and 5 with a report that cannot be written.
struct BadArgs {
    const char* args;
    int code;
    const char* fragment;
};

TEST_F(AppRun, BadArgumentsAndDataFailClearly) {
    const BadArgs cases[] = {
        {"--headless --bogus", 2, "unknown option '--bogus'"},
        {"--headless --frames", 2, "needs a value"},
        {"--headless --frames ten", 2, "needs a whole number"},
        {"--headless --fixed-dt 0", 2, "--fixed-dt"},
        // A frame length that becomes 0 on its way to the frame would never end the run.
        {"--headless --seconds 1 --fixed-dt 1e-300", 2, "--fixed-dt needs a number from 0.0001 to 1, got '1e-300'"},
        {"--headless --seconds 1 --fixed-dt 2", 2, "--fixed-dt needs a number from 0.0001 to 1"},
        {"--headless --seconds 1e300", 2, "--seconds needs a number from 0 to 1000000"},
        {"--headless --seconds nan", 2, "--seconds needs a number"},
        {"--headless --frames 99999999999", 2, "--frames needs a whole number from 0 to 100000000"},
        {"--headless --frames 1 --width 0", 2, "--width needs a whole number from 1 to 16384"},
        {"--headless --frames 1 --at -1", 2, "--at needs a number from 0"},
        {"--headless --frames 1 --scene NoSuchScene", 3, "the scene 'NoSuchScene' is not in the build"},
        {"--headless --frames 1 --input /nonexistent/timeline.json", 3, "input timeline"},
        // An endless file is not read into memory without end.
        {"--headless --frames 1 --input /dev/zero", 3, "'/dev/zero' is larger than 16 MiB"},
        {"--headless --frames 1 --report /dev/full", 5, "cannot write the report '/dev/full'"},
        {"--headless --frames 1 --report /", 5, "cannot write the report '/'"},
    };
    for (const auto& c : cases) {
        // The store option comes last, so in the case ending in a bare --frames the next word is
        // --store. The app must still say that a value is missing and not take that word for the
        // number.
        auto r = RunApp(std::string(c.args) + " --store " + P("store.sqlite"));
        EXPECT_EQ(r.exitCode, c.code) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.fragment), std::string::npos) << c.args << "\n" << r.output;
    }
}

// The range printed here is the one the refusals of --fixed-dt name, and 5 is the code the report
// cases expect, so a change to either has to be made in both tests.
TEST_F(AppRun, TheHelpListsTheRangesAndTheExitCodes) {
    auto r = RunApp("--help");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("--fixed-dt X"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("(0.0001 to 1; default:"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("5 the report cannot be written"), std::string::npos) << r.output;
}

// A scene name from the command line is bytes, not text; the report at exit must not fail on it.
TEST_F(AppRun, ASceneNameThatIsNotUtf8NeverAbortsTheRun) {
    // Neither byte can occur anywhere in valid UTF-8, so no part of the name can be read as text.
    const std::string name = "\xff\xfe";
    fs::create_directories(dir / "assets" / "scenes");
    // The project file is copied unchanged, so its scene list does not name the new scene although
    // the scene's file exists.
    fs::copy(fs::path(GAME_ASSETS_DIR) / "project.json", dir / "assets" / "project.json");
    std::ofstream(dir / "assets" / "scenes" / (name + ".json")) << R"({"objects": []})";
    // Single quotes keep the shell from touching the raw bytes of the name.
    auto r = RunApp("--headless --frames 2 --assets " + P("assets") + " --scene '" + name + "' --report " +
                    P("report.json") + " --store " + P("store.sqlite"));
    // The C++ runtime prints this word when an exception goes uncaught, so its absence shows that
    // the run was not aborted that way.
    EXPECT_EQ(r.output.find("terminate"), std::string::npos) << r.output;
    // Either the name is refused as no scene of the build, or the run goes on and its report is valid JSON.
    ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 3) << r.exitCode << "\n" << r.output;
    if (r.exitCode == 0) {
        std::ifstream in(P("report.json"));
        // With exceptions switched off, bad JSON comes back as a discarded value, and the next
        // check can then print the app's output.
        auto report = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(report.is_discarded()) << r.output;
        // Each bad byte becomes one replacement character, so two bytes give two of them.
        EXPECT_EQ(report["scene"], "\uFFFD\uFFFD");
    }
}

TEST_F(AppRun, SameSeedAndInputGiveTheSameReport) {
    // Both runs use the same store file, so whatever the first run leaves in it must not show in
    // the report of the second.
    std::string common = "--headless --frames 120 --fixed-dt 0.02 --scene Sandbox --seed 99 --store " + P("s.sqlite");
    ASSERT_EQ(RunApp(common + " --report " + P("a.json")).exitCode, 0);
    ASSERT_EQ(RunApp(common + " --report " + P("b.json")).exitCode, 0);
    std::ifstream a(P("a.json")), b(P("b.json"));
    std::stringstream sa, sb;
    sa << a.rdbuf();
    sb << b.rdbuf();
    // The same, all but what the machine measured: the wall-clock figures sit in a section of their own.
    auto withoutMeasured = [](const std::string& text) {
        auto report = nlohmann::json::parse(text);
        EXPECT_TRUE(report.contains("measured"));
        report.erase("measured");
        // The library keeps object keys sorted, so equal reports give equal text and a failure
        // shows a readable difference.
        return report.dump(2);
    };
    EXPECT_EQ(withoutMeasured(sa.str()), withoutMeasured(sb.str()));
    // The section left out of the comparison is still checked for its frame count, which does not
    // depend on the machine's speed.
    EXPECT_EQ(nlohmann::json::parse(sa.str())["measured"]["frames"], 120);
}

// Scenes are the build's, by name or index; anything else, and a scene that cannot load, is one error and exit 3.
TEST_F(AppRun, TheSceneIsOneOfTheBuildByNameOrIndex) {
    // A copy of the assets whose build also lists a scene without objects and a scene with one bad object.
    const fs::path assets = dir / "assets";
    fs::copy(GAME_ASSETS_DIR, assets, fs::copy_options::recursive);
    auto project = nlohmann::json::parse(std::ifstream(assets / "project.json"));
    // The new scenes go to the end of the list, so the indices of the existing ones stay as they
    // were and index 3 still means Sandbox.
    project["scenes"].push_back("NoObjects");
    project["scenes"].push_back("Fuzz");
    std::ofstream(assets / "project.json") << project.dump();
    // Valid JSON but no "objects" array, so the scene is found in the build and fails only when it
    // is loaded.
    std::ofstream(assets / "scenes" / "NoObjects.json") << R"({"name": "NoObjects"})";
    fs::copy_file(fs::path(GAME_TEST_DATA_DIR) / "bad-data" / "scene-05.json", assets / "scenes" / "Fuzz.json");
    // A misspelled control is only skipped with a message; the run goes on and ends with 0.
    std::ofstream(P("typo.json")) << R"([{"t": 0, "press": "JumpButon"}])";

    struct Case {
        std::string args;
        int code;
        std::string fragment;
        const char* scene;  // in the report, when the run goes on
    };
    // The first four cases stop the run with 3, the others finish it with 0. A path that leads
    // back into the scenes folder is refused as well, because a name has to match an entry of the
    // list. Index 9 lies beyond the list even with the two added scenes.
    const Case cases[] = {
        {"--scene ../templates/player", 3, "the scene '../templates/player' is not in the build", nullptr},
        {"--scene ../scenes/Sandbox", 3, "is not in the build", nullptr},
        {"--scene 9", 3, "the scene '9' is not in the build", nullptr},
        {"--scene NoObjects", 3, "NoObjects.json: a scene needs an \"objects\" array.", nullptr},
        {"--scene 3", 0, "", "Sandbox"},
        {"--scene Fuzz --input " + (fs::path(GAME_TEST_DATA_DIR) / "bad-data" / "short_play.json").string(), 0, "Fuzz.json: #0/#1/#0/#0: position: [4.29497e+09, 4, -122] is outside the world", "Fuzz"},
        {"--scene Sandbox --input " + P("typo.json"), 0,
         "Input timeline '" + P("typo.json") + "' entry 0: unknown control 'JumpButon'; skipped.", "Sandbox"},
    };
    for (const Case& c : cases) {
        // All cases write to the same path, so a report left by an earlier case would otherwise
        // pass for this one's.
        fs::remove(P("report.json"));
        auto r = RunApp("--headless --frames 40 --fixed-dt 0.02 --assets " + assets.string() + " " + c.args + " --store " +
                        P("store.sqlite") + " --report " + P("report.json"));
        EXPECT_EQ(r.exitCode, c.code) << c.args << "\n" << r.output;
        // An empty fragment is found in any output, so the case without an expected message passes
        // here.
        EXPECT_NE(r.output.find(c.fragment), std::string::npos) << c.args << "\n" << r.output;
        if (c.code != 0) {
            // One line says why; nothing else complains.
            EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << c.args << "\n" << r.output;
            EXPECT_FALSE(fs::exists(P("report.json"))) << c.args;
        } else {
            EXPECT_EQ(nlohmann::json::parse(std::ifstream(P("report.json")))["scene"], c.scene) << c.args;
        }
    }
}

}  // namespace
