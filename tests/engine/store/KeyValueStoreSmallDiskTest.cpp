// Saving on a nearly full disk: the store's own log must not eat the space, and a commit that finds no space
// keeps its changes until there is some again, saying so once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "IsolatedChild.h"
#include "StoreTempDir.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Engine::LogCapture;
using Engine::LogLevel;

constexpr size_t DiskBytes = 1 << 20;
constexpr int Slots = 20;

std::string Slot(int i) { return "slot" + std::to_string(i); }
// The frame number makes each frame's text different and the letter makes each slot's different
// ('a' for slot 0, 't' for slot 19), so a stale or swapped value cannot pass as the right one.
std::string Value(int frame, int slot) { return std::to_string(frame) + ":" + std::string(200, char('a' + slot)); }

// Runs in the parent, on the result of the child. GTEST_SKIP returns from this function only, so a
// test should call it as its last statement.
void ExpectChildPassed(const EngineTests::ChildOutcome& outcome) {
    if (outcome.skipped) GTEST_SKIP() << outcome.skipReason;
    EXPECT_TRUE(outcome.passed) << "the child's failures are printed above";
}

TEST(KeyValueStoreSmallDiskTest, AOneMegabyteDiskKeepsSavingFrameAfterFrame) {
    EngineTests::StoreTempDir temp;
    // The body runs in a forked process: a failed ASSERT leaves the lambda, and the child then
    // reports the failure through its exit status.
    ExpectChildPassed(EngineTests::RunInChild([&] {
        EngineTests::MountSmallDisk(temp.Root(), DiskBytes);
        const std::string path = temp.File("store.sqlite");
        constexpr int Frames = 1500;  // some 6 MB of changes in all
        LogCapture log;
        {
            // The inner scope closes this store before the next one opens the file, as a real
            // restart would.
            KeyValueStore store;
            ASSERT_TRUE(store.Open(path));
            // Twenty values of a little over 200 bytes come to about 4 KB a frame, so 1500 frames
            // write roughly six times what the disk holds. That fits only if log space is used
            // again.
            for (int frame = 1; frame <= Frames; ++frame) {
                for (int i = 0; i < Slots; ++i) store.SetString(Slot(i), Value(frame, i));
                store.SetInt("frame", frame);
                store.Commit();
                ASSERT_EQ(store.PendingWrites(), 0) << "frame " << frame << ": " << log.Lines().back().text;
            }
        }
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().size() << " lines, the first: " << log.Lines().front().text;
        KeyValueStore nextStart;
        ASSERT_TRUE(nextStart.Open(path));
        EXPECT_EQ(nextStart.GetInt("frame"), Frames);
        for (int i = 0; i < Slots; ++i) EXPECT_EQ(nextStart.GetString(Slot(i)), Value(Frames, i));
    }));
}

TEST(KeyValueStoreSmallDiskTest, AFullDiskKeepsTheChangesAndSavesThemWhenSpaceComesBack) {
    EngineTests::StoreTempDir temp;
    ExpectChildPassed(EngineTests::RunInChild([&] {
        EngineTests::MountSmallDisk(temp.Root(), DiskBytes);
        const std::string path = temp.File("store.sqlite");
        const std::string filler = temp.File("filler");
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        store.SetInt("coins", 100);
        store.Commit();
        // The first commit has to come before this, so that a valid store with coins at 100 exists
        // when the space runs out.
        ASSERT_TRUE(EngineTests::FillDisk(filler));

        LogCapture log;
        // More than the log keeps of its own, so the change cannot fit in space the store already holds.
        const std::string wardrobe(300 * 1024, 'w');
        store.SetInt("coins", 250);
        store.SetString("wardrobe", wardrobe);
        // Each round tries the same waiting changes again. All 50 failures together may add just
        // one error line.
        for (int frame = 0; frame < 50; ++frame) {
            store.Commit();
            ASSERT_GT(store.PendingWrites(), 0) << "frame " << frame;
        }
        // The read gives the waiting 250 and not the 100 in the file.
        EXPECT_EQ(store.GetInt("coins"), 250);
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u) << "a failing commit is reported once";
        EXPECT_EQ(log.Lines().size(), 1u);

        // Deleting the filler frees the space, and one ordinary commit must then be enough,
        // without reopening the store.
        fs::remove(filler);
        store.Commit();
        EXPECT_EQ(store.PendingWrites(), 0);
        EXPECT_EQ(log.Lines().size(), 2u) << "and once more when it works again";
        store.Close();
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(store.GetInt("coins"), 250);
        // EXPECT_TRUE avoids printing two strings of 307200 characters if they differ.
        EXPECT_TRUE(store.GetString("wardrobe") == wardrobe);
    }));
}

}  // namespace
