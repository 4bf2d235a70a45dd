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
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// Runs one statement to the end, collecting every row as text.
int RunQuery(sqlite3* handle, const char* sql, std::vector<std::vector<std::string>>& rows) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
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
    return (base / "herocity" / "store.sqlite").string();
}

bool KeyValueStore::Open(const std::string& filePath) {
    Close();
    if (filePath.empty()) {
        Log::Error("Key-value store: cannot open an empty path.");
        return false;
    }
    path = filePath;
    fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) {
        Log::Error("Key-value store '" + path + "': cannot create directory '" + parent.string() + "': " + ec.message());
        return false;
    }

    std::string problem;
    bool busy = false;
    if (Connect(problem, busy)) return true;
    if (busy) {
        Log::Error("Key-value store '" + path + "' cannot be opened, it is locked: " + problem);
        return false;
    }
    std::string target = NextFreeDamagedPath(path);
    std::string moveProblem;
    if (!MoveAside(target, moveProblem)) {
        Log::Error("Key-value store '" + path + "' is damaged (" + problem + ") and cannot be moved to '" + target +
                   "': " + moveProblem);
        return false;
    }
    std::string freshProblem;
    if (!Connect(freshProblem, busy)) {
        Log::Error("Key-value store '" + path + "' was damaged (" + problem + ") and moved to '" + target +
                   "', but a fresh store cannot be created: " + freshProblem);
        return false;
    }
    Log::Error("Key-value store '" + path + "' was damaged (" + problem + "); moved it to '" + target +
               "' and started an empty store.");
    return true;
}

bool KeyValueStore::Connect(std::string& problem, bool& busy) {
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](const std::string& what) {
        problem = what + ": " + (handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
        busy = IsBusy(rc);
        sqlite3_close_v2(handle);
        return false;
    };
    if (rc != SQLITE_OK) return fail("open");
    sqlite3_extended_result_codes(handle, 1);
    // Closing after a failed check must not checkpoint a stray log into the file: a damaged file is
    // kept exactly as it was found.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(handle, 2000);

    std::vector<std::vector<std::string>> rows;
    if ((rc = RunQuery(handle, "PRAGMA quick_check", rows)) != SQLITE_OK) return fail("integrity check");
    if (rows.empty() || rows[0].empty() || rows[0][0] != "ok") {
        problem = "integrity check: " + (rows.empty() || rows[0].empty() ? std::string("no answer") : rows[0][0]);
        sqlite3_close_v2(handle);
        return false;
    }
    rows.clear();
    rc = RunQuery(handle, "SELECT type, name, sql FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", rows);
    if (rc != SQLITE_OK) return fail("reading the schema");
    bool fresh = rows.empty();
    bool ours = rows.size() == 1 && rows[0][0] == "table" && rows[0][1] == "entries" && rows[0][2] == CreateTableSql;
    if (!fresh && !ours) {
        problem = "unexpected schema";
        sqlite3_close_v2(handle);
        return false;
    }
    rows.clear();
    if ((rc = RunQuery(handle, "PRAGMA journal_mode=WAL", rows)) != SQLITE_OK) return fail("setting the journal mode");
    if ((rc = RunQuery(handle, "PRAGMA synchronous=NORMAL", rows)) != SQLITE_OK) return fail("setting synchronous");
    if (fresh && (rc = RunQuery(handle, CreateTableSql, rows)) != SQLITE_OK) return fail("creating the table");
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    db = handle;
    return true;
}

bool KeyValueStore::MoveAside(const std::string& target, std::string& problem) const {
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        problem = ec.message();
        return false;
    }
    // A log belongs to the damaged file: the two stay together for whoever looks at them later.
    for (const char* side : {"-wal", "-journal"})
        if (fs::exists(path + side, ec)) fs::rename(path + side, target + side, ec);
    fs::remove(path + "-shm", ec);
    return true;
}

void KeyValueStore::Close() {
    if (!db) return;
    Commit();
    FinalizeStatements();
    if (sqlite3_close_v2(db) != SQLITE_OK) Fail("Close", nullptr);
    db = nullptr;
    inTransaction = false;
    pendingWrites = 0;
}

void KeyValueStore::FinalizeStatements() {
    for (auto& statement : statements) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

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

sqlite3_stmt* KeyValueStore::Prepared(Query query, const char* operation, const std::string* key) {
    sqlite3_stmt*& statement = statements[static_cast<int>(query)];
    if (!statement &&
        sqlite3_prepare_v3(db, QuerySql[static_cast<int>(query)], -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
            SQLITE_OK) {
        Fail(operation, key);
        statement = nullptr;
    }
    return statement;
}

void KeyValueStore::SyncTransactionState() {
    // SQLite rolls the whole transaction back on some errors (a full disk, for one).
    inTransaction = !sqlite3_get_autocommit(db);
    if (!inTransaction) pendingWrites = 0;
}

bool KeyValueStore::BeginTransaction(const char* operation, const std::string* key) {
    if (inTransaction) return true;
    sqlite3_stmt* begin = Prepared(Query::Begin, operation, key);
    if (!begin) return false;
    StatementUse use(begin);
    if (sqlite3_step(begin) != SQLITE_DONE) {
        Fail(operation, key);
        return false;
    }
    inTransaction = true;
    return true;
}

void KeyValueStore::Write(const char* operation, const std::string* key, Query query, const Binder& bind) {
    if (!RequireOpen(operation, key) || !BeginTransaction(operation, key)) return;
    sqlite3_stmt* statement = Prepared(query, operation, key);
    if (!statement) return;
    StatementUse use(statement);
    int rc = bind(statement);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        Fail(operation, key);
        SyncTransactionState();
        return;
    }
    ++pendingWrites;
}

void KeyValueStore::Commit() {
    if (!db || !inTransaction) return;
    sqlite3_stmt* commit = Prepared(Query::Commit, "Commit", nullptr);
    if (!commit) return;
    StatementUse use(commit);
    if (sqlite3_step(commit) != SQLITE_DONE) {
        // A commit that could not finish (a busy reader, say) stays open and is retried next frame.
        Fail("Commit", nullptr);
        SyncTransactionState();
        return;
    }
    inTransaction = false;
    pendingWrites = 0;
}

bool KeyValueStore::Lookup(const char* operation, const std::string& key, ValueType type, const Reader& read) {
    if (!RequireOpen(operation, &key)) return false;
    sqlite3_stmt* find = Prepared(Query::Find, operation, &key);
    if (!find) return false;
    StatementUse use(find);
    int rc = BindText(find, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(find);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        Fail(operation, &key);
        return false;
    }
    if (sqlite3_column_int(find, 0) != static_cast<int>(type)) return false;
    read(find);
    return true;
}

bool KeyValueStore::HasKey(const std::string& key) {
    if (!RequireOpen("HasKey", &key)) return false;
    sqlite3_stmt* has = Prepared(Query::Has, "HasKey", &key);
    if (!has) return false;
    StatementUse use(has);
    int rc = BindText(has, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(has);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("HasKey", &key);
    return rc == SQLITE_ROW;
}

void KeyValueStore::DeleteKey(const std::string& key) {
    Write("DeleteKey", &key, Query::Delete, [&](sqlite3_stmt* s) { return BindText(s, 1, key); });
}

void KeyValueStore::DeleteAll() {
    Write("DeleteAll", nullptr, Query::DeleteAll, [](sqlite3_stmt*) { return SQLITE_OK; });
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Write("SetInt", &key, Query::Put, [&](sqlite3_stmt* s) {
        int rc = BindText(s, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 2, static_cast<int>(ValueType::Int));
        return rc == SQLITE_OK ? sqlite3_bind_int(s, 3, value) : rc;
    });
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    Write("SetFloat", &key, Query::Put, [&](sqlite3_stmt* s) {
        int rc = BindText(s, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 2, static_cast<int>(ValueType::Float));
        // SQLite stores NaN as NULL; that NULL reads back as NaN below.
        return rc == SQLITE_OK ? sqlite3_bind_double(s, 3, static_cast<double>(value)) : rc;
    });
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Write("SetString", &key, Query::Put, [&](sqlite3_stmt* s) {
        int rc = BindText(s, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 2, static_cast<int>(ValueType::String));
        return rc == SQLITE_OK ? BindText(s, 3, value) : rc;
    });
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) {
    int result = defaultValue;
    Lookup("GetInt", key, ValueType::Int, [&](sqlite3_stmt* s) { result = sqlite3_column_int(s, 1); });
    return result;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    float result = defaultValue;
    Lookup("GetFloat", key, ValueType::Float, [&](sqlite3_stmt* s) {
        result = sqlite3_column_type(s, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                          : static_cast<float>(sqlite3_column_double(s, 1));
    });
    return result;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    std::string result = defaultValue;
    Lookup("GetString", key, ValueType::String, [&](sqlite3_stmt* s) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        result = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 1))) : std::string();
    });
    return result;
}

}  // namespace Engine
