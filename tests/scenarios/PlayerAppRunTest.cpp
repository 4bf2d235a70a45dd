// The real executable in the city, headless, with scripted input: the report tells where the player ended up.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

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

// Runs the city headless for `seconds` with the timeline `script` and returns the report's text.
std::string CityReport(const std::string& script, float seconds, const std::string& tag) {
    const fs::path dir = fs::temp_directory_path() / ("player_report_" + std::to_string(::getpid()) + "_" + tag);
    fs::create_directories(dir);
    std::ofstream(dir / "input.json") << script;
    std::string output;
    std::ostringstream args;
    args << "--headless --scene \"SmallCity (Simple)\" --seconds " << seconds << " --fixed-dt 0.02 --seed 5 --input "
         << (dir / "input.json").string() << " --report " << (dir / "report.json").string() << " --store "
         << (dir / "store.sqlite").string();
    const int code = RunApp(args.str(), output);
    EXPECT_EQ(code, 0) << output;
    std::ifstream in(dir / "report.json");
    std::stringstream text;
    text << in.rdbuf();
    fs::remove_all(dir);
    return text.str();
}

float Length(const nlohmann::json& v) {
    return std::sqrt(v[0].get<float>() * v[0].get<float>() + v[1].get<float>() * v[1].get<float>() +
                     v[2].get<float>() * v[2].get<float>());
}

// How far apart two headings are, in degrees (359.9 and 0 are 0.1 apart).
float AngleBetween(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

// The player starts at (8, 0.1, 8) with the camera looking north (+z) from behind it. East of it and to the
// north a building tagged notClimb begins at x 11 and z 11; west of it a climbable one has its face at x -11.
const char* IntoTheWallAndHurtTwice = R"([
    {"t": 0.5, "hold": "HorizontalJoystick", "value": 1}, {"t": 1.5, "release": "HorizontalJoystick"},
    {"t": 1.5, "hold": "VerticalJoystick", "value": 1},
    {"t": 3.5, "key": "f9", "press": true}, {"t": 3.7, "key": "f9", "press": true}])";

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

TEST(PlayerAppRun, TheReportShowsHowThePlayerReallyMovesAndWhatHappenedToIt) {
    struct Case {
        const char* name;
        const char* script;
        float seconds;
        std::function<void(const nlohmann::json& report)> check;
    };
    const Case cases[] = {
        {"walkingIntoAWall", IntoTheWallAndHurtTwice, 4.5f,
         [](const nlohmann::json& r) {
             const auto& p = r["player"];
             // Pushing on against the south face of the building: the stick asks for a walk, the body stands.
             EXPECT_NEAR(p["position"][2].get<float>(), 10.7f, 0.1f);
             EXPECT_LT(Length(p["velocity"]), 0.1f);
             EXPECT_GT(Length(p["bodyVelocity"]), 4.0f);
             EXPECT_TRUE(p["grounded"].get<bool>());
             EXPECT_LT(AngleBetween(p["yaw"].get<float>(), 0.0f), 1.0f);  // facing the wall, north
             // Two blows of the debug key.
             EXPECT_FLOAT_EQ(p["health"].get<float>(), 300.0f);
             EXPECT_FALSE(p["dead"].get<bool>());
             EXPECT_EQ(p["ragdoll"], "animated");
             EXPECT_FALSE(p["standingUp"].get<bool>());
             EXPECT_EQ(p["armor"], 0.0f);
             EXPECT_EQ(p["coins"], 0);
             EXPECT_TRUE(p["ropeHit"].is_null());
             // No walk to a car, and the player's walker standing by.
             EXPECT_EQ(p["navigating"], false);
             EXPECT_TRUE(p["navigationTargetDistance"].is_null());
             EXPECT_EQ(r["walkers"]["player"]["state"], "Stay");
             EXPECT_EQ(r["walkers"]["player"]["enabled"], false);
             // The camera behind it, looking north and a little down.
             const auto& c = r["camera"];
             EXPECT_LT(AngleBetween(c["yaw"].get<float>(), 0.0f), 0.5f);
             EXPECT_GT(c["pitch"].get<float>(), 0.0f);
             EXPECT_LT(c["position"][2].get<float>(), p["position"][2].get<float>() - 2.0f);
             // The on-foot rig drives it, and the whole stored view distance is seen.
             EXPECT_EQ(c["behaviour"], "rig");
             EXPECT_FLOAT_EQ(c["farClip"].get<float>(), 500.0f);
         }},
        {"climbingTheWestWall", R"([
            {"t": 0.5, "hold": "VerticalJoystick", "value": 1}, {"t": 1.8, "release": "VerticalJoystick"},
            {"t": 1.8, "hold": "HorizontalJoystick", "value": -1}, {"t": 6.5, "release": "HorizontalJoystick"},
            {"t": 6.5, "hold": "VerticalJoystick", "value": 1}])",
         10.0f,
         [](const nlohmann::json& r) {
             const auto& p = r["player"];
             EXPECT_EQ(p["runningMode"], "Climb");
             EXPECT_GT(p["position"][1].get<float>(), 3.0f);
             EXPECT_FALSE(p["grounded"].get<bool>());  // on the wall, not on the ground
             EXPECT_GT(p["velocity"][1].get<float>(), 0.5f);
             EXPECT_LT(AngleBetween(p["yaw"].get<float>(), 270.0f), 2.0f);  // facing the wall, west
         }},
        {"firingTheRope", R"([{"t": 1.0, "press": "RopeButton"}])", 1.1f,
         [](const nlohmann::json& r) {
             const auto& p = r["player"];
             EXPECT_TRUE(p["rope"].get<bool>());
             ASSERT_TRUE(p["ropeHit"].is_object());
             // The aim down the camera's view strikes the pavement ahead.
             EXPECT_EQ(p["ropeHit"]["object"], "City/Blocks/Block 3-3/Sidewalk");
             EXPECT_GT(p["ropeHit"]["point"][2].get<float>(), p["position"][2].get<float>() + 2.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto report = nlohmann::json::parse(CityReport(c.script, c.seconds, c.name), nullptr, false);
        ASSERT_TRUE(report.is_object());
        ASSERT_EQ(report["player"]["present"], true) << report.dump(2);
        c.check(report);
        // What the machine took is reported apart; what the frame cost the renderer is nothing without a window.
        EXPECT_GT(report["measured"]["updateMs"]["mean"].get<float>(), 0.0f);
        EXPECT_EQ(report["render"]["window"], false);
        EXPECT_FLOAT_EQ(report["frame"]["deltaTime"].get<float>(), 0.02f);
    }
}

TEST(PlayerAppRun, TheSameInputGivesTheSameReportInTheCity) {
    auto withoutMeasured = [](const std::string& text) {
        auto report = nlohmann::json::parse(text);
        report.erase("measured");
        return report.dump(2);
    };
    EXPECT_EQ(withoutMeasured(CityReport(IntoTheWallAndHurtTwice, 4.5f, "first")),
              withoutMeasured(CityReport(IntoTheWallAndHurtTwice, 4.5f, "second")));
}
