/*
 * Puts something unusable where the store file belongs, opens the store there and checks that the
 * old content is moved aside under a new name while an empty, working store takes its place. A
 * table of cases supplies the damage, and one loop runs the same checks on each. The state of the
 * path is recorded after the damage and before Open, because Open is what renames it. The log must
 * hold exactly one error naming both the path and the new name.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "StoreTempDir.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Engine::LogCapture;
using Engine::LogLevel;

// Binary mode keeps the bytes exact, which the before and after comparison relies on. A file that
// cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opening for both reading and writing keeps the existing content, where plain output would
// truncate it. The file must already exist.
void WriteAt(const std::string& path, std::streamoff offset, const std::string& bytes) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A linear congruential generator with a fixed seed, so a failing case fails with the same bytes
// on every run. The top byte of the state is used because the low bits of such a generator repeat
// after short periods.
std::string Garbage(size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// A failed ASSERT returns from this helper only; the failure is recorded, but the calling test
// goes on.
void Sql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The store commits when it goes out of scope, so the entries are in the file by the time a caller
// starts to damage it.
void StoreWithEntries(const std::string& path, int count) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    for (int i = 0; i < count; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
}

// Garbage in the file next to the write-ahead log of some other database. Merely looking at the file
// replays that log, and closing would write it over the garbage that should be kept as found.
void GarbageWithForeignLog(const std::string& path) {
    const std::string other = path + ".other";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE key0 (x); INSERT INTO key0 VALUES (1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // The log must be copied while the connection is open: closing the last connection to a WAL
    // database normally folds the log into the database and deletes it.
    fs::copy_file(other + "-wal", path + "-wal");
    sqlite3_close(db);
    std::ofstream(path, std::ios::binary) << Garbage(3000);
}

// The damage function gets a path in an empty directory of its own. With earlierDamagedCopies
// above zero, the names that the moved file would take first are already in use.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> damage;
    int earlierDamagedCopies = 0;
};

TEST(KeyValueStoreDamageTest, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    const std::vector<DamageCase> cases = {
        {"random bytes", [](const std::string& p) { std::ofstream(p, std::ios::binary) << Garbage(5000); }},
        {"text file", [](const std::string& p) { std::ofstream(p) << "key0=1\nnot a database\n"; }},
        {"foreign table", [](const std::string& p) { Sql(p, "CREATE TABLE key0 (x); INSERT INTO key0 VALUES (1);"); }},
        {"entries table of another shape",
         [](const std::string& p) { Sql(p, "CREATE TABLE entries (key TEXT, value TEXT); INSERT INTO entries VALUES ('key0', 'v');"); }},
        {"our table plus another",
         [](const std::string& p) {
             StoreWithEntries(p, 1);
             Sql(p, "CREATE TABLE extra (x)");
         }},
        {"store with garbled pages",
         [](const std::string& p) {
             StoreWithEntries(p, 500);
             // Starting at 4096 leaves the file header intact, so the file still looks like a
             // database, and the damage lies in bytes 4096 to 12287. The 500 entries make the file
             // large enough to have content there.
             WriteAt(p, 4096, Garbage(8192));
         }},
        {"garbage next to a foreign log", GarbageWithForeignLog},
        {"directory in the way", [](const std::string& p) { fs::create_directories(p + "/inner"); }},
        {"earlier damaged copies exist",
         [](const std::string& p) { std::ofstream(p, std::ios::binary) << Garbage(100); }, 2},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineTests::StoreTempDir dir;
        const std::string path = dir.File("store.sqlite");
        c.damage(path);
        // With 2 earlier copies this creates .damaged and .damaged.1, so the next free name,
        // expected below as the target, is .damaged.2.
        for (int n = 0; n < c.earlierDamagedCopies; ++n)
            std::ofstream(path + (n == 0 ? ".damaged" : ".damaged." + std::to_string(n))) << "older";
        const std::string target =
            c.earlierDamagedCopies == 0 ? path + ".damaged" : path + ".damaged." + std::to_string(c.earlierDamagedCopies);
        const bool isFile = fs::is_regular_file(path);
        const bool hasLog = fs::exists(path + "-wal");
        const std::string original = isFile ? ReadAll(path) : std::string();

        // Capturing starts after the damage is done, so lines logged while preparing a case do not
        // count towards the single one expected.
        LogCapture log;
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(log.CountContaining("'" + path + "'"), 1) << log.Lines()[0].text;
        EXPECT_EQ(log.CountContaining("'" + target + "'"), 1) << log.Lines()[0].text;
        ASSERT_TRUE(fs::exists(target));
        if (isFile) {
            // Comparing inside EXPECT_TRUE keeps kilobytes of binary data out of the failure
            // message.
            EXPECT_TRUE(ReadAll(target) == original) << "the damaged file was changed";
        }
        if (hasLog) {
            EXPECT_TRUE(fs::exists(target + "-wal")) << "a log goes with its damaged file";
        }

        // Several cases leave a key0 behind in some form; finding it here would mean old content
        // had leaked into the fresh store.
        EXPECT_FALSE(store.HasKey("key0"));
        store.SetInt("fresh", 7);
        store.Close();
        // The second Open must accept the replacement as a healthy store: the value is still there
        // and the log has not grown.
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(store.GetInt("fresh"), 7);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

}  // namespace
