// The real executable in the city, headless, with scripted input: the report tells where the player ended up.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

int RunApp(const std::string& args, std::string& output) {
    const std::string cmd = std::string(GAME_APP_PATH) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(PlayerAppRun, TheReportHasThePlayersStateAfterAWalk) {
    const fs::path dir = fs::temp_directory_path() / ("player_apprun_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "input.json") << R"([{"t": 0.5, "hold": "VerticalJoystick", "value": 1}])";
    std::string output;
    const int code = RunApp("--headless --scene \"SmallCity (Simple)\" --seconds 3 --fixed-dt 0.02 --input " +
                                (dir / "input.json").string() + " --report " + (dir / "report.json").string() +
                                " --store " + (dir / "store.sqlite").string(),
                            output);
    ASSERT_EQ(code, 0) << output;
    std::ifstream in(dir / "report.json");
    const auto report = nlohmann::json::parse(in, nullptr, false);
    fs::remove_all(dir);
    ASSERT_TRUE(report.contains("player")) << report.dump(2);
    const auto& player = report["player"];
    EXPECT_EQ(player["present"], true);
    ASSERT_EQ(player["position"].size(), 3u);
    ASSERT_EQ(player["velocity"].size(), 3u);
    EXPECT_TRUE(player["grounded"].is_boolean());
    EXPECT_EQ(player["runningMode"], "Default");
    EXPECT_FALSE(player["flying"].get<bool>());
    EXPECT_FALSE(player["rope"].get<bool>());
    EXPECT_GT(player["energy"].get<float>(), 0.0f);
    // Walking at the end of the run.
    const float vx = player["velocity"][0], vz = player["velocity"][2];
    EXPECT_GT(vx * vx + vz * vz, 0.5f);
}
