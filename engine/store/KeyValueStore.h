#pragma once
// Typed entries (int, float, string) under string keys, kept in one SQLite file. Errors are logged and answered
// with the default; nothing throws.
//
// Writes are kept in memory, and reads see them at once. Commit, called at the end of every frame, writes all
// of them in one transaction, so a crash loses at most the changes not yet committed and never leaves half a
// frame on disk. A commit never waits: when another writer holds the file or the disk is full, the changes stay
// in memory and the next Commit tries again. The first failing commit is logged once, and so is the commit that
// succeeds again; nothing in between.
//
// The write-ahead log is checkpointed whenever it passes a small size and kept short on disk, and a full disk
// truncates it, so the store keeps saving with little free space.
//
// Only a file that is plainly not a store is moved aside at Open: SQLite finds it corrupt or not a database, it
// holds tables of someone else, or a directory stands at the path. Every other failure to open (no file
// descriptor left, a full or read-only disk, a log file that cannot be opened, a lock held by another writer
// for the whole wait) is the machine's, not the file's: Open leaves the file as it is, logs one line and returns
// false. The caller then runs without the store rather than write defaults over a save it could not read; the
// next start finds the save as it was. A file that can be read but not written opens read-only, with one line:
// the save is read, and the changes stay in memory.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class KeyValueStore {
public:
    KeyValueStore();
    ~KeyValueStore();  // commits and closes
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens or creates the file (and its parent directories). A file that is not a store is moved aside to
    // "<path>.damaged" (or "<path>.damaged.N") and a fresh store takes its place. False, with one log line,
    // when the store cannot be opened; the file is then left untouched. True, with one log line, when the file
    // can only be read.
    bool Open(const std::string& path);
    bool IsOpen() const;
    // Commits pending writes, waiting a little for another writer's lock (this is not a frame); what still
    // cannot be written is logged as lost.
    void Close();
    const std::string& Path() const { return path; }
    // $XDG_DATA_HOME/herocity/store.sqlite, else $HOME/.local/share/herocity/store.sqlite.
    static std::string DefaultPath();

    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // A missing key, or a key holding another type, gives the default.
    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");

    // Commits every write not yet committed in one transaction, without waiting; called at the end of each
    // frame. What cannot be committed now stays pending for the next call.
    void Commit();
    // Writes made since the last successful commit.
    int PendingWrites() const { return pendingWrites; }

private:
    enum class Query { Find, Has, Put, Delete, DeleteAll, Begin, Commit, Count };
    enum class ValueType { Int = 1, Float = 2, String = 3 };
    enum class Connection { Ready, NotAStore, Unavailable };
    struct Deleted {};
    using Change = std::variant<Deleted, int, float, std::string>;
    using Reader = std::function<void(sqlite3_stmt*)>;

    // Opens and validates the file at `path`; on failure `problem` says why, and the answer tells a file that is
    // not a store apart from one that cannot be reached now.
    Connection Connect(std::string& problem);
    bool MoveAside(const std::string& target, std::string& problem) const;
    sqlite3_stmt* Prepared(Query query, int& rc);
    bool RequireOpen(const char* operation, const std::string* key) const;
    void Record(const char* operation, const std::string& key, Change change);
    // The pending change of `key`, or nullptr when reads must go to the file. Sets `erased` when the key is
    // pending deletion (directly or by DeleteAll).
    const Change* PendingChange(const std::string& key, bool& erased) const;
    // Calls `read` with the row positioned on the value when the key holds a value of `type`.
    bool Lookup(const char* operation, const std::string& key, ValueType type, const Reader& read);
    // One transaction with every pending change; SQLite's result code (SQLITE_OK when committed).
    int WritePending(int waitMilliseconds, std::string& problem);
    int Apply(const std::string& key, const Change& change);
    int Step(Query query);
    // Commits what is pending, waiting at most this long for another writer's lock; logs the first failure
    // and the recovery.
    void CommitWithin(int waitMilliseconds);
    void Fail(const char* operation, const std::string* key) const;
    void FinalizeStatements();

    sqlite3* db = nullptr;
    std::string path;
    std::array<sqlite3_stmt*, static_cast<int>(Query::Count)> statements{};
    std::map<std::string, Change> pending;
    bool pendingDeleteAll = false;
    int pendingWrites = 0;
    bool commitFailing = false;
    bool readOnly = false;
};

}  // namespace Engine
