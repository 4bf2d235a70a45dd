/*
 * Keeps typed values in a one-table SQLite file behind an in-memory layer of changes. Setters and
 * deletes only edit that layer; getters ask it first and go to the file when it has nothing to say
 * about the key. A commit replays the layer inside one transaction and empties it only after
 * SQLite confirms. Opening validates a file before adopting it, and moves one that is not a store
 * aside before trying once more with a fresh one. Statements are compiled on first use and belong
 * to the current connection, so closing finalizes them first.
 */
#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// An existing file must declare exactly this table (compared verbatim) and nothing else of its own.
// The value column has no declared type on purpose: any affinity would convert what is bound
// (REAL affinity folds -0.0 and whole floats into integers), and floats must come back bit-exact.
constexpr const char* CreateTableSql =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Indexed by the Query enum, so the order here must match the enumerators: Find is 0, Commit is 6.
// A new query needs an entry in both lists at the same position, before Count.
constexpr const char* QuerySql[] = {
    "SELECT type, value FROM entries WHERE key = ?1",
    "SELECT 1 FROM entries WHERE key = ?1",
    "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)",
    "DELETE FROM entries WHERE key = ?1",
    "DELETE FROM entries",
    "BEGIN IMMEDIATE",
    "COMMIT",
};

// Resets a cached statement however the caller leaves, so no bound string outlives the call.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementUse() {
        // A SELECT left standing on its row keeps a read transaction open, which would hold back
        // checkpoints. Resetting ends it, and the statement is ready for the next bind.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    // Borrowed from the statement cache: reset here, finalized only by FinalizeStatements.
    sqlite3_stmt* statement;
};

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so `text` must live until the
// bindings are cleared. Callers bind strings that outlive their StatementUse. The explicit length
// keeps embedded zero bytes.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The only answers that speak about the file itself. Everything else (no descriptor, no space, no
// permission, a lock, an I/O error) speaks about the machine at this moment.
bool SaysNotAStore(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

// How long a call may wait for another connection's lock. A frame's commit never waits; reads wait only
// through the short moments (recovery, a closing connection) when a log-mode reader can be refused; opening
// and closing happen outside the frames.
constexpr int OpenWaitMs = 2000;
constexpr int ReadWaitMs = 100;
constexpr int CloseWaitMs = 2000;

// A checkpoint after every 32 pages (128 KiB) of log, and the log cut back to that size once checkpointed:
// the log never needs more than a few hundred kilobytes of disk.
constexpr int CheckpointPages = 32;
constexpr long long LogSizeLimit = 128 * 1024;

// Runs one statement to the end, collecting every row as text.
int RunQuery(sqlite3* handle, const char* sql, std::vector<std::vector<std::string>>& rows) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in `sql` is compiled, as the tail is not asked for; a string with
    // several statements needs sqlite3_exec. Rows are appended, so callers clear `rows` between
    // queries.
    int rc = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            // A NULL column becomes an empty string. The text is fetched before its byte count, so
            // the count describes the UTF-8 form just produced.
            row.emplace_back(text ? std::string(text, sqlite3_column_bytes(statement, i)) : std::string());
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string NextFreeDamagedPath(const std::string& path) {
    std::string candidate = path + ".damaged";
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as a taken name. With
    // ".damaged" and ".damaged.1" present, the result ends in ".damaged.2".
    for (int n = 1; fs::exists(fs::symlink_status(candidate, ec)); ++n) candidate = path + ".damaged." + std::to_string(n);
    return candidate;
}

}  // namespace

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() { Close(); }

bool KeyValueStore::IsOpen() const { return db != nullptr; }

std::string KeyValueStore::DefaultPath() {
    fs::path base;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (dataHome && dataHome[0] == '/')
        base = dataHome;
    else if (home && home[0] != '\0')
        base = fs::path(home) / ".local" / "share";
    // With neither variable usable, `base` is empty and the result is relative to the working
    // directory.
    return (base / "herocity" / "store.sqlite").string();
}

bool KeyValueStore::Open(const std::string& filePath) {
    // Must come before `path` changes: closing commits the previous store's changes, and its log
    // lines name the previous file.
    Close();
    if (filePath.empty()) {
        Log::Error("Key-value store: cannot open an empty path.");
        return false;
    }
    path = filePath;
    fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    // A bare file name has no parent, and creating an empty path would report an error.
    // Directories that already exist are not an error.
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) {
        Log::Error("Key-value store '" + path + "' cannot be opened: cannot create directory '" + parent.string() +
                   "': " + ec.message() + "; nothing will be saved.");
        return false;
    }

    std::string problem;
    // Three answers, three ways on: Ready returns true, Unavailable returns false without touching
    // the file, and only NotAStore goes on to the move below.
    Connection found = Connect(problem);
    if (found == Connection::Ready && readOnly)
        Log::Error("Key-value store '" + path +
                   "' is read-only; the file is left as it is and nothing will be saved.");
    if (found == Connection::Ready) return true;
    if (found == Connection::Unavailable) {
        Log::Error("Key-value store '" + path + "' cannot be opened (" + problem +
                   "); the file is left as it is and nothing will be saved.");
        return false;
    }
    std::string target = NextFreeDamagedPath(path);
    std::string moveProblem;
    if (!MoveAside(target, moveProblem)) {
        Log::Error("Key-value store '" + path + "' is damaged (" + problem + ") and cannot be moved to '" + target +
                   "': " + moveProblem + "; nothing will be saved.");
        return false;
    }
    // Kept apart from `problem`, so the log can give both the original damage and the reason the
    // second attempt failed.
    std::string freshProblem;
    if (Connect(freshProblem) != Connection::Ready) {
        Log::Error("Key-value store '" + path + "' was damaged (" + problem + ") and moved to '" + target +
                   "', but a fresh store cannot be created: " + freshProblem + "; nothing will be saved.");
        return false;
    }
    Log::Error("Key-value store '" + path + "' was damaged (" + problem + "); moved it to '" + target +
               "' and started an empty store.");
    return true;
}

// Works on a local handle and assigns `db` only at the very end, so a failed attempt leaves the
// store closed. Every failing exit after the open closes the handle. The integrity and schema
// checks come before the journal mode is set and the table created, so those changes are made only
// to an accepted file.
KeyValueStore::Connection KeyValueStore::Connect(std::string& problem) {
    std::error_code ec;
    // Not a store and holding no save: SQLite itself only says it cannot open it.
    if (fs::is_directory(path, ec)) {
        problem = "a directory stands at the path";
        return Connection::NotAStore;
    }
    sqlite3* handle = nullptr;
    // A missing file is created as an empty database, which the schema check below then sees as
    // fresh.
    int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Captures `rc` by reference, which is why each step assigns its result to `rc` before calling
    // this. SQLite may hand out a handle even when opening fails, so the message is read from it
    // first and the handle closed afterwards.
    auto fail = [&](const std::string& what) {
        problem = what + ": " + (handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
        sqlite3_close_v2(handle);
        return SaysNotAStore(rc) ? Connection::NotAStore : Connection::Unavailable;
    };
    if (rc != SQLITE_OK) return fail("open");
    // From here on a code can carry detail above its low byte, so comparisons with a primary code
    // must mask it: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
    sqlite3_extended_result_codes(handle, 1);
    // Closing after a failed check must not checkpoint a stray log into the file: a damaged file is
    // kept exactly as it was found.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(handle, OpenWaitMs);

    std::vector<std::vector<std::string>> rows;
    if ((rc = RunQuery(handle, "PRAGMA quick_check", rows)) != SQLITE_OK) return fail("integrity check");
    // Damage found by the check arrives as rows of text while the query itself succeeds, so the
    // result code alone is not enough.
    if (rows.empty() || rows[0].empty() || rows[0][0] != "ok") {
        problem = "integrity check: " + (rows.empty() || rows[0].empty() ? std::string("no answer") : rows[0][0]);
        sqlite3_close_v2(handle);
        return Connection::NotAStore;
    }
    rows.clear();
    // In LIKE an underscore matches any character; the escape makes it literal, so only SQLite's
    // own "sqlite_" names are skipped and a table called "sqliteXdata" still counts as foreign.
    rc = RunQuery(handle, "SELECT type, name, sql FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", rows);
    if (rc != SQLITE_OK) return fail("reading the schema");
    bool fresh = rows.empty();
    bool ours = rows.size() == 1 && rows[0][0] == "table" && rows[0][1] == "entries" && rows[0][2] == CreateTableSql;
    if (!fresh && !ours) {
        problem = "unexpected schema";
        sqlite3_close_v2(handle);
        return Connection::NotAStore;
    }
    rows.clear();
    if ((rc = RunQuery(handle, "PRAGMA journal_mode=WAL", rows)) != SQLITE_OK) return fail("setting the journal mode");
    if (rows.empty() || rows[0].empty() || rows[0][0] != "wal") {
        problem = "setting the journal mode: the log cannot be used";
        sqlite3_close_v2(handle);
        return Connection::Unavailable;
    }
    // These settings belong to the connection, not the file, so they are applied at each open. In
    // log mode, NORMAL syncs at checkpoints rather than at each commit: a power cut may lose the
    // latest commits but does not corrupt the database.
    const std::string limits = "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=" + std::to_string(CheckpointPages) +
                               "; PRAGMA journal_size_limit=" + std::to_string(LogSizeLimit);
    if ((rc = sqlite3_exec(handle, limits.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) return fail("setting the log's limits");
    if (fresh && (rc = RunQuery(handle, CreateTableSql, rows)) != SQLITE_OK) return fail("creating the table");
    // The file is accepted now, so closing may again fold the log into it.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(handle, ReadWaitMs);
    // SQLite falls back to reading a file it may not write. The save is still worth reading; the changes
    // stay in memory.
    readOnly = sqlite3_db_readonly(handle, "main") == 1;
    db = handle;
    return Connection::Ready;
}

bool KeyValueStore::MoveAside(const std::string& target, std::string& problem) const {
    std::error_code ec;
    // The main file goes first: if this fails, nothing has been moved. Connect has already closed
    // its handle by now. A directory at the path is renamed the same way.
    fs::rename(path, target, ec);
    if (ec) {
        problem = ec.message();
        return false;
    }
    // A log belongs to the damaged file: the two stay together for whoever looks at them later.
    for (const char* side : {"-wal", "-journal"})
        if (fs::exists(path + side, ec)) fs::rename(path + side, target + side, ec);
    // The shared-memory file is only an index of the log, which SQLite rebuilds when needed, so it
    // is not worth keeping.
    fs::remove(path + "-shm", ec);
    return true;
}

void KeyValueStore::Close() {
    if (!db) return;
    CommitWithin(CloseWaitMs);
    // `pendingWrites` is still above zero only if the commit did not succeed. A read-only store is
    // left out because Open has already said that nothing will be saved.
    if (pendingWrites > 0 && !readOnly)
        Log::Error("Key-value store '" + path + "': " + std::to_string(pendingWrites) +
                   " changes could not be saved before closing and are lost.");
    // sqlite3_close_v2 keeps a connection alive until its last statement is finalized, so the
    // statements must go first.
    FinalizeStatements();
    if (sqlite3_close_v2(db) != SQLITE_OK) Fail("Close", nullptr);
    db = nullptr;
    // Changes left over here must not reach the next file: Open calls Close and then reuses this
    // same object.
    pending.clear();
    pendingDeleteAll = false;
    pendingWrites = 0;
    commitFailing = false;
    readOnly = false;
}

void KeyValueStore::FinalizeStatements() {
    for (auto& statement : statements) {
        // Finalizing a null pointer does nothing, so slots never used are fine. Setting them to
        // null makes Prepared compile again for the next connection.
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

// sqlite3_errmsg describes the latest call on the connection, so call this right after the
// failure, before any other SQLite call. A null `key` means an operation on the whole store.
void KeyValueStore::Fail(const char* operation, const std::string* key) const {
    std::string what = key ? std::string(operation) + "(\"" + *key + "\")" : std::string(operation);
    Log::Error("Key-value store '" + path + "': " + what + " failed: " + (db ? sqlite3_errmsg(db) : "not open"));
}

bool KeyValueStore::RequireOpen(const char* operation, const std::string* key) const {
    if (db) return true;
    std::string what = key ? std::string(operation) + "(\"" + *key + "\")" : std::string(operation);
    Log::Error("Key-value store: " + what + " ignored, the store is not open.");
    return false;
}

sqlite3_stmt* KeyValueStore::Prepared(Query query, int& rc) {
    // A reference into the cache, so the compiled statement lands directly in its slot. A failed
    // compile leaves the slot null, and the next call tries again.
    sqlite3_stmt*& statement = statements[static_cast<int>(query)];
    rc = SQLITE_OK;
    if (!statement) {
        rc = sqlite3_prepare_v3(db, QuerySql[static_cast<int>(query)], -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (rc != SQLITE_OK) statement = nullptr;
    }
    return statement;
}

// For statements without parameters or result rows: Begin, DeleteAll and Commit.
int KeyValueStore::Step(Query query) {
    int rc = SQLITE_OK;
    sqlite3_stmt* statement = Prepared(query, rc);
    if (!statement) return rc;
    StatementUse use(statement);
    rc = sqlite3_step(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int KeyValueStore::Apply(const std::string& key, const Change& change) {
    const bool erase = std::holds_alternative<Deleted>(change);
    int rc = SQLITE_OK;
    sqlite3_stmt* statement = Prepared(erase ? Query::Delete : Query::Put, rc);
    if (!statement) return rc;
    StatementUse use(statement);
    rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK && !erase) {
        if (auto i = std::get_if<int>(&change)) {
            // The type number is written to disk and compared on every read, so changing
            // ValueType's values would make existing entries look like another type.
            rc = sqlite3_bind_int(statement, 2, static_cast<int>(ValueType::Int));
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 3, *i);
        } else if (auto f = std::get_if<float>(&change)) {
            rc = sqlite3_bind_int(statement, 2, static_cast<int>(ValueType::Float));
            // SQLite stores NaN as NULL; that NULL reads back as NaN below.
            if (rc == SQLITE_OK) rc = sqlite3_bind_double(statement, 3, static_cast<double>(*f));
        } else if (auto s = std::get_if<std::string>(&change)) {
            rc = sqlite3_bind_int(statement, 2, static_cast<int>(ValueType::String));
            if (rc == SQLITE_OK) rc = BindText(statement, 3, *s);
        }
    }
    // A failed bind skips the step and its code is returned unchanged. Deleting a key that has no
    // row also ends in SQLITE_DONE and counts as success.
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int KeyValueStore::WritePending(int waitMilliseconds, std::string& problem) {
    sqlite3_busy_timeout(db, waitMilliseconds);
    // BEGIN IMMEDIATE asks for the write lock at once, so another writer is noticed here, before
    // any change is applied.
    int rc = Step(Query::Begin);
    // Must run before the loop: `pending` holds only changes made after the DeleteAll. For
    // SetInt("a", 1), DeleteAll, SetInt("b", 2), the table is emptied and then "b" written; the
    // other order would wipe "b".
    if (rc == SQLITE_OK && pendingDeleteAll) rc = Step(Query::DeleteAll);
    for (auto it = pending.begin(); rc == SQLITE_OK && it != pending.end(); ++it) rc = Apply(it->first, it->second);
    if (rc == SQLITE_OK) rc = Step(Query::Commit);
    if (rc != SQLITE_OK) {
        // Copied before the rollback, which would replace the connection's message.
        problem = sqlite3_errmsg(db);
        // Nothing of a failed attempt stays behind: the pending changes are written whole next time.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_busy_timeout(db, ReadWaitMs);
    return rc;
}

void KeyValueStore::CommitWithin(int waitMilliseconds) {
    // Tests the counter rather than the map, because a lone DeleteAll leaves the map empty and
    // still has to be written.
    if (!db || pendingWrites == 0 || readOnly) return;
    std::string problem;
    const int rc = WritePending(waitMilliseconds, problem);
    if (rc == SQLITE_OK) {
        pending.clear();
        pendingDeleteAll = false;
        pendingWrites = 0;
        if (commitFailing) Log::Info("Key-value store '" + path + "': saving again; every kept change is written.");
        commitFailing = false;
        return;
    }
    if (!commitFailing)
        Log::Error("Key-value store '" + path + "': commit failed (" + problem +
                   "); keeping the changes in memory and trying again every frame.");
    commitFailing = true;
    // A full disk may be full of our own log: once it is copied into the file it can be cut to nothing.
    if ((rc & 0xff) == SQLITE_FULL) {
        // No waiting, since this may run inside a frame. The checkpoint's result is not needed:
        // the changes are still pending, and the next commit shows whether there is room.
        sqlite3_busy_timeout(db, 0);
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(db, ReadWaitMs);
    }
}

void KeyValueStore::Commit() { CommitWithin(0); }

void KeyValueStore::Record(const char* operation, const std::string& key, Change change) {
    if (!RequireOpen(operation, &key)) return;
    // The last change to a key wins, while the counter counts calls: setting "a" twice leaves one
    // entry and a count of 2.
    pending.insert_or_assign(key, std::move(change));
    ++pendingWrites;
}

// Three answers: a pointer means a pending value, null with `erased` set means the key is gone,
// and null without it means the file decides. After DeleteAll and SetInt("a", 1), "a" gives a
// pointer and "b" is erased. The pointer leads into `pending`, so use it before the next write or
// commit.
const KeyValueStore::Change* KeyValueStore::PendingChange(const std::string& key, bool& erased) const {
    auto it = pending.find(key);
    if (it == pending.end()) {
        erased = pendingDeleteAll;
        return nullptr;
    }
    erased = std::holds_alternative<Deleted>(it->second);
    return erased ? nullptr : &it->second;
}

// Looks only at the file, so callers must ask PendingChange first. A missing key and another type
// both return false silently; only SQLite errors are logged.
bool KeyValueStore::Lookup(const char* operation, const std::string& key, ValueType type, const Reader& read) {
    if (!RequireOpen(operation, &key)) return false;
    int rc = SQLITE_OK;
    sqlite3_stmt* find = Prepared(Query::Find, rc);
    if (!find) {
        Fail(operation, &key);
        return false;
    }
    StatementUse use(find);
    rc = BindText(find, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(find);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        Fail(operation, &key);
        return false;
    }
    // Checked before reading, because SQLite's column functions convert between types instead of
    // refusing.
    if (sqlite3_column_int(find, 0) != static_cast<int>(type)) return false;
    // Runs while the statement still stands on its row; text pointers from SQLite end with the
    // reset, so `read` must copy what it keeps.
    read(find);
    return true;
}

bool KeyValueStore::HasKey(const std::string& key) {
    if (!RequireOpen("HasKey", &key)) return false;
    bool erased = false;
    if (PendingChange(key, erased)) return true;
    if (erased) return false;
    int rc = SQLITE_OK;
    sqlite3_stmt* has = Prepared(Query::Has, rc);
    if (!has) {
        Fail("HasKey", &key);
        return false;
    }
    StatementUse use(has);
    rc = BindText(has, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(has);
    // SQLITE_DONE is the ordinary answer for a missing key, not a failure.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("HasKey", &key);
    return rc == SQLITE_ROW;
}

// Recorded as an entry rather than removed from the map, since it has to hide the row still in the
// file until the commit.
void KeyValueStore::DeleteKey(const std::string& key) { Record("DeleteKey", key, Deleted{}); }

void KeyValueStore::DeleteAll() {
    if (!RequireOpen("DeleteAll", nullptr)) return;
    // Everything recorded earlier is superseded; changes made from now on apply on top of the
    // emptied table.
    pending.clear();
    pendingDeleteAll = true;
    ++pendingWrites;
}

void KeyValueStore::SetInt(const std::string& key, int value) { Record("SetInt", key, value); }
void KeyValueStore::SetFloat(const std::string& key, float value) { Record("SetFloat", key, value); }
void KeyValueStore::SetString(const std::string& key, const std::string& value) { Record("SetString", key, value); }

int KeyValueStore::GetInt(const std::string& key, int defaultValue) {
    if (!RequireOpen("GetInt", &key)) return defaultValue;
    bool erased = false;
    if (const Change* change = PendingChange(key, erased)) {
        // A pending value of another type gives the default without asking the file, whose row it
        // will replace: after SetFloat("a", 2.5f), GetInt("a", 7) returns 7.
        const int* value = std::get_if<int>(change);
        return value ? *value : defaultValue;
    }
    int result = defaultValue;
    // The callback runs only for a row of the right type, so otherwise `result` keeps the default.
    if (!erased) Lookup("GetInt", key, ValueType::Int, [&](sqlite3_stmt* s) { result = sqlite3_column_int(s, 1); });
    return result;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    if (!RequireOpen("GetFloat", &key)) return defaultValue;
    bool erased = false;
    if (const Change* change = PendingChange(key, erased)) {
        const float* value = std::get_if<float>(change);
        return value ? *value : defaultValue;
    }
    float result = defaultValue;
    if (!erased)
        Lookup("GetFloat", key, ValueType::Float, [&](sqlite3_stmt* s) {
            // Tested first because reading NULL as a double gives 0.0.
            result = sqlite3_column_type(s, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                              : static_cast<float>(sqlite3_column_double(s, 1));
        });
    return result;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    if (!RequireOpen("GetString", &key)) return defaultValue;
    bool erased = false;
    if (const Change* change = PendingChange(key, erased)) {
        const std::string* value = std::get_if<std::string>(change);
        return value ? *value : defaultValue;
    }
    std::string result = defaultValue;
    if (!erased)
        Lookup("GetString", key, ValueType::String, [&](sqlite3_stmt* s) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            result = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 1))) : std::string();
        });
    return result;
}

}  // namespace Engine
