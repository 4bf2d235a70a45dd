// Faults of the machine at start (no descriptor left, a full or read-only disk, a log path that is a
// directory) are not damage: the save is left as it was, and the next normal start finds it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "IsolatedChild.h"
#include "StoreTempDir.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Engine::LogCapture;

constexpr const char* Coins = "SaveRoot>playerSave|Param:score";
constexpr const char* Armour = "SaveRoot>playerSave|Param:armor";
constexpr size_t SmallDiskBytes = 1 << 20;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct MachineFault {
    const char* name;
    bool ownDisk;   // staged on a small disk of the child's own
    bool readable;  // the store opens read-only: the save is read, nothing is written
    std::function<void(const std::string& dir, const std::string& path)> stage;
    std::function<void(const std::string& dir, const std::string& path)> lift;
};

// Descriptors taken up by the fault, given back when it is lifted.
std::vector<int> heldDescriptors;
bool droppedToNobody = false;

void TakeEveryDescriptor(const std::string&, const std::string&) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 64;
    setrlimit(RLIMIT_NOFILE, &limit);
    for (int fd; (fd = dup(STDERR_FILENO)) >= 0;) heldDescriptors.push_back(fd);
}

void GiveDescriptorsBack(const std::string&, const std::string&) {
    for (int fd : heldDescriptors) close(fd);
    heldDescriptors.clear();
}

// Root writes to any file, so root looks at the file as nobody does.
void MakeSaveReadOnly(const std::string& dir, const std::string& path) {
    chmod(path.c_str(), 0444);
    if (geteuid() != 0) return;
    chmod(dir.c_str(), 0777);
    droppedToNobody = setresgid(65534, 65534, 0) == 0 && setresuid(65534, 65534, 0) == 0;
    EXPECT_TRUE(droppedToNobody);
}

void MakeSaveWritable(const std::string&, const std::string& path) {
    if (droppedToNobody) {
        EXPECT_TRUE(setresuid(0, 0, 0) == 0 && setresgid(0, 0, 0) == 0);
    }
    chmod(path.c_str(), 0644);
}

// Stages each fault in a child, checks that Open refuses to touch the save, lifts the fault and starts again.
// Skips (with the reason) when the machine cannot give the child a disk of its own.
void ExpectSaveSurvives(const std::vector<MachineFault>& faults) {
    for (const MachineFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        EngineTests::StoreTempDir temp;
        const std::string dir = temp.Root();
        const std::string path = temp.File("store.sqlite");
        const auto outcome = EngineTests::RunInChild([&] {
            if (fault.ownDisk) EngineTests::MountSmallDisk(dir, SmallDiskBytes);
            {
                KeyValueStore store;
                ASSERT_TRUE(store.Open(path));
                store.SetInt(Coins, 1234);
                store.SetFloat(Armour, 0.75f);
            }
            const std::string saved = ReadAll(path);
            ASSERT_FALSE(saved.empty());

            fault.stage(dir, path);
            {
                LogCapture log;
                KeyValueStore store;
                EXPECT_EQ(store.Open(path), fault.readable);
                if (fault.readable) {
                    EXPECT_EQ(store.GetInt(Coins, -1), 1234);
                    store.SetInt(Coins, 1300);
                    store.Commit();
                    EXPECT_EQ(store.GetInt(Coins, -1), 1300);
                }
                EXPECT_EQ(log.Lines().size(), 1u);
                EXPECT_EQ(log.CountContaining("'" + path + (fault.readable ? "' is read-only" : "' cannot be opened")), 1);
                EXPECT_EQ(log.CountContaining("left as it is"), 1);
                EXPECT_EQ(log.CountContaining("damaged"), 0);
            }
            fault.lift(dir, path);

            EXPECT_FALSE(fs::exists(path + ".damaged"));
            EXPECT_TRUE(ReadAll(path) == saved) << "the save was changed";
            // The next normal start.
            LogCapture log;
            KeyValueStore store;
            ASSERT_TRUE(store.Open(path));
            EXPECT_EQ(store.GetInt(Coins, -1), 1234);
            EXPECT_EQ(store.GetFloat(Armour, -1.0f), 0.75f);
            EXPECT_TRUE(log.Lines().empty());
        });
        if (outcome.skipped) GTEST_SKIP() << outcome.skipReason;
        EXPECT_TRUE(outcome.passed) << "the child's failures are printed above";
    }
}

TEST(KeyValueStoreMachineFaultTest, AnIntactSaveSurvivesFaultsOfItsOwnDirectory) {
    ExpectSaveSurvives({
        {"no file descriptor left", false, false, TakeEveryDescriptor, GiveDescriptorsBack},
        {"the log's path is a directory", false, false,
         [](const std::string&, const std::string& p) { fs::create_directory(p + "-wal"); },
         [](const std::string&, const std::string& p) { fs::remove(p + "-wal"); }},
        {"the save file is read-only", false, true, MakeSaveReadOnly, MakeSaveWritable},
    });
}

TEST(KeyValueStoreMachineFaultTest, AnIntactSaveSurvivesAFullOrReadOnlyDisk) {
    ExpectSaveSurvives({
        {"the disk is full", true, false,
         [](const std::string& d, const std::string&) { EXPECT_TRUE(EngineTests::FillDisk(d + "/filler")); },
         [](const std::string& d, const std::string&) { fs::remove(d + "/filler"); }},
        {"the disk is read-only", true, false,
         [](const std::string& d, const std::string&) { EXPECT_TRUE(EngineTests::SetSmallDiskReadOnly(d, true)); },
         [](const std::string& d, const std::string&) { EXPECT_TRUE(EngineTests::SetSmallDiskReadOnly(d, false)); }},
    });
}

}  // namespace
