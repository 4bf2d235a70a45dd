// The real executable run twice on the same store file: what one run saved (coins, armour, settings) is what
// the next run finds, and a run that changes nothing keeps it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Coins = "SaveRoot>playerSave|Param:score";
constexpr const char* ArmorKey = "SaveRoot>playerSave|Param:armor";
constexpr const char* Sensitivity = "SaveRoot>settingsSave|Param:screenSensitivyX";

int RunApp(const std::string& args, std::string& output) {
    std::string cmd = GAME_APP_PATH;
    cmd += ' ';
    cmd += args;
    cmd += " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Saved {
    int coins;
    float armor, sensitivity;
};

Saved Read(const std::string& path) {
    Engine::KeyValueStore store;
    EXPECT_TRUE(store.Open(path));
    return {store.GetInt(Coins, -1), store.GetFloat(ArmorKey, -1.0f), store.GetFloat(Sensitivity, -1.0f)};
}

TEST(SaveRestartApp, CoinsArmourAndSettingsSurviveARestart) {
    const fs::path dir = fs::temp_directory_path() / ("save_restart_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string storePath = (dir / "store.sqlite").string();
    {
        // What the shops would have left: coins, a full armour, a camera setting.
        Engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(storePath));
        store.SetInt(Coins, 1234);
        store.SetFloat(ArmorKey, 1.0f);
        store.SetFloat(Sensitivity, 3.5f);
    }
    // One blow of 100 through the debug key: the armour (capacity 200) takes it all and is half gone.
    std::ofstream(dir / "hit.json") << R"([{"t": 0.5, "key": "f9", "press": true}])";
    std::string common = "--headless --scene \"SmallCity (Simple)\" --fixed-dt 0.02 --store ";
    common += storePath;
    std::string hitRun = common;
    hitRun += " --seconds 1.5 --input ";
    hitRun += (dir / "hit.json").string();
    std::string output;
    ASSERT_EQ(RunApp(hitRun, output), 0) << output;
    Saved first = Read(storePath);
    EXPECT_EQ(first.coins, 1234);
    EXPECT_FLOAT_EQ(first.armor, 0.5f);
    EXPECT_FLOAT_EQ(first.sensitivity, 3.5f);

    // The next run loads that state and, touching nothing, leaves it as it was.
    output.clear();
    std::string quietRun = common;
    quietRun += " --seconds 1";
    ASSERT_EQ(RunApp(quietRun, output), 0) << output;
    Saved second = Read(storePath);
    fs::remove_all(dir);
    EXPECT_EQ(second.coins, 1234);
    EXPECT_FLOAT_EQ(second.armor, 0.5f);
    EXPECT_FLOAT_EQ(second.sensitivity, 3.5f);
}

// A run that cannot open the store (here its log's path is taken by a directory) plays without saving and
// leaves the save as it was for the next normal start.
TEST(SaveRestartApp, ARunThatCannotOpenTheStoreLeavesTheSaveForTheNextStart) {
    const fs::path dir = fs::temp_directory_path() / ("save_unopened_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string storePath = (dir / "store.sqlite").string();
    {
        Engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(storePath));
        store.SetInt(Coins, 1234);
        store.SetFloat(ArmorKey, 1.0f);
    }
    fs::create_directory(storePath + "-wal");
    std::ofstream(dir / "hit.json") << R"([{"t": 0.5, "key": "f9", "press": true}])";
    std::string run = "--headless --scene \"SmallCity (Simple)\" --fixed-dt 0.02 --seconds 1.5 --store " + storePath +
                      " --input " + (dir / "hit.json").string();
    std::string output;
    ASSERT_EQ(RunApp(run, output), 0) << output;
    EXPECT_NE(output.find("cannot be opened"), std::string::npos) << output;
    EXPECT_EQ(output.find("damaged"), std::string::npos) << output;

    fs::remove(storePath + "-wal");
    Saved next = Read(storePath);
    fs::remove_all(dir);
    EXPECT_EQ(next.coins, 1234);
    EXPECT_FLOAT_EQ(next.armor, 1.0f);
}

}  // namespace
