// The real executable run twice on the same store file: the rounds a run fired from the player's pistol are
// gone in the next run too, and the gun is still owned there.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* PistolOwned = "SaveRoot>playerSave>Gun@Pistol|Param:buyed";
constexpr const char* PistolMagazine = "SaveRoot>playerSave>Gun@Pistol|Param:ammo";
constexpr const char* PistolReserve = "SaveRoot>playerSave>Gun@Pistol|Param:ammoReserve";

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

TEST(AmmoRestartApp, RoundsFiredStayFiredAcrossARestart) {
    const fs::path dir = fs::temp_directory_path() / ("ammo_restart_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string storePath = (dir / "store.sqlite").string();
    {
        // A pistol bought in the shop: a full magazine and three more.
        Engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(storePath));
        store.SetInt(PistolOwned, 1);
        store.SetInt(PistolMagazine, 12);
        store.SetInt(PistolReserve, 36);
    }
    // Out with the pistol, three shots, and long enough for the inventory's next save refresh (every 2.4 s).
    std::ofstream(dir / "shoot.json") << R"([{"t": 0.3, "press": "SwitchWeaponButton"},
        {"t": 0.8, "press": "AttackButton"}, {"t": 1.2, "press": "AttackButton"}, {"t": 1.6, "press": "AttackButton"}])";
    std::ofstream(dir / "draw.json") << R"([{"t": 0.3, "press": "SwitchWeaponButton"}])";
    const std::string common = "--headless --scene \"SmallCity (Simple)\" --fixed-dt 0.02 --store " + storePath;
    std::string output;
    ASSERT_EQ(RunApp(common + " --seconds 3 --input " + (dir / "shoot.json").string() + " --report " +
                         (dir / "first.json").string(),
                     output),
              0)
        << output;
    const nlohmann::json first = nlohmann::json::parse(std::ifstream(dir / "first.json"))["weapons"];
    EXPECT_EQ(first["selectedGun"], "Pistol");
    EXPECT_EQ(first["magazine"], 9);
    EXPECT_EQ(first["reserve"], 36);
    EXPECT_EQ(first["shotsFired"], 3);

    // The next run: nothing fired, the pistol drawn again holds what the last run left.
    output.clear();
    ASSERT_EQ(RunApp(common + " --seconds 1 --input " + (dir / "draw.json").string() + " --report " +
                         (dir / "second.json").string(),
                     output),
              0)
        << output;
    const nlohmann::json second = nlohmann::json::parse(std::ifstream(dir / "second.json"))["weapons"];
    fs::remove_all(dir);
    EXPECT_EQ(second["ownedGuns"], nlohmann::json::array({"Pistol"}));
    EXPECT_EQ(second["selectedGun"], "Pistol");
    EXPECT_EQ(second["magazine"], 9);
    EXPECT_EQ(second["reserve"], 36);
    EXPECT_EQ(second["shotsFired"], 0);
}

}  // namespace
