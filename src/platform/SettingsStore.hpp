// The engine's key/value settings store of integers and strings, kept in SQLite.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

class SettingsStore {
public:
    // Never fails. A file the database finds damaged is moved aside to "<file>.corrupt-<n>" with an
    // error in the log and the store starts empty (in memory only if even a new file cannot be made);
    // a damaged key index is rebuilt from the rows, keeping the latest value of each key. A file that
    // cannot be opened for writing (no space, a read-only folder, another process's lock) is kept: the
    // store runs from what it could read, and each Save tries the file again until a write succeeds.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
    static std::unique_ptr<SettingsStore> OpenInMemory();

    // What ties a write-ahead log to its file: each Save's new token and the token of the file its log
    // frames sit on.
    struct Generation {
        int64_t token = 0;
        int64_t base = 0;
    };

    // The store the game reads and writes; an in-memory one until a store is installed.
    static SettingsStore& Current();
    static void SetCurrent(SettingsStore* store);

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Typed: a key holding a string reads as the default through GetInt, and the other way round.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    bool HasKey(std::string_view key) const;

    // Writes take effect at once for reads and become durable on Save, at the end of the frame that made
    // them (SaveFrameChanges) and when the store closes, so that no write is lost to a writer that did not
    // save.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes every change since the last Save in one transaction; on failure the changes stay in memory,
    // the log says why, and the next Save tries again. Never waits more than a few milliseconds on a lock.
    // True when every change is in the file (or there was none).
    bool Save();
    // The run loop's save after each frame: writes the frame's changes; after a failed save it tries
    // again at most once a second, so that a store that cannot be written does not fill the log.
    void SaveFrameChanges();

private:
    using Value = std::variant<int, std::string>;

    SettingsStore(sqlite3* db, std::filesystem::path file);
    // Null with the problem when the file cannot serve as a store; `fileAtFault` tells a broken
    // file (to move aside) from a passing condition such as a full disk or another process's lock.
    static std::unique_ptr<SettingsStore> TryOpen(const std::filesystem::path& file, std::string* problem,
                                                  bool* fileAtFault);
    // Sets up the connection, checks the file and its table, and reads every value into memory.
    bool Load(std::string* problem, bool* fileAtFault);
    // Reads the values of a file that cannot be opened for writing, as far as they can be read.
    void ReadWhatCanBeRead();
    // Opens the file for writing again after a failed open; values written since stay as they are.
    bool Reconnect(std::string* problem);
    // Reads the rows into memory; with `onlyUnknown`, only keys this run has neither read nor changed.
    bool ReadRows(bool onlyUnknown);
    // Moves aside a log beside the file that was not written over it (a restored copy beside a stale
    // log, files copied apart), so that another store's pages never reach this one; false when it stays.
    bool SetAsideForeignLog(const std::optional<Generation>& fileAlone, std::string* problem);
    // Folds the write-ahead log into the file and empties it; false when it could not finish.
    bool FoldLog();
    bool WriteChanges(std::string* problem);
    void Set(std::string_view key, Value value);

    sqlite3* db_;
    std::filesystem::path file_;  // for messages; ":memory:" for in-memory stores
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changedKeys_;  // written or deleted since the last Save
    bool clearedAll_ = false;                         // DeleteAll since the last Save
    bool readAll_ = true;                             // every row of the file is in memory
    std::chrono::steady_clock::time_point retryAt_{};
    int64_t baseToken_ = 0;  // the generation token of the file without its log  // after a failed save, the frames' next try
};
