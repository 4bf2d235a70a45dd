#pragma once
// Typed entries (int, float, string) under string keys, kept in one SQLite file. Writes are batched
// into one transaction per frame (Commit), so a crash loses at most the frame in progress and never
// leaves half a frame on disk. Errors are logged and answered with the default; nothing throws.
#include <array>
#include <functional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class KeyValueStore {
public:
    KeyValueStore();
    ~KeyValueStore();  // commits and closes
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens or creates the file (and its parent directories). A damaged or unreadable file is moved
    // aside to "<path>.damaged" (or "<path>.damaged.N") and a fresh store takes its place; false
    // only if even that fails.
    bool Open(const std::string& path);
    bool IsOpen() const;
    void Close();  // commits pending writes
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

    // Commits every write since the last commit in one transaction; called at the end of each frame.
    void Commit();
    int PendingWrites() const { return pendingWrites; }

private:
    enum class Query { Find, Has, Put, Delete, DeleteAll, Begin, Commit, Count };
    enum class ValueType { Int = 1, Float = 2, String = 3 };
    using Binder = std::function<int(sqlite3_stmt*)>;
    using Reader = std::function<void(sqlite3_stmt*)>;

    // Opens and validates the file at `path`; on failure `problem` says why and `busy` tells a file
    // locked by someone else apart from a damaged one.
    bool Connect(std::string& problem, bool& busy);
    bool MoveAside(const std::string& target, std::string& problem) const;
    sqlite3_stmt* Prepared(Query query, const char* operation, const std::string* key);
    bool RequireOpen(const char* operation, const std::string* key) const;
    bool BeginTransaction(const char* operation, const std::string* key);
    void Write(const char* operation, const std::string* key, Query query, const Binder& bind);
    // Calls `read` with the row positioned on the value when the key holds a value of `type`.
    bool Lookup(const char* operation, const std::string& key, ValueType type, const Reader& read);
    void Fail(const char* operation, const std::string* key) const;
    void SyncTransactionState();
    void FinalizeStatements();

    sqlite3* db = nullptr;
    std::string path;
    std::array<sqlite3_stmt*, static_cast<int>(Query::Count)> statements{};
    bool inTransaction = false;
    int pendingWrites = 0;
};

}  // namespace Engine
