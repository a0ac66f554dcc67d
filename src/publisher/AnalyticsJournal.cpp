// The analytics journal: the table "analytics_journal" beside the settings in the data folder's store.
#include "publisher/AnalyticsJournal.hpp"

#include <sqlite3.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/DataFolder.hpp"
#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "platform/RunState.hpp"
#include "publisher/VashelUtils.hpp"

namespace {

constexpr const char* kStoreFile = "prefs.sqlite3";
// Events are written on the frame: a store locked elsewhere costs a few milliseconds, then the event is dropped.
constexpr int kBusyMilliseconds = 5;
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS analytics_journal (id INTEGER PRIMARY KEY, at TEXT NOT NULL, game_time REAL NOT NULL, "
    "service TEXT NOT NULL, name TEXT NOT NULL, status TEXT NOT NULL, params TEXT NOT NULL)";
constexpr const char* kTrim = "DELETE FROM analytics_journal WHERE id <= (SELECT MAX(id) FROM analytics_journal) - ?1";
constexpr const char* kInsert =
    "INSERT INTO analytics_journal (at, game_time, service, name, status, params) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";

struct Connection {
    sqlite3* db = nullptr;
    std::filesystem::path file;
    bool failed = false;  // reported once per file; the trace still gets every event

    void Close() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        failed = false;
        file.clear();
    }
    ~Connection() { Close(); }
};

// One connection a run, closed when the run ends.
Connection& Journal() { return RunState::Current().Part<Connection>(); }

void Fail(Connection& c, const std::string& problem) {
    Log::Error("analytics journal " + c.file.string() + ": " + problem + "; events go to the trace only");
    if (c.db) sqlite3_close_v2(c.db);
    c.db = nullptr;
    c.failed = true;
}

// The connection for the current data folder, or null after a failure there.
sqlite3* Open() {
    Connection& c = Journal();
    const std::filesystem::path file = DataFolder::File(kStoreFile);
    if (c.file != file) {
        c.Close();
        c.file = file;
    }
    if (c.db || c.failed) return c.db;
    if (sqlite3_open_v2(file.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Fail(c, c.db ? sqlite3_errmsg(c.db) : "cannot be opened");
        return nullptr;
    }
    sqlite3_busy_timeout(c.db, kBusyMilliseconds);
    // The settings store keeps the file in write-ahead-log mode; an analytics event lost to a power
    // cut costs nothing, so the journal does not wait for the disk on every event.
    if (sqlite3_exec(c.db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(c.db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(c, sqlite3_errmsg(c.db));
        return nullptr;
    }
    return c.db;
}

void Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have no data at all, which SQLite would store as NULL.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Write(std::string_view service, std::string_view name, std::string_view status, const std::string& params) {
    sqlite3* db = Open();
    if (!db) return;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, kInsert, -1, &statement, nullptr) != SQLITE_OK) return Fail(Journal(), sqlite3_errmsg(db));
    Bind(statement, 1, VashelUtils::DateTimeText(VashelUtils::Now()));
    sqlite3_bind_double(statement, 2, Time::time());
    Bind(statement, 3, service);
    Bind(statement, 4, name);
    Bind(statement, 5, status);
    Bind(statement, 6, params);
    int rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return Fail(Journal(), sqlite3_errmsg(db));
    if (sqlite3_prepare_v2(db, kTrim, -1, &statement, nullptr) != SQLITE_OK) return Fail(Journal(), sqlite3_errmsg(db));
    sqlite3_bind_int(statement, 1, AnalyticsJournal::kWindow);
    rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) Fail(Journal(), sqlite3_errmsg(db));
}

}  // namespace

void AnalyticsJournal::Record(std::string_view service, std::string_view name, const AnalyticsParams& params,
                              std::string_view status) {
    nlohmann::ordered_json paramsJson = nlohmann::ordered_json::object();
    TraceObject traceParams;
    for (const auto& [key, value] : params) {
        paramsJson[key] = value;
        traceParams[key] = value;
    }
    Write(service, name, status, paramsJson.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!status.empty()) {
        Trace::Emit("event", {{"service", service}, {"name", name}, {"status", status}});
    } else if (params.empty()) {
        Trace::Emit("event", {{"service", service}, {"name", name}});
    } else {
        Trace::Emit("event", {{"service", service}, {"name", name}, {"params", traceParams}});
    }
}

void AnalyticsJournal::Close() { Journal().Close(); }
