// The real executable on the same store file, run three times: the first start of the menu opens the options,
// where the player taps the sound and music sliders and the high quality; the next start of the menu shows the
// main menu with those options applied, and the city started after it plays at that volume and quality.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

int RunApp(const std::string& args, std::string& output) {
    const std::string cmd = std::string(GAME_APP_PATH) + ' ' + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json ReadReport(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

TEST(OptionsRestartApp, WhatThePlayerSetsInTheMenuIsWhatTheNextStartsShowAndPlay) {
    const fs::path dir = fs::temp_directory_path() / ("options_restart_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string store = (dir / "store.sqlite").string();
    // Taps on the 1280 x 720 screen (from the bottom left): a quarter along the sound slider, four fifths along
    // the music slider, then the high quality button.
    std::ofstream(dir / "options.json") << R"([
      {"t": 0.3, "tap": {"id": 0, "x": 600, "y": 510}},
      {"t": 0.5, "tap": {"id": 1, "x": 864, "y": 430}},
      {"t": 0.7, "tap": {"id": 2, "x": 880, "y": 290}}])";
    const std::string common = "--headless --fixed-dt 0.02 --store " + store + " --report ";
    std::string output;
    ASSERT_EQ(RunApp(common + (dir / "first.json").string() + " --scene Menu --seconds 1 --input " +
                         (dir / "options.json").string(),
                     output),
              0)
        << output;
    const nlohmann::json first = ReadReport(dir / "first.json");
    ASSERT_TRUE(first.is_object()) << output;
    EXPECT_EQ(first["panels"]["active"], "Options") << "the first start opens the options";
    EXPECT_NEAR(first["options"]["soundVolume"].get<double>(), 0.25, 0.01);
    EXPECT_NEAR(first["options"]["musicVolume"].get<double>(), 0.8, 0.01);
    EXPECT_EQ(first["options"]["quality"], 2);

    // The menu again: no first start, the stored volumes and quality shown and applied.
    output.clear();
    ASSERT_EQ(RunApp(common + (dir / "second.json").string() + " --scene Menu --seconds 0.5", output), 0) << output;
    const nlohmann::json second = ReadReport(dir / "second.json");
    ASSERT_TRUE(second.is_object()) << output;
    EXPECT_EQ(second["panels"]["active"], "MainMenu");
    EXPECT_NEAR(second["options"]["soundVolume"].get<double>(), 0.25, 0.01);
    EXPECT_NEAR(second["options"]["musicVolume"].get<double>(), 0.8, 0.01);
    EXPECT_EQ(second["options"]["quality"], 2);
    EXPECT_FLOAT_EQ(second["options"]["lodBias"].get<float>(), 2.0f);

    // The city on that store plays at the stored volume and quality.
    output.clear();
    ASSERT_EQ(RunApp(common + (dir / "city.json").string() + " --scene \"SmallCity (Simple)\" --seconds 0.5", output), 0)
        << output;
    const nlohmann::json city = ReadReport(dir / "city.json");
    fs::remove_all(dir);
    ASSERT_TRUE(city.is_object()) << output;
    EXPECT_NEAR(city["options"]["soundVolume"].get<double>(), 0.25, 0.01);
    EXPECT_EQ(city["options"]["quality"], 2);
}
