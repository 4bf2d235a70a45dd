// Another writer holding the store (a second copy of the game, a backup tool) must not stop the frames: the
// changes wait in memory, reads see them, and they are written once the lock is free.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "StoreTempDir.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreSystem.h"

namespace {

using Engine::KeyValueStore;
using Engine::LogCapture;
using Engine::LogLevel;

// These two are also elements 0 and 3 of PlayerFields, so the writes to the field list and the
// writes by name meet on the same keys.
constexpr const char* Coins = "SaveRoot>playerSave|Param:score";
constexpr const char* Armour = "SaveRoot>playerSave|Param:armor";
constexpr int FramesWhileHeld = 30;

// One blow with the armour on saves the player's six fields.
std::vector<std::string> PlayerFields() {
    std::vector<std::string> keys;
    for (const char* field : {"score", "characterIndex", "colorIndex", "armor", "buyedClothes", "wearedClothes"})
        keys.push_back(std::string("SaveRoot>playerSave|Param:") + field);
    return keys;
}

TEST(KeyValueStoreHeldLockTest, FramesGoOnWhileAnotherWriterHoldsTheStoreAndNothingIsLost) {
    EngineTests::StoreTempDir dir;
    const std::string path = dir.File("store.sqlite");
    Engine::World world;
    auto& system = world.GetOrAddSystem<Engine::StoreSystem>();
    ASSERT_TRUE(system.Open(path));
    KeyValueStore& store = system.Store();
    store.SetInt(Coins, 100);
    store.SetFloat(Armour, 1.0f);
    world.Frame(0.02f);
    // Nothing may be waiting before the lock is taken, or the count of 7 below would include older
    // writes.
    ASSERT_EQ(store.PendingWrites(), 0);

    // The other writer takes the write lock and keeps it; it would wait for us as long as it likes.
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // The timeout governs only how long this connection waits for others; it does not change how
    // long the store waits.
    sqlite3_busy_timeout(holder, 1000000);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    // The inserted row is read back through the store at the end as the integer 7.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO entries VALUES ('theirs', 1, 7);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(holder);

    LogCapture log;
    const std::vector<std::string> fields = PlayerFields();
    // The values run from 500 to 505 in field order, so the armour first gets the integer 503,
    // which the next line replaces with a float.
    for (size_t i = 0; i < fields.size(); ++i) store.SetInt(fields[i], 500 + static_cast<int>(i));
    store.SetFloat(Armour, 0.5f);
    int frames = 0;
    for (; frames < FramesWhileHeld; ++frames) {
        world.Frame(0.02f);
        // Six integers and one float make 7, although only six keys are involved: each write
        // counts. The number must stay the same from frame to frame, since a failed commit may
        // neither drop changes nor queue them twice.
        ASSERT_EQ(store.PendingWrites(), 7) << "frame " << frames;
    }
    EXPECT_EQ(frames, FramesWhileHeld);
    EXPECT_EQ(store.GetInt(Coins), 500);
    EXPECT_EQ(store.GetFloat(Armour), 0.5f);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u) << "a held lock is reported once, not every frame";

    // The lock has to be released before the next frame, whose commit then writes everything that
    // waited.
    ASSERT_EQ(sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(holder);
    world.Frame(0.02f);
    EXPECT_EQ(store.PendingWrites(), 0);
    EXPECT_EQ(log.Lines().size(), 2u) << "and once more when saving works again";

    // A second connection has none of the first one's waiting changes, so what it reads has
    // reached the file.
    KeyValueStore nextStart;
    ASSERT_TRUE(nextStart.Open(path));
    EXPECT_EQ(nextStart.GetInt(Coins), 500);
    EXPECT_EQ(nextStart.GetFloat(Armour), 0.5f);
    EXPECT_EQ(nextStart.GetInt(fields[1]), 501);
    EXPECT_EQ(nextStart.GetInt("theirs"), 7) << "the other writer's change is kept too";
}

TEST(KeyValueStoreHeldLockTest, ReadsAndDeletesSeeTheChangesNotYetCommitted) {
    EngineTests::StoreTempDir dir;
    const std::string path = dir.File("store.sqlite");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("kept", 1);
    store.SetInt("gone", 2);
    store.Commit();

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // This key is already committed and cannot be removed from the file while the lock is held, so
    // the waiting delete has to hide the stored row from reads.
    store.DeleteKey("gone");
    store.SetString("new", "n");
    store.Commit();
    EXPECT_TRUE(store.HasKey("kept"));
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("gone", -1), -1);
    EXPECT_EQ(store.GetString("new"), "n");
    // This must cover both the committed "kept" and the still waiting "new", yet not "after",
    // which is set later. The changes therefore have to take effect in the order they were made.
    store.DeleteAll();
    store.SetInt("after", 3);
    store.Commit();
    EXPECT_FALSE(store.HasKey("kept"));
    EXPECT_EQ(store.GetInt("kept", -1), -1);
    EXPECT_EQ(store.GetInt("after"), 3);
    EXPECT_GT(store.PendingWrites(), 0);

    // Rolling back frees the lock without changing the file. Close is then the point at which the
    // waiting changes get written, and the reopened store shows whether they were.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    store.Close();
    ASSERT_TRUE(store.Open(path));
    EXPECT_FALSE(store.HasKey("kept"));
    EXPECT_FALSE(store.HasKey("new"));
    EXPECT_EQ(store.GetInt("after"), 3);
}

}  // namespace
