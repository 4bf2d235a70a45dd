// Runs the real executable headless, as CI and benchmarks do.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode;
    std::string output;
};

RunResult RunApp(const std::string& args) {
    std::string cmd = std::string(GAME_APP_PATH) + " " + args + " 2>&1";
    RunResult r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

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
    std::ofstream(P("input.json")) << R"([{"t": 0.5, "press": "JumpButton"}, {"t": 1.0, "hold": "Vertical", "value": 1}])";
    auto r = RunApp("--headless --seconds 5 --fixed-dt 0.02 --scene Sandbox --input " + P("input.json") +
                    " --report " + P("report.json") + " --store " + P("store.sqlite"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(P("report.json"));
    auto report = nlohmann::json::parse(in);
    EXPECT_EQ(report["frames"], 250);
    EXPECT_NEAR(report["time"].get<double>(), 5.0, 1e-3);
    EXPECT_EQ(report["scene"], "Sandbox");
    EXPECT_GE(report["objects"].get<int>(), 5);
    EXPECT_EQ(report["activeObjects"].get<int>(), report["objects"].get<int>() - 1);
}

TEST_F(AppRun, TheBootSceneLeadsToTheMenu) {
    auto r = RunApp("--headless --frames 10 --report " + P("report.json") + " --store " + P("store.sqlite"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(P("report.json"));
    EXPECT_EQ(nlohmann::json::parse(in)["scene"], "Menu");
}

struct BadArgs {
    const char* args;
    int code;
    const char* fragment;
};

TEST_F(AppRun, BadArgumentsAndDataFailClearly) {
    const BadArgs cases[] = {
        {"--headless --bogus", 2, "unknown option '--bogus'"},
        {"--headless --frames", 2, "needs a value"},
        {"--headless --frames ten", 2, "non-negative integer"},
        {"--headless --fixed-dt 0", 2, "--fixed-dt"},
        {"--headless --frames 1 --scene NoSuchScene", 3, "cannot load the first scene"},
        {"--headless --frames 1 --input /nonexistent/timeline.json", 3, "input timeline"},
    };
    for (const auto& c : cases) {
        auto r = RunApp(std::string(c.args) + " --store " + P("store.sqlite"));
        EXPECT_EQ(r.exitCode, c.code) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.fragment), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST_F(AppRun, SameSeedAndInputGiveTheSameReport) {
    std::string common = "--headless --frames 120 --fixed-dt 0.02 --scene Sandbox --seed 99 --store " + P("s.sqlite");
    ASSERT_EQ(RunApp(common + " --report " + P("a.json")).exitCode, 0);
    ASSERT_EQ(RunApp(common + " --report " + P("b.json")).exitCode, 0);
    std::ifstream a(P("a.json")), b(P("b.json"));
    std::stringstream sa, sb;
    sa << a.rdbuf();
    sb << b.rdbuf();
    EXPECT_EQ(sa.str(), sb.str());
}

}  // namespace
