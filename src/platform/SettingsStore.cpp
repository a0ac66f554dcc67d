// Settings store: an in-memory map for reads, mirrored to the SQLite table "prefs" on Save.
#include "platform/SettingsStore.hpp"

#include "platform/RunState.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

#include "platform/DataFolder.hpp"
#include "platform/Log.hpp"
#include "platform/Trace.hpp"

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite keeps each value's own storage class: an integer
// stays an integer and a string of digits stays a string.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
// One row: a token that every Save replaces, and the token of the file the Save's log frames sit on. It
// ties a write-ahead log to the file it was written over.
constexpr const char* kCreateGeneration =
    "CREATE TABLE IF NOT EXISTS prefs_generation (token INTEGER NOT NULL, base INTEGER NOT NULL)";


class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Binds a key (and a value) and runs a statement that returns no rows.
bool Run(const Statement& statement, std::string_view key, const std::variant<int, std::string>* value) {
    sqlite3_stmt* stmt = statement.get();
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
        if (const int* number = std::get_if<int>(value)) {
            sqlite3_bind_int(stmt, 2, *number);
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
    }
    return sqlite3_step(stmt) == SQLITE_DONE;
}

// How long a statement waits for another connection's lock: opening comes before the first frame and
// may wait a little; a Save runs on a frame and gives up at once, to try again at the next Save.
constexpr int kOpenBusyMilliseconds = 100;
constexpr int kBusyMilliseconds = 5;

// No space, I/O errors, locks, permissions and memory say nothing about the file, which is kept; any
// other failure to open or check it (damage, a schema the database cannot use) is the file's own.
bool FileAtFault(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_PROTOCOL:
        case SQLITE_INTERRUPT: return false;
        default: return true;
    }
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
    return text;
}

// Whether every problem the integrity check found lies in an index, the table's rows being whole.
bool OnlyIndexesDamaged(const std::vector<std::string>& verdict) {
    return !verdict.empty() && std::all_of(verdict.begin(), verdict.end(), [](const std::string& line) {
        return line.find(" index ") != std::string::npos && line.find("Page ") == std::string::npos &&
               line.find("Tree ") == std::string::npos;
    });
}

// A key index that lost entries lets a write add a second row for a key; the row written last is the
// latest value. Copies that row of each key into a new table, with a new index, which replaces the old.
// (Deleting the stale rows in place would fail: their index entries are missing.)
bool RebuildIndex(sqlite3* db) {
    const bool ok = Exec(db, "BEGIN IMMEDIATE") &&
                    Exec(db, "CREATE TABLE prefs_rebuilt (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)") &&
                    Exec(db, "INSERT INTO prefs_rebuilt SELECT key, value FROM prefs NOT INDEXED WHERE rowid IN "
                             "(SELECT MAX(rowid) FROM prefs NOT INDEXED GROUP BY key)") &&
                    Exec(db, "DROP TABLE prefs") && Exec(db, "ALTER TABLE prefs_rebuilt RENAME TO prefs") &&
                    Exec(db, "COMMIT");
    if (!ok && !sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    return ok;
}

std::optional<SettingsStore::Generation> ReadGeneration(sqlite3* db) {
    Statement row(db, "SELECT token, base FROM prefs_generation LIMIT 1");
    if (!row || sqlite3_step(row.get()) != SQLITE_ROW) return std::nullopt;
    return SettingsStore::Generation{sqlite3_column_int64(row.get(), 0), sqlite3_column_int64(row.get(), 1)};
}

// The generation of the store file on its own, as if no log lay beside it: its bytes opened in memory.
std::optional<SettingsStore::Generation> GenerationWithoutLog(const fs::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes || bytes->size() < 100) return std::nullopt;
    // Two header bytes mark a file in write-ahead-log mode; in memory it must read as a plain file.
    (*bytes)[18] = (*bytes)[19] = 1;
    sqlite3* db = nullptr;
    std::optional<SettingsStore::Generation> generation;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes->size()));
        if (buffer) {
            std::memcpy(buffer, bytes->data(), bytes->size());
            // The buffer is SQLite's from here on, freed on failure too.
            if (sqlite3_deserialize(db, "main", buffer, static_cast<sqlite3_int64>(bytes->size()),
                                    static_cast<sqlite3_int64>(bytes->size()),
                                    SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK) {
                generation = ReadGeneration(db);
            }
        }
    }
    sqlite3_close_v2(db);
    return generation;
}

sqlite3_int64 NewToken() {
    std::random_device random;
    const auto token = (static_cast<sqlite3_int64>(random()) << 31) ^ static_cast<sqlite3_int64>(random());
    return token == 0 ? 1 : token;
}

// A file name as an SQLite URI path: only the characters that would start a query or a fragment, or
// an escape, need escaping.
std::string UriPath(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        if (c == '%') uri += "%25";
        else if (c == '?') uri += "%3f";
        else if (c == '#') uri += "%23";
        else uri += c;
    }
    return uri;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// SQLite's companion files travel with the database, so a stale journal never meets a new store.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// A log holds frames once it is longer than its 32-byte header.
bool LogHasFrames(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(WithSuffix(file, "-wal"), ec);
    return !ec && size > 32;
}

bool Taken(const fs::path& aside) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(aside, ec))) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (fs::exists(fs::symlink_status(WithSuffix(aside, suffix), ec))) return true;
    }
    return false;
}

// Renames the file (and its companions) to the first free "<file>.corrupt-<n>"; empty on failure.
fs::path MoveAside(const fs::path& file, std::string* problem) {
    int n = 1;
    while (Taken(WithSuffix(file, ".corrupt-" + std::to_string(n)))) ++n;
    const fs::path aside = WithSuffix(file, ".corrupt-" + std::to_string(n));
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        *problem = "cannot move it to " + aside.string() + ": " + ec.message();
        return {};
    }
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        fs::rename(companion, WithSuffix(aside, suffix), ec);
        if (ec) Log::Error("cannot move " + companion.string() + " aside: " + ec.message());
    }
    return aside;
}

}  // namespace

SettingsStore::SettingsStore(sqlite3* db, fs::path file) : db_(db), file_(std::move(file)) {}

SettingsStore::~SettingsStore() {
    Save();
    sqlite3_close_v2(db_);
}

std::unique_ptr<SettingsStore> SettingsStore::TryOpen(const fs::path& file, std::string* problem, bool* fileAtFault) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SettingsStore> store(new SettingsStore(db, file));  // closes the handle even on failure
    if (rc != SQLITE_OK) {
        *problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        *fileAtFault = FileAtFault(rc);
        return nullptr;
    }
    if (!store->Load(problem, fileAtFault)) return nullptr;
    return store;
}

bool SettingsStore::Load(std::string* problem, bool* fileAtFault) {
    auto sqliteFailed = [&] {
        *problem = sqlite3_errmsg(db_);
        *fileAtFault = FileAtFault(sqlite3_errcode(db_));
        return false;
    };
    auto fileFailed = [&](std::string what) {
        *problem = std::move(what);
        *fileAtFault = true;
        return false;
    };

    sqlite3_busy_timeout(db_, kOpenBusyMilliseconds);
    // The checks only read, so a file that fails them is moved aside exactly as it was found; nor
    // may closing after a failed check fold its write-ahead log into it or delete that log.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const bool logFound = LogHasFrames(file_);
    const std::optional<Generation> fileAlone = logFound ? GenerationWithoutLog(file_) : std::nullopt;
    if (logFound && !SetAsideForeignLog(fileAlone, problem)) {
        *fileAtFault = false;
        return false;
    }
    {
        // The full check, which also compares each index with its table, is cheap at this size.
        std::vector<std::string> verdict;
        {
            Statement check(db_, "PRAGMA integrity_check");
            if (!check) return sqliteFailed();
            int rc;
            while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
                std::string line = check.Text(0);
                std::replace(line.begin(), line.end(), '\n', ' ');  // one log line
                verdict.push_back(std::move(line));
            }
            if (rc != SQLITE_DONE) return sqliteFailed();
        }
        if (verdict != std::vector<std::string>{"ok"}) {
            if (!OnlyIndexesDamaged(verdict) || !RebuildIndex(db_)) return fileFailed("damaged: " + JoinLines(verdict));
            Log::Error("settings store " + file_.string() + ": the key index was damaged (" + JoinLines(verdict) +
                       "); rebuilt it from the rows, keeping the latest value of each key");
        }
    }

    bool hasTable = false;
    {
        // Other tables may share the file; only the shape of "prefs" matters here.
        Statement columns(db_, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
        if (!columns) return sqliteFailed();
        // Each column as its name, with " primary key" when it is the key.
        std::vector<std::string> found;
        int rc;
        while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
            found.push_back(columns.Text(0) + (sqlite3_column_int(columns.get(), 1) != 0 ? " primary key" : ""));
        }
        if (rc != SQLITE_DONE) return sqliteFailed();
        hasTable = !found.empty();
        if (hasTable && found != std::vector<std::string>{"key primary key", "value"}) {
            std::string list;
            for (const std::string& column : found) list += (list.empty() ? "" : ", ") + column;
            return fileFailed("table prefs has columns (" + list + ") instead of (key primary key, value)");
        }
    }

    // Read before anything is written, so that a file that fails here is moved aside as it was found.
    if (hasTable && !ReadRows(false)) return sqliteFailed();

    // Write-ahead log with full sync: a finished Save survives a crash or power loss, and an
    // interrupted one leaves the store as the Save before it left it.
    if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=FULL") || !Exec(db_, kCreateTable) ||
        !Exec(db_, kCreateGeneration)) {
        return sqliteFailed();
    }
    const std::optional<Generation> current = ReadGeneration(db_);
    baseToken_ = current ? current->token : 0;
    // A log of this store's own last Save, cut short before it was folded in, is folded in now; while
    // it cannot be, later Saves add to a log that still sits on the file as it is alone.
    if (logFound && !FoldLog() && fileAlone) baseToken_ = fileAlone->token;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    return true;
}

bool SettingsStore::SetAsideForeignLog(const std::optional<Generation>& fileAlone, std::string* problem) {
    // A file without a generation (none yet, or an older build's) cannot tell a foreign log from its own.
    if (!fileAlone) return true;
    const std::optional<Generation> withLog = ReadGeneration(db_);
    // Sitting on this file, or already folded into it (a fold cut short): this store's own log.
    if (withLog && (withLog->base == fileAlone->token || withLog->token == fileAlone->token)) return true;

    sqlite3_close_v2(db_);  // without folding the log in (set by the caller)
    db_ = nullptr;
    const fs::path log = WithSuffix(file_, "-wal");
    int n = 1;
    while (fs::exists(fs::symlink_status(WithSuffix(file_, ".foreign-wal-" + std::to_string(n))))) ++n;
    const fs::path aside = WithSuffix(file_, ".foreign-wal-" + std::to_string(n));
    std::error_code ec;
    fs::rename(log, aside, ec);
    if (ec) {
        *problem = "its write-ahead log belongs to another copy of the store and cannot be moved to " + aside.string() +
                   ": " + ec.message();
        return false;
    }
    // The shared-memory index only describes the log; it holds nothing of its own.
    fs::remove(WithSuffix(file_, "-shm"), ec);
    Log::Error("settings store " + file_.string() + ": its write-ahead log was written over another copy of the store; "
               "moved the log to " + aside.string() + " and read the store without it");
    const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        *problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_busy_timeout(db_, kOpenBusyMilliseconds);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return true;
}

bool SettingsStore::FoldLog() {
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

bool SettingsStore::ReadRows(bool onlyUnknown) {
    // In the order the rows were written, so that a later row of a key wins (a table without row ids
    // cannot hold two rows of a key).
    const bool rowids = static_cast<bool>(Statement(db_, "SELECT rowid FROM prefs LIMIT 0"));
    Statement rows(db_, rowids ? "SELECT key, value FROM prefs ORDER BY rowid" : "SELECT key, value FROM prefs");
    if (!rows) return false;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = rows.Text(0);
        if (onlyUnknown && (clearedAll_ || values_.count(key) || changedKeys_.count(key))) continue;
        const int type = sqlite3_column_type(rows.get(), 1);
        const sqlite3_int64 number = type == SQLITE_INTEGER ? sqlite3_column_int64(rows.get(), 1) : 0;
        if (type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) {
            values_.insert_or_assign(std::move(key), static_cast<int>(number));
        } else if (type == SQLITE_TEXT) {
            values_.insert_or_assign(std::move(key), rows.Text(1));
        } else {
            // Left in the file untouched; the key reads as absent until it is written again.
            Log::Error("settings store " + file_.string() + ": key \"" + key +
                       "\" holds neither a 32-bit integer nor a string; ignored");
        }
    }
    return rc == SQLITE_DONE;
}

void SettingsStore::ReadWhatCanBeRead() {
    readAll_ = false;
    // Read-only first; then as an unchanging file, which needs neither the folder nor a lock (a write
    // under way elsewhere may then cut the reading short).
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        const std::string uri = UriPath(file_) + mode;
        if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db_, kOpenBusyMilliseconds);
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            const bool whole = ReadRows(false);
            sqlite3_close_v2(db_);
            db_ = nullptr;
            if (whole) return;
        } else {
            sqlite3_close_v2(db_);
            db_ = nullptr;
        }
    }
}

bool SettingsStore::Reconnect(std::string* problem) {
    const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db_, kBusyMilliseconds);
        if (Exec(db_, "PRAGMA journal_mode=WAL") && Exec(db_, "PRAGMA synchronous=FULL") && Exec(db_, kCreateTable) &&
            Exec(db_, kCreateGeneration) && (readAll_ || ReadRows(true))) {
            readAll_ = true;
            const std::optional<Generation> current = ReadGeneration(db_);
            baseToken_ = current ? current->token : 0;
            return true;
        }
    }
    *problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    std::string problem;
    bool fileAtFault = false;
    // A pipe or a device in its place would block or mislead the database; it is moved aside like damage.
    if (fs::exists(fs::symlink_status(file, ec)) && !fs::is_regular_file(fs::status(file, ec))) {
        problem = "not a regular file";
        fileAtFault = true;
    } else if (auto store = TryOpen(file, &problem, &fileAtFault)) {
        return store;
    }

    if (fileAtFault && fs::exists(fs::symlink_status(file, ec))) {
        // The rows the damaged file still gives go on in the new store; the file is kept aside as it is.
        std::unique_ptr<SettingsStore> salvage(new SettingsStore(nullptr, file));
        if (fs::is_regular_file(fs::symlink_status(file, ec))) salvage->ReadWhatCanBeRead();
        const std::string salvaged = salvage->values_.empty()
                                         ? "started empty"
                                         : "started from the " + std::to_string(salvage->values_.size()) + " values it still gave";
        std::string moveProblem;
        const fs::path aside = MoveAside(file, &moveProblem);
        std::unique_ptr<SettingsStore> store;
        if (aside.empty()) {
            // Writing on would change a damaged file nobody has a copy of.
            Log::Error("settings store " + file.string() + " is unusable (" + problem + "; " + moveProblem + "); " +
                       salvaged + ", kept in memory only for this run");
            store = OpenInMemory();
        } else {
            Log::Error("settings store " + file.string() + " is unusable (" + problem + "); moved it to " +
                       aside.string() + " and " + salvaged);
            store = TryOpen(file, &problem, &fileAtFault);
        }
        if (store) {
            for (auto& [key, value] : salvage->values_) store->Set(key, std::move(value));
            store->Save();
            return store;
        }
    }
    // The file stays as it is: the run goes on from what could be read, and each Save tries it again.
    std::unique_ptr<SettingsStore> store(new SettingsStore(nullptr, file));
    store->ReadWhatCanBeRead();
    Log::Error("cannot open the settings store " + file.string() + " for writing (" + problem + "); read " +
               std::to_string(store->values_.size()) + " values from it; changes stay in memory until a save succeeds");
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    std::string problem;
    bool fileAtFault = false;
    if (auto store = TryOpen(":memory:", &problem, &fileAtFault)) return store;
    // Only a machine out of memory gets here: keep a map without a database behind it.
    Log::Error("cannot create an in-memory settings store: " + problem);
    return std::unique_ptr<SettingsStore>(new SettingsStore(nullptr, ":memory:"));
}

SettingsStore& SettingsStore::Current() {
    RunState& run = RunState::Current();
    return run.settings ? *run.settings : run.fallbackSettings();
}

void SettingsStore::SetCurrent(SettingsStore* store) { RunState::Current().settings = store; }

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* number = std::get_if<int>(&it->second);
    return number ? *number : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    changedKeys_.emplace(key);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
    Trace::Emit("prefs", {{"key", key}, {"value", value}});
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
    Trace::Emit("prefs", {{"key", key}, {"value", value}});
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    changedKeys_.emplace(key);
    Trace::Emit("prefs", {{"key", key}, {"deleted", true}});
}

void SettingsStore::DeleteAll() {
    values_.clear();
    changedKeys_.clear();
    clearedAll_ = true;
    Trace::Emit("prefs", {{"all", true}, {"deleted", true}});
}

bool SettingsStore::WriteChanges(std::string* problem) {
    if (!db_ && !Reconnect(problem)) return false;
    auto failed = [&] {
        *problem = sqlite3_errmsg(db_);
        return false;
    };
    if (!Exec(db_, "BEGIN IMMEDIATE")) return failed();
    if (clearedAll_ && !Exec(db_, "DELETE FROM prefs")) return failed();
    Statement write(db_, "REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    Statement generation(db_, "INSERT INTO prefs_generation (token, base) VALUES (?1, ?2)");
    if (!write || !remove || !generation) return failed();
    for (const std::string& key : changedKeys_) {
        const auto it = values_.find(key);
        const bool ok = it != values_.end() ? Run(write, key, &it->second) : Run(remove, key, nullptr);
        if (!ok) return failed();
    }
    const sqlite3_int64 token = NewToken();
    sqlite3_bind_int64(generation.get(), 1, token);
    sqlite3_bind_int64(generation.get(), 2, baseToken_);
    if (!Exec(db_, "DELETE FROM prefs_generation") || sqlite3_step(generation.get()) != SQLITE_DONE) return failed();
    if (!Exec(db_, "COMMIT")) return failed();
    // Folded in at once, the file is whole on its own: a log found beside it at a start is either this
    // Save cut short by a crash or another store's.
    if (FoldLog()) baseToken_ = token;
    return true;
}

bool SettingsStore::Save() {
    if (!clearedAll_ && changedKeys_.empty()) return true;
    std::string problem;
    if (WriteChanges(&problem)) {
        changedKeys_.clear();
        clearedAll_ = false;
        DataFolder::Changed();
        return true;
    }
    if (db_ && !sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    retryAt_ = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    Log::Error("cannot save the settings store " + file_.string() + ": " + problem +
               "; the changes stay in memory and the next save tries again");
    return false;
}

void SettingsStore::SaveFrameChanges() {
    if (!clearedAll_ && changedKeys_.empty()) return;
    if (std::chrono::steady_clock::now() < retryAt_) return;
    Save();
}
