/*
 * Checks the tree of saved data (player, garages, guns, settings) against a real store file.
 * SaveEntities hands out the entities, each entity has a key built from its parent's, and a field
 * lies in the store under that key followed by "|Param:" and a name. The tests therefore work from
 * both ends: they write raw store values and read them through the tree, or change the tree, save
 * it and look at the raw values. Stored values are put in place before the tree is made, and the
 * literal keys and texts pin down the format that existing saves depend on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/core/Log.h"
#include "engine/store/StoreSystem.h"
#include "game/core/ConfigContainer.h"
#include "game/economy/SaveEntities.h"

using namespace App;
using namespace App::SaveSystem;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// The raw store key of the bought clothes, which also appears word for word in the error messages.
const std::string Clothes = "SaveRoot>playerSave|Param:buyedClothes";

class SaveTreeTest : public ::testing::Test {
protected:
    // Builds the registry object the tests start from. The title is set before SaveEntities is
    // added, so the tree finds it whenever it looks; without a configuration the title argument
    // has no effect.
    SaveEntities* MakeSaves(GameTitle title = GameTitle::Unspecified, bool withConfig = true) {
        Engine::World& world = *env.world;
        if (withConfig) {
            auto* config = world.CreateObject("Config")->AddComponent<ConfigContainer>();
            // The next line reaches the title through this asset, so it has to exist first.
            config->gameConfig.asset = std::make_shared<GameConfigAsset>();
            config->gameConfig->title = title;
        }
        return world.CreateObject("Saves")->AddComponent<SaveEntities>();
    }
    std::vector<std::string> Entries(const StringSet& set) { return set.Items(); }

    GameTests::StoreWorld env;
};

TEST_F(SaveTreeTest, AFreshDeviceGetsTheDefaults) {
    auto player = MakeSaves()->PlayerSave();
    auto settings = env.world->FindObjectOfType<SaveEntities>()->SettingsSave();
    EXPECT_EQ(player->EntityKey(), "SaveRoot>playerSave");
    EXPECT_EQ(player->score, 0);
    EXPECT_EQ(player->characterIndex, 0);
    EXPECT_EQ(player->colorIndex, 0);
    EXPECT_EQ(player->armor, 0.0f);
    EXPECT_TRUE(player->buyedClothes.Empty());
    EXPECT_TRUE(player->wearedClothes.Empty());

    std::vector<std::string> keys;
    for (const auto& [type, gun] : player->Guns()) {
        keys.push_back(gun->EntityKey());
        EXPECT_EQ(gun->GunType(), type);
        // Only grenade kinds start out as bought; all other guns have to be acquired.
        EXPECT_EQ(gun->buyed, gun->IsGrenade()) << gun->EntityKey();
        EXPECT_EQ(gun->ammo, 0);
        EXPECT_EQ(gun->ammoReserve, 0);
    }
    const std::string p = "SaveRoot>playerSave>Gun@";
    // The comparison fixes the order of Guns() as well as the names. Saving with children and Dump
    // go through the guns in this same order.
    EXPECT_EQ(keys, (std::vector<std::string>{p + "Pistol", p + "Revolver", p + "Cq16", p + "Qk47", p + "Carbine",
                                              p + "Shotgun", p + "Minigun", p + "Rpg", p + "Flamethrower",
                                              p + "Grenade", p + "Molotov"}));
    EXPECT_TRUE(player->GetGunSave(GunType::Molotov)->IsGrenade());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(player->Garages()[i]->EntityKey(), "SaveRoot>playerSave>garage" + std::to_string(i));
        EXPECT_FALSE(player->Garages()[i]->vehicleInside);
        EXPECT_EQ(player->Garages()[i]->vehicleTid, "");
    }
    EXPECT_EQ(settings->EntityKey(), "SaveRoot>settingsSave");
    EXPECT_FLOAT_EQ(settings->screenSensitivyX, 0.38f);
    EXPECT_FLOAT_EQ(settings->screenSensitivyY, 0.38f);
}

TEST_F(SaveTreeTest, TheTitleSeparatesProgressButNotSettings) {
    struct Case {
        GameTitle title;
        std::string root;
    };
    // Three titles share the bare root and so share progress; the other two add their name to it
    // and have their own.
    const Case cases[] = {{GameTitle::Unspecified, "SaveRoot"}, {GameTitle::Boulevard, "SaveRoot"},
                          {GameTitle::Corvid, "SaveRoot"},      {GameTitle::Tandem, "SaveRootTandem"},
                          {GameTitle::Nimbus, "SaveRootNimbus"}};
    // Settings are written once, under the bare root, and must be found for every title.
    env.store->SetFloat("SaveRoot>settingsSave|Param:screenSensitivyX", 0.5f);
    env.store->SetFloat("SaveRoot>settingsSave|Param:screenSensitivyY", 0.7f);
    int coins = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root + " " + std::to_string(static_cast<int>(c.title)));
        // The score runs from 11 to 15. As the first three cases use the same key, a new number
        // each time shows that the tree read the value just stored and not one left from the
        // previous case.
        env.store->SetInt(c.root + ">playerSave|Param:score", ++coins);
        env.world->UnloadSceneObjects();  // a new scene, a new registry and tree
        SaveEntities* saves = MakeSaves(c.title);
        EXPECT_EQ(saves->PlayerSave()->EntityKey(), c.root + ">playerSave");
        EXPECT_EQ(saves->PlayerSave()->score, coins);
        EXPECT_EQ(saves->SettingsSave()->screenSensitivyX, 0.5f);
        EXPECT_EQ(saves->SettingsSave()->screenSensitivyY, 0.7f);
    }
}

TEST_F(SaveTreeTest, WithoutConfigurationTheTreeUsesTheBareRoot) {
    LogCapture log;
    auto player = MakeSaves(GameTitle::Unspecified, false)->PlayerSave();
    EXPECT_EQ(player->EntityKey(), "SaveRoot>playerSave");
    // The missing service is reported exactly once, and the tree still works with the bare root as
    // its fallback.
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Service 'ConfigContainer' was not found."});
}

TEST_F(SaveTreeTest, SavingWithoutChildrenWritesOnlyThePlayer) {
    auto player = MakeSaves()->PlayerSave();
    std::vector<std::string> saved;
    // Every entity reports to the same list, so it records both who was saved and in which order.
    auto follow = [&saved](AbstractSaveEntity& e) { saved.push_back(e.EntityKey()); };
    player->OnSave.Subscribe(follow);
    for (auto& garage : player->Garages()) garage->OnSave.Subscribe(follow);
    for (auto& [type, gun] : player->Guns()) gun->OnSave.Subscribe(follow);

    player->score = 5;
    player->Save(false);
    EXPECT_EQ(saved, std::vector<std::string>{"SaveRoot>playerSave"});
    for (const char* param : {"score", "characterIndex", "colorIndex", "armor", "buyedClothes", "wearedClothes"})
        EXPECT_TRUE(env.store->HasKey(std::string("SaveRoot>playerSave|Param:") + param)) << param;
    EXPECT_FALSE(env.store->HasKey("SaveRoot>playerSave>garage0|Param:vehicleInside"));
    EXPECT_FALSE(env.store->HasKey("SaveRoot>playerSave>Gun@Pistol|Param:buyed"));

    saved.clear();
    player->Save(true);
    // Children come before their parent: 4 garages, then 11 guns, then the player, 16 saves in
    // all.
    std::vector<std::string> expected;
    for (auto& garage : player->Garages()) expected.push_back(garage->EntityKey());
    for (auto& [type, gun] : player->Guns()) expected.push_back(gun->EntityKey());
    expected.push_back("SaveRoot>playerSave");
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(env.store->GetInt("SaveRoot>playerSave>Gun@Grenade|Param:buyed", -1), 1);
    // The fallbacks -1 and "-" differ from the stored 0 and empty text, so these checks also prove
    // that default values are really written. The field vehicleTid is stored under the name
    // prefabTid.
    EXPECT_EQ(env.store->GetInt("SaveRoot>playerSave>garage3|Param:vehicleInside", -1), 0);
    EXPECT_EQ(env.store->GetString("SaveRoot>playerSave>garage3|Param:prefabTid", "-"), "");
}

TEST_F(SaveTreeTest, StoredStringListsAreReadOrReportedAsDamaged) {
    struct Case {
        std::string text;
        std::vector<std::string> entries;
        std::string error;
    };
    // After the bar the entries are joined without separators, so "abc" can only be cut into "a"
    // and "bc" with the help of the part before it. The accented letter and the emoji take 2 and 4
    // bytes but count as 1 and 2 units, which is why they share that part with "a" and "bc".
    // Damaged text must give an empty list and one error, never some of the entries.
    const Case cases[] = {
        {"Aw==|", {}, ""},
        {"AwEC|abc", {"a", "bc"}, ""},
        {"AwEC|\xC3\xA9\xF0\x9F\x98\x80", {"\xC3\xA9", "\xF0\x9F\x98\x80"}, ""},  // lengths in UTF-16 units
        {"Aw=|", {}, "Corrupt preference file for " + Clothes},
        {"no separator", {}, "Corrupt preference file for " + Clothes},
        {"AwU=|abc", {}, "Corrupt preference file for " + Clothes},
        {"BAEC|abc", {}, Clothes + " is not a string array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Dropping the old scene objects forces a new tree, which then reads the text stored for
        // this case.
        env.world->UnloadSceneObjects();
        env.store->SetString(Clothes, c.text);
        LogCapture log;
        auto player = MakeSaves()->PlayerSave();
        EXPECT_EQ(Entries(player->buyedClothes), c.entries);
        std::vector<std::string> errors = log.Texts(LogLevel::Error);
        EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
    }
}

TEST_F(SaveTreeTest, StringListsAreWrittenInTheirStoredForm) {
    auto player = MakeSaves()->PlayerSave();
    player->Save(false);
    // An empty list is still written, in the same form that reads back as empty without an error.
    EXPECT_EQ(env.store->GetString(Clothes), "Aw==|");
    player->buyedClothes.Add("a");
    player->buyedClothes.Add("bc");
    player->wearedClothes.Add("\xC3\xA9");
    player->wearedClothes.Add("\xF0\x9F\x98\x80");
    player->Save(false);
    EXPECT_EQ(env.store->GetString(Clothes), "AwEC|abc");
    EXPECT_EQ(env.store->GetString("SaveRoot>playerSave|Param:wearedClothes"), "AwEC|\xC3\xA9\xF0\x9F\x98\x80");

    // 255 units fit; 256 do not, and the stored list stays as it was.
    player->buyedClothes.Add(std::string(255, 'x'));
    player->Save(false);
    std::string stored = env.store->GetString(Clothes);
    // The first nine characters are the part with the lengths and the bar; the entries follow, and
    // comparing the start is enough to see that a third length was added.
    EXPECT_EQ(stored.substr(0, 9), "AwEC/w==|");
    player->buyedClothes.Add(std::string(256, 'y'));
    // Capturing starts after Add, so the error is known to come from Save. One entry that is too
    // long stops the whole list from being written, not just that entry.
    LogCapture log;
    player->Save(false);
    EXPECT_EQ(env.store->GetString(Clothes), stored);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Strings cannot be longer than 255 characters when setting " + Clothes});
}

TEST_F(SaveTreeTest, AnUnsupportedGunKindIsReported) {
    auto player = MakeSaves()->PlayerSave();
    LogCapture log;
    // Callers that pass on a gun kind from elsewhere have to be ready for null.
    EXPECT_EQ(player->GetGunSave(GunType::Unknown), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Gun type 'Unknown' is unsupported."});
}

TEST_F(SaveTreeTest, DumpAndDeleteCoverTheWholeTree) {
    SaveEntities* saves = MakeSaves();
    auto player = saves->PlayerSave();
    player->score = 1200;
    player->armor = 0.25f;
    player->buyedClothes.Add("hat");
    player->GetGunSave(GunType::Pistol)->ammo = 12;
    player->Garages()[1]->vehicleInside = true;
    player->Garages()[1]->vehicleTid = "taxi";
    player->Save(true);
    saves->SettingsSave()->Save(true);

    LogCapture log;
    saves->Dump();
    std::vector<std::string> lines = log.Texts(LogLevel::Info);
    // 1 player, 4 garages, 11 guns and 1 settings entity make 17 lines. Unlike saving, the dump
    // puts the parent first, so garages are at 1 to 4, guns at 5 to 15 and the settings at 16.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "SaveRoot>playerSave score: 1200, characterIndex: 0, colorIndex: 0, armor: 0.25, "
                        "buyedClothes(Count): 1, wearedClothes(Count): 0");
    EXPECT_EQ(lines[1], "SaveRoot>playerSave>garage0 vehicleInside: False, prefabTid: ");
    EXPECT_EQ(lines[2], "SaveRoot>playerSave>garage1 vehicleInside: True, prefabTid: taxi");
    EXPECT_EQ(lines[5], "SaveRoot>playerSave>Gun@Pistol buyed: False, ammo: 12, ammoReserve: 0");
    EXPECT_EQ(lines[15], "SaveRoot>playerSave>Gun@Molotov buyed: True, ammo: 0, ammoReserve: 0");
    EXPECT_EQ(lines[16], "SaveRoot>settingsSave screenSensitivyX: 0.38, screenSensitivyY: 0.38");

    // Deleting the player takes its garages and guns along, but the settings are a separate branch
    // and must stay.
    player->Delete();
    EXPECT_FALSE(env.store->HasKey("SaveRoot>playerSave|Param:score"));
    EXPECT_FALSE(env.store->HasKey(Clothes));
    EXPECT_FALSE(env.store->HasKey("SaveRoot>playerSave>garage1|Param:prefabTid"));
    EXPECT_FALSE(env.store->HasKey("SaveRoot>playerSave>Gun@Molotov|Param:ammoReserve"));
    EXPECT_TRUE(env.store->HasKey("SaveRoot>settingsSave|Param:screenSensitivyX"));
}

// Uses no fixture, because the file must outlive two worlds: the directory belongs to the test,
// while each run makes and drops its own world.
TEST(SaveTreePersistence, ASaveSurvivesARestartWithoutAnyFlush) {
    GameTests::TempDir dir;
    const std::string path = dir.File("device.sqlite");
    // One run stands for one start of the game. Its world is gone when the lambda returns, so the
    // next run can know only what is in the file. A failed ASSERT leaves just this lambda, not the
    // test.
    auto run = [&](const std::function<void(SaveEntities&)>& body) {
        auto world = TestSupport::MakeWorld();
        RegisterGameTypes();
        // The app's way: the world's store system, committed by the frame.
        ASSERT_TRUE(world->GetOrAddSystem<Engine::StoreSystem>().Open(path));
        auto* saves = world->CreateObject("Saves")->AddComponent<SaveEntities>();
        body(*saves);
        world->RunFrames(1, 0.02f);
        // Read back through a second connection while the game still runs: the frame has made it durable.
        Engine::KeyValueStore reader;
        ASSERT_TRUE(reader.Open(path));
        // The fallback -1 would not match the score, so a value that never reached the file fails
        // here. No configuration is created, which means the bare root applies.
        EXPECT_EQ(reader.GetInt("SaveRoot>playerSave|Param:score", -1), saves->PlayerSave()->score);
    };
    // The values differ from the defaults, otherwise the second run could not tell a restored
    // field from a fresh one.
    run([](SaveEntities& saves) {
        auto player = saves.PlayerSave();
        player->score = 4321;
        player->armor = 1.0f;
        player->characterIndex = 2;
        player->wearedClothes.Add("cap");
        player->GetGunSave(GunType::Rpg)->buyed = true;
        player->GetGunSave(GunType::Grenade)->ammo = 3;
        player->Garages()[2]->vehicleInside = true;
        player->Garages()[2]->vehicleTid = "sport_red";
        player->Save(true);
        saves.SettingsSave()->screenSensitivyX = 0.6f;
        saves.SettingsSave()->Save(true);
    });
    run([](SaveEntities& saves) {
        auto player = saves.PlayerSave();
        EXPECT_EQ(player->score, 4321);
        EXPECT_EQ(player->armor, 1.0f);
        EXPECT_EQ(player->characterIndex, 2);
        EXPECT_TRUE(player->wearedClothes.Contains("cap"));
        EXPECT_TRUE(player->GetGunSave(GunType::Rpg)->buyed);
        // The pistol and the vertical sensitivity were never changed, so they must come back with
        // their defaults.
        EXPECT_FALSE(player->GetGunSave(GunType::Pistol)->buyed);
        EXPECT_EQ(player->GetGunSave(GunType::Grenade)->ammo, 3);
        EXPECT_TRUE(player->Garages()[2]->vehicleInside);
        EXPECT_EQ(player->Garages()[2]->vehicleTid, "sport_red");
        EXPECT_FLOAT_EQ(saves.SettingsSave()->screenSensitivyX, 0.6f);
        EXPECT_FLOAT_EQ(saves.SettingsSave()->screenSensitivyY, 0.38f);
    });
}

}  // namespace
