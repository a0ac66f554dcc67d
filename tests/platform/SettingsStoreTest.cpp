// Tests of the settings store: typed values, Save and reopen, damaged files, and its trace lines.
#include "platform/SettingsStore.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/DataFolder.hpp"
#include "platform/Log.hpp"
#include "platform/Trace.hpp"
#include "TraceLines.hpp"

namespace fs = std::filesystem;

namespace {

// The fixture gives each test a fresh temporary folder and a fresh trace recording. Tests open
// stores on paths in that folder and judge them three ways: by reading values back through
// SettingsStore, by the error lines the trace recorded, and by looking into the database file with
// SQLite directly. Tests that rebuild the folder for each case also restart the recording, so
// error counts belong to one case.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the real
        // folder name is read back from pattern afterwards.
        std::string pattern = (fs::temp_directory_path() / "slip-away-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "prefs.sqlite3";
        // Recording starts before the test body, so errors logged while a store opens are already
        // caught.
        Trace::StartRecording();
    }
    void TearDown() override {
        Log::SetQuiet(true);
        Trace::StopRecording();
        // The locals of a test body are gone before TearDown runs, so a store the test still held
        // has closed its file by the time the folder is removed.
        fs::remove_all(dir_);
    }

    // Recorded trace lines of one kind, without their time stamps.
    static std::vector<nlohmann::json> Traced(std::string_view kind) {
        std::vector<nlohmann::json> lines;
        for (auto line : TraceLines(kind)) {
            // Both fields depend on when the line was recorded. Without them whole lines can be
            // compared for equality, as EveryChangeIsTraced does.
            line.erase("t");
            line.erase("frame");
            lines.push_back(std::move(line));
        }
        return lines;
    }

    // Reads errors from the trace and not from the log's output, which is why tests can call
    // Log::SetQuiet(true) and still count them. Traced covers everything since the last
    // StartRecording.
    static std::vector<std::string> LoggedErrors() {
        std::vector<std::string> errors;
        for (const auto& line : Traced("log")) {
            if (line["level"] == "error") errors.push_back(line["text"]);
        }
        return errors;
    }

    // Runs SQL on a database file directly, as another program (or an old build) would have.
    static void Sql(const fs::path& file, const char* sql) {
        sqlite3* db = nullptr;
        // A failed ASSERT leaves this helper but not the calling test, which goes on with whatever
        // file is there.
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        // sqlite3_exec runs all statements of a semicolon-separated string. On success message
        // stays null, which sqlite3_free accepts.
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    // The first column of the first row of a query, read directly from a database file.
    static int QueryInt(const fs::path& file, const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        // Stands for "no row read", so a query whose proper answer is -1 cannot be asked through
        // this helper.
        int result = -1;
        if (sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = sqlite3_column_int(statement, 0);
        }
        EXPECT_NE(result, -1) << sql << ": " << sqlite3_errmsg(db);
        // The statement has to be finalized before the close, because sqlite3_close refuses a
        // connection that still has open statements. The error text above is likewise read while
        // the connection exists.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return result;
    }

    static void WriteBytes(const fs::path& file, std::string_view bytes) {
        ASSERT_TRUE(WriteFileAtomic(file, bytes, nullptr));
    }

    fs::path dir_;
    // SetUp only names this file. A test that opens a store on it without writing it first starts
    // from no file at all.
    fs::path file_;
};

TEST_F(SettingsStoreTest, TypedReadsAndDefaults) {
    // Each case writes key "K"; the store is read back as written and after Save and a reopen.
    using Write = std::function<void(SettingsStore&)>;
    const struct {
        const char* name;
        Write write;
        // No case stores -7 or "none", so seeing one of them means the read fell back to its
        // default. The string "16" gives -7 from GetInt and the integer 16 gives "none" from
        // GetString: a value is not converted to the other type, though HasKey is true for both.
        int intValue;  // GetInt("K", -7)
        std::string stringValue;  // GetString("K", "none")
        bool has;
    } cases[] = {
        {"absent", [](SettingsStore&) {}, -7, "none", false},
        {"integer", [](SettingsStore& s) { s.SetInt("K", 16); }, 16, "none", true},
        {"string of digits", [](SettingsStore& s) { s.SetString("K", "16"); }, -7, "16", true},
        {"empty string", [](SettingsStore& s) { s.SetString("K", ""); }, -7, "", true},
        {"lowest integer", [](SettingsStore& s) { s.SetInt("K", INT_MIN); }, INT_MIN, "none", true},
        {"highest integer", [](SettingsStore& s) { s.SetInt("K", INT_MAX); }, INT_MAX, "none", true},
        {"non-ASCII string", [](SettingsStore& s) { s.SetString("K", "ステージ16 ✓"); }, -7, "ステージ16 ✓", true},
        {"saved integer, then a string",
         [](SettingsStore& s) { s.SetInt("K", 3); s.Save(); s.SetString("K", "a"); }, -7, "a", true},
        {"saved string, then an integer",
         [](SettingsStore& s) { s.SetString("K", "a"); s.Save(); s.SetInt("K", 3); }, 3, "none", true},
        {"saved, then deleted", [](SettingsStore& s) { s.SetInt("K", 3); s.Save(); s.DeleteKey("K"); }, -7, "none", false},
        {"deleted, then set again", [](SettingsStore& s) { s.SetInt("K", 3); s.DeleteKey("K"); s.SetInt("K", 4); },
         4, "none", true},
        {"set after delete-all",
         [](SettingsStore& s) { s.SetInt("K", 1); s.Save(); s.DeleteAll(); s.SetInt("K", 2); }, 2, "none", true},
    };
    int index = 0;
    for (const auto& c : cases) {
        // A file per case (case-0.sqlite3, case-1.sqlite3 and so on) keeps values saved by one
        // case out of the next.
        const fs::path file = dir_ / ("case-" + std::to_string(index++) + ".sqlite3");
        auto store = SettingsStore::Open(file);
        c.write(*store);
        // Both rounds expect the same values, so the state in memory and the state in the file
        // must agree after every sequence of writes.
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reopened ? ", saved and reopened" : ", as written"));
            if (reopened) {
                // The explicit Save matters here: the assignment opens the new store before it
                // destroys the old one, so the new one would read the file before a save at
                // closing could reach it.
                store->Save();
                store = SettingsStore::Open(file);
            }
            EXPECT_EQ(store->GetInt("K", -7), c.intValue);
            EXPECT_EQ(store->GetString("K", "none"), c.stringValue);
            EXPECT_EQ(store->HasKey("K"), c.has);
        }
    }
    // Covers all cases at once, including the moments when two stores are open on one file.
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
}

TEST_F(SettingsStoreTest, DefaultsOfTheDefaultArguments) {
    auto store = SettingsStore::OpenInMemory();
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetString("missing"), "");
}

TEST_F(SettingsStoreTest, SavedValuesSurviveReopenInANewFolder) {
    // Neither "new" nor "folder" exists yet, so Open has to create the missing parent folders.
    const fs::path file = dir_ / "new" / "folder" / "prefs.sqlite3";
    {
        auto store = SettingsStore::Open(file);
        store->SetInt("CLEAR", 16);
        store->SetString("Vashel_LastDate", "2026-05-02");
        store->Save();
    }
    auto store = SettingsStore::Open(file);
    EXPECT_EQ(store->GetInt("CLEAR"), 16);
    EXPECT_EQ(store->GetString("Vashel_LastDate"), "2026-05-02");
}

// No writer has to remember to save: closing the store writes what is left, deletions included.
TEST_F(SettingsStoreTest, WritesLeftUnsavedAreWrittenWhenTheStoreCloses) {
    {
        auto store = SettingsStore::Open(file_);
        store->SetInt("CLEAR", 1);
        store->SetString("Sample", "2");
        store->Save();
        // After the Save come the three kinds of change a close must write: an overwritten value
        // (1 becomes 9), a removed key and a new key.
        store->SetInt("CLEAR", 9);
        store->DeleteKey("Sample");
        store->SetInt("FirstOpen", 1);
    }
    {
        auto store = SettingsStore::Open(file_);
        EXPECT_EQ(store->GetInt("CLEAR"), 9);
        EXPECT_FALSE(store->HasKey("Sample"));
        EXPECT_EQ(store->GetInt("FirstOpen"), 1);
        // Delete-all is left unsaved as well, and the next open must not find CLEAR again.
        store->DeleteAll();
    }
    auto store = SettingsStore::Open(file_);
    EXPECT_FALSE(store->HasKey("CLEAR"));
}

TEST_F(SettingsStoreTest, DeleteAllAndSaveLeaveAnEmptyStore) {
    {
        auto store = SettingsStore::Open(file_);
        for (const char* key : {"CLEAR", "PICTURE3", "Vashel_Count"}) store->SetInt(key, 5);
        store->Save();
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("CLEAR"));
        store->Save();
    }
    auto store = SettingsStore::Open(file_);
    for (const char* key : {"CLEAR", "PICTURE3", "Vashel_Count"}) EXPECT_FALSE(store->HasKey(key)) << key;
    // Closing the store first lets the query below look at the finished file.
    store.reset();
    // Counts the rows themselves, since HasKey would also be false for a row the store reads but
    // skips.
    EXPECT_EQ(QueryInt(file_, "SELECT count(*) FROM prefs"), 0);
}

TEST_F(SettingsStoreTest, UnusableFilesAreMovedAsideAndTheStoreStartsFromWhatTheyStillGive) {
    using Make = std::function<void(const fs::path&)>;
    // The header case is the 15 characters of "SQLite format 3" with their closing zero byte, 16
    // in all, followed by 4080 bytes of filler, so 4096 together. It looks like a database from
    // its first bytes, and the damage shows only further in. The last two cases are the
    // counterpart: an empty file and a file with an extra table are usable and must stay in place.
    const struct {
        const char* name;
        Make make;
        bool movedAside;
        int clear;  // what the new store holds under "CLEAR": rows the damaged file still gives go on (-1: none)
    } cases[] = {
        {"garbage bytes", [](const fs::path& f) { WriteBytes(f, "CLEAR=16\nthis is no database\n"); }, true, -1},
        {"database header over garbage",
         [](const fs::path& f) { WriteBytes(f, std::string("SQLite format 3", 16) + std::string(4080, '\xab')); }, true, -1},
        {"prefs with other columns",
         [](const fs::path& f) { Sql(f, "CREATE TABLE prefs (name TEXT, score INTEGER); INSERT INTO prefs VALUES ('a', 1)"); },
         true, -1},
        {"prefs without a primary key", [](const fs::path& f) { Sql(f, "CREATE TABLE prefs (key TEXT, value)"); }, true, -1},
        {"truncated store",
         [](const fs::path& f) {
             {
                 auto store = SettingsStore::Open(f);
                 // 400 values of 200 characters make about 80,000 bytes, enough to spread over
                 // many pages, so cutting the file in half really loses some of them. The inner
                 // scope closes the store before the cut.
                 for (int i = 0; i < 400; ++i) store->SetString("ITEM" + std::to_string(i), std::string(200, 'x'));
                 store->Save();
             }
             fs::resize_file(f, fs::file_size(f) / 2);
         },
         true, -1},
        {"damaged key index",  // rows still read, but the next Save would need the index
         [](const fs::path& f) {
             // The text primary key makes SQLite create an index of its own, which the query for
             // the root page below finds.
             Sql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL); INSERT INTO prefs VALUES ('CLEAR', 4)");
             const int pageSize = QueryInt(f, "PRAGMA page_size");
             const int indexPage = QueryInt(f, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'");
             // Opening for both reading and writing keeps the existing contents; opening for
             // output alone would truncate the file.
             std::fstream file(f, std::ios::in | std::ios::out | std::ios::binary);
             // SQLite numbers pages from 1, so page 3 with 4096-byte pages starts at byte 8192.
             // Zeroing the index page alone leaves the table's own page intact, which is why CLEAR
             // = 4 is still expected from this file.
             file.seekp(std::streamoff{indexPage - 1} * pageSize);
             file.write(std::string(static_cast<size_t>(pageSize), '\0').data(), pageSize);
         },
         true, 4},
        {"schema format the database cannot use",
         [](const fs::path& f) {
             // The row is named ITEM0 so that the HasKey check after opening proves nothing was
             // carried over from this file.
             Sql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL); INSERT INTO prefs VALUES ('ITEM0', 4)");
             std::fstream file(f, std::ios::in | std::ios::out | std::ios::binary);
             // The format number is a four-byte big-endian field at bytes 44 to 47, so writing 9
             // into its last byte makes it 9, above the highest format SQLite supports, which is
             // 4.
             file.seekp(47);  // the last byte of the schema format number
             file.put('\x09');
         },
         true, -1},
        {"a pipe in its place", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, true, -1},
        {"empty file", [](const fs::path& f) { WriteBytes(f, ""); }, false, -1},
        {"other tables beside prefs",
         [](const fs::path& f) {
             Sql(f, "CREATE TABLE journal (event TEXT); INSERT INTO journal VALUES ('stage_start');"
                    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
         },
         false, -1},
    };
    Log::SetQuiet(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears copies left by the case before, so each case can expect its moved file to get
        // number 1.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make(file_);
        const auto before = ReadFile(file_);
        // Restarted after the file is made, because some cases open a store themselves to make it,
        // and only errors from the Open below should count.
        Trace::StartRecording();

        auto store = SettingsStore::Open(file_);
        EXPECT_FALSE(store->HasKey("ITEM0"));
        EXPECT_EQ(store->GetInt("CLEAR", -1), c.clear);
        const fs::path aside = file_.string() + ".corrupt-1";
        if (c.movedAside) {
            // Comparing with == inside EXPECT_TRUE keeps the raw bytes out of the failure message.
            // Both sides are the optional results of ReadFile.
            EXPECT_TRUE(ReadFile(aside) == before) << "the moved file differs from the damaged one";
            const auto errors = LoggedErrors();
            // One error for the whole move, and it must name both the original path and the new
            // one.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(file_.string()), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];
        } else {
            EXPECT_FALSE(fs::exists(aside));
            EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
        }

        // The store now in place must work like any other: it takes a write, saves it, and is not
        // moved aside at the next open, which would have left a .corrupt-2.
        store->SetInt("CLEAR", 3);
        store->Save();
        store = SettingsStore::Open(file_);
        EXPECT_EQ(store->GetInt("CLEAR"), 3);
        EXPECT_FALSE(fs::exists(file_.string() + ".corrupt-2"));
    }
}

TEST_F(SettingsStoreTest, MovingAsideKeepsEarlierCopiesAndCompanionFiles) {
    Log::SetQuiet(true);
    // Number 1 is already taken, so the damaged store must go to number 2 and not overwrite the
    // earlier copy. Its log goes along under the new name: prefs.sqlite3-wal becomes
    // prefs.sqlite3.corrupt-2-wal, so the pair still belongs together by name.
    WriteBytes(file_.string() + ".corrupt-1", "first damaged store");
    WriteBytes(file_, "second damaged store");
    WriteBytes(file_.string() + "-wal", "its log");

    auto store = SettingsStore::Open(file_);
    EXPECT_EQ(ReadFile(file_.string() + ".corrupt-1"), "first damaged store");
    EXPECT_EQ(ReadFile(file_.string() + ".corrupt-2"), "second damaged store");
    EXPECT_EQ(ReadFile(file_.string() + ".corrupt-2-wal"), "its log");
}

TEST_F(SettingsStoreTest, AStoreWithoutRowIdsIsReadAndWritten) {
    // Such a table has no rowid column, so a query in the store that relies on rowid fails here
    // although the file is sound. The test therefore asks for both values, no logged error and no
    // file moved aside.
    Sql(file_, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
               "INSERT INTO prefs VALUES ('CLEAR', 7), ('Sample', 'b')");
    Log::SetQuiet(true);
    {
        auto store = SettingsStore::Open(file_);
        EXPECT_EQ(store->GetInt("CLEAR"), 7);
        EXPECT_EQ(store->GetString("Sample"), "b");
        EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
        store->SetInt("CLEAR", 8);
    }
    EXPECT_EQ(SettingsStore::Open(file_)->GetInt("CLEAR"), 8);
    EXPECT_FALSE(fs::exists(file_.string() + ".corrupt-1"));
}

// A log found beside the store at a start is read only when it was written over that very file (a save cut
// short before its log was folded in); another copy's log (a restored backup beside a stale log, files
// copied apart) is set aside whole and the store reads as it is.
TEST_F(SettingsStoreTest, ALogBesideTheStoreCountsOnlyWhenItWasWrittenOverThatFile) {
    const fs::path origin = dir_ / "origin" / "prefs.sqlite3";
    const auto saved = [&](int clear) {
        auto store = SettingsStore::Open(origin);
        store->SetInt("CLEAR", clear);
        store->Save();
        // The store is closed before its file is read, so the returned bytes hold the saved value
        // without needing a log beside them.
        store.reset();
        return ReadFile(origin).value();
    };
    // Kept from before the next save, so this is an earlier state of the same store, not the file
    // the log below was written over.
    const std::string older = saved(3);
    saved(5);
    // A reader keeps the next save's log from being folded in, as a crash right after its commit would.
    std::string file, log;
    {
        auto store = SettingsStore::Open(origin);
        sqlite3* reader = nullptr;
        ASSERT_EQ(sqlite3_open(origin.c_str(), &reader), SQLITE_OK);
        // The SELECT inside the open transaction pins a snapshot from before the save of 9. SQLite
        // cannot fold later changes into the file past that snapshot, so the new value stays in
        // the log.
        ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT COUNT(*) FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
        store->SetInt("CLEAR", 9);
        store->Save();
        // File and log are read while the reader and the store are both still open, since closing
        // them would let the log be folded in and removed.
        file = ReadFile(origin).value();
        log = ReadFile(origin.string() + "-wal").value();
        sqlite3_close(reader);
    }
    // A write-ahead log starts with a 32-byte header, so a larger file holds changes as well.
    ASSERT_GT(log.size(), 32u);
    const std::string another = [&] {
        const fs::path other = dir_ / "other" / "prefs.sqlite3";
        auto store = SettingsStore::Open(other);
        store->SetInt("CLEAR", 1);
        store->Save();
        store.reset();
        return ReadFile(other).value();
    }();

    const struct {
        const char* name;
        const std::string& file;
        // The log carries CLEAR = 9. Only over its own file may that count; the older backup must
        // read as 3 and the other store as 1, as their files say.
        int clear;
        bool setAside;
    } cases[] = {
        {"its own file", file, 9, false},
        {"an older backup of the store", older, 3, true},
        {"another store", another, 1, true},
    };
    Log::SetQuiet(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This is dir_ itself, so the origin and other folders go too. Their bytes live on in the
        // strings above.
        fs::remove_all(file_.parent_path());
        fs::create_directories(file_.parent_path());
        WriteBytes(file_, c.file);
        WriteBytes(file_.string() + "-wal", log);
        Trace::StartRecording();
        {
            auto store = SettingsStore::Open(file_);
            EXPECT_EQ(store->GetInt("CLEAR"), c.clear);
            EXPECT_EQ(LoggedErrors().size(), c.setAside ? 1u : 0u);
            // Left for the close to save, to show that the store can still be written after the
            // log was used or set aside.
            store->SetInt("ITEM1", 1);
        }
        // The set-aside copy must equal the log byte for byte. When the log was used, the file
        // must not exist, which ReadFile reports as an empty optional.
        EXPECT_EQ(ReadFile(file_.string() + ".foreign-wal-1"), c.setAside ? std::optional<std::string>(log) : std::nullopt);
        EXPECT_FALSE(fs::exists(file_.string() + ".corrupt-1"));
        auto store = SettingsStore::Open(file_);
        EXPECT_EQ(store->GetInt("CLEAR"), c.clear) << "at the next start";
        EXPECT_EQ(store->GetInt("ITEM1"), 1);
    }
}

TEST_F(SettingsStoreTest, ValuesOfOtherTypesAreSkippedAndKeptInTheFile) {
    // 1.5 is a real number, x'00' a blob, and 1099511627776 is 2 to the 40th, an integer too large
    // for an int. None fits GetInt or GetString, so all three must read as absent, each with an
    // error naming the file and the quoted key.
    Sql(file_,
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
        "INSERT INTO prefs VALUES ('CLEAR', 5), ('Sample', 'b'), ('ratio', 1.5), ('blob', x'00'), ('huge', 1099511627776)");
    Log::SetQuiet(true);
    {
        auto store = SettingsStore::Open(file_);
        EXPECT_EQ(store->GetInt("CLEAR"), 5);
        EXPECT_EQ(store->GetString("Sample"), "b");
        for (const char* key : {"ratio", "blob", "huge"}) {
            EXPECT_FALSE(store->HasKey(key)) << key;
            const auto errors = LoggedErrors();
            EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
                return e.find(file_.string()) != std::string::npos && e.find(std::string("\"") + key + "\"") != std::string::npos;
            })) << key;
        }
        // Saving a change to another key must not rewrite the table from the values in memory, or
        // the skipped rows would be lost.
        store->SetInt("CLEAR", 6);
        store->Save();
    }
    EXPECT_FALSE(fs::exists(file_.string() + ".corrupt-1"));
    // The comparison gives 1 while the row holds 1.5. A lost row gives no result, and QueryInt
    // then reports -1 as a failure.
    EXPECT_EQ(QueryInt(file_, "SELECT value = 1.5 FROM prefs WHERE key = 'ratio'"), 1);
}

// Duplicate key rows behind a key index that does not know them, as a damaged index leaves after writes.
TEST_F(SettingsStoreTest, ADamagedKeyIndexIsRebuiltKeepingTheLatestValueOfEachKey) {
    {
        auto store = SettingsStore::Open(file_);
        store->SetInt("CLEAR", 1);
        store->SetString("Sample", "b");
        store->Save();
    }
    // Remembered because the index's schema row is deleted and later put back pointing at this
    // same page.
    const int indexPage = QueryInt(file_, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'");
    // Editing the schema rows directly makes prefs look like a plain table without touching the
    // index page, which still lists the first CLEAR and Sample.
    const std::string unindexed =
        "PRAGMA writable_schema = ON;"
        "UPDATE sqlite_schema SET sql = 'CREATE TABLE prefs (key TEXT NOT NULL, value NOT NULL)' WHERE name = 'prefs';"
        "DELETE FROM sqlite_schema WHERE type = 'index';";
    Sql(file_, unindexed.c_str());
    // With the key constraint gone, both duplicates go in and the index learns of neither. The
    // table now has four rows, the index two entries. Each Sql call opens a new connection, so it
    // reads the schema the previous call left.
    Sql(file_, "INSERT INTO prefs VALUES ('CLEAR', 2), ('CLEAR', 3)");
    const std::string reindexed =
        "PRAGMA writable_schema = ON;"
        "UPDATE sqlite_schema SET sql = 'CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)' WHERE name = 'prefs';"
        "INSERT INTO sqlite_schema VALUES ('index', 'sqlite_autoindex_prefs_1', 'prefs', " + std::to_string(indexPage) + ", NULL);";
    Sql(file_, reindexed.c_str());
    // The quick check does not compare index entries with table rows, so it passes. The case thus
    // needs a store that looks deeper than that.
    ASSERT_EQ(QueryInt(file_, "SELECT COUNT(*) FROM pragma_quick_check WHERE quick_check = 'ok'"), 1)
        << "the quick check misses this damage";

    Log::SetQuiet(true);
    auto store = SettingsStore::Open(file_);
    // Of the stored 1, 2 and 3, the row inserted last wins.
    EXPECT_EQ(store->GetInt("CLEAR"), 3);
    EXPECT_EQ(store->GetString("Sample"), "b");
    const auto errors = LoggedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("rebuilt"), std::string::npos) << errors[0];
    store->SetInt("CLEAR", 4);
    store->Save();
    store.reset();
    // The full check, run after closing, compares index and table. Together with the single CLEAR
    // row it shows that the duplicates left the file itself and were not merely ignored on
    // reading.
    EXPECT_EQ(QueryInt(file_, "SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check = 'ok'"), 1);
    EXPECT_EQ(QueryInt(file_, "SELECT COUNT(*) FROM prefs WHERE key = 'CLEAR'"), 1);
    EXPECT_EQ(SettingsStore::Open(file_)->GetInt("CLEAR"), 4);
    EXPECT_FALSE(fs::exists(file_.string() + ".corrupt-1"));
}

// Stores that cannot be written at start: the file is kept and read, and writes wait until they succeed.
TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenIsKeptAndReadAndSavesCatchUpLater) {
    const struct {
        const char* name;
        std::function<std::function<void()>()> block;  // blocks writing; gives what lifts the block
    } cases[] = {
        {"no space for new bytes",
         [] {
             ::signal(SIGXFSZ, SIG_IGN);
             rlimit old{};
             ::getrlimit(RLIMIT_FSIZE, &old);
             // Only the soft limit drops to 0, so the process may raise it again later. SIGXFSZ is
             // ignored because its default action would end the process; ignored, a write past the
             // limit fails with an error instead.
             rlimit none = old;
             none.rlim_cur = 0;
             ::setrlimit(RLIMIT_FSIZE, &none);
             // old is captured by value, as the returned function runs after this one has ended.
             return std::function<void()>([old] { ::setrlimit(RLIMIT_FSIZE, &old); });
         }},
        {"another process holds the lock",
         [this] {
             sqlite3* other = nullptr;
             sqlite3_open(file_.c_str(), &other);
             sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
             // Closing the connection rolls back its transaction and gives up the lock.
             return std::function<void()>([other] { sqlite3_close(other); });
         }},
    };
    Log::SetQuiet(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        {
            auto store = SettingsStore::Open(file_);
            store->SetInt("CLEAR", 12);
            store->SetString("Sample", "b");
            store->Save();
        }
        const auto before = ReadFile(file_);
        Trace::StartRecording();
        auto lift = c.block();
        auto store = SettingsStore::Open(file_);
        EXPECT_EQ(store->GetInt("CLEAR"), 12);
        EXPECT_EQ(store->GetString("Sample"), "b");
        store->SetInt("CLEAR", 13);
        // An overwrite and a deletion are both pending when the save fails, so the later save has
        // to catch up on both kinds.
        store->DeleteKey("Sample");
        const auto start = std::chrono::steady_clock::now();
        store->Save();
        // Under the held lock this rules out a long wait: Save has to give up quickly and keep its
        // changes.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << "a save never holds up a frame";
        const auto errors = LoggedErrors();
        // One error comes from Open and one from the failed Save, in that order.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[0].find("cannot open the settings store " + file_.string() + " for writing"), std::string::npos) << errors[0];
        EXPECT_NE(errors[1].find("cannot save the settings store"), std::string::npos) << errors[1];
        lift();
        EXPECT_TRUE(ReadFile(file_) == before) << "the file is kept as it was";
        EXPECT_FALSE(fs::exists(file_.string() + ".corrupt-1"));

        // Nothing was changed since the failed save, so this one succeeds only if the store still
        // held those changes as unsaved.
        store->Save();
        EXPECT_EQ(LoggedErrors().size(), 2u) << "the save succeeds once writing works again";
        store.reset();
        store = SettingsStore::Open(file_);
        EXPECT_EQ(store->GetInt("CLEAR"), 13);
        EXPECT_FALSE(store->HasKey("Sample"));
    }
}

TEST_F(SettingsStoreTest, EveryChangeIsTraced) {
    auto store = SettingsStore::OpenInMemory();
    // Restarted after opening, so the recording holds just the calls below.
    Trace::StartRecording();
    store->SetInt("CLEAR", 16);
    store->SetString("Vashel_LastDate", "2026-05-02");
    store->DeleteKey("CLEAR");
    store->DeleteKey("never-set");
    store->DeleteAll();
    store->Save();
    // Six calls give five lines: Save adds none, deleting a key that was not set is traced all the
    // same, and DeleteAll gives one line for the whole store, not one per key.
    EXPECT_EQ(Traced("prefs"), (std::vector<nlohmann::json>{
                                   {{"kind", "prefs"}, {"key", "CLEAR"}, {"value", 16}},
                                   {{"kind", "prefs"}, {"key", "Vashel_LastDate"}, {"value", "2026-05-02"}},
                                   {{"kind", "prefs"}, {"key", "CLEAR"}, {"deleted", true}},
                                   {{"kind", "prefs"}, {"key", "never-set"}, {"deleted", true}},
                                   {{"kind", "prefs"}, {"all", true}, {"deleted", true}},
                               }));
}

TEST_F(SettingsStoreTest, CurrentStoreIsTheInstalledOneOrAnInMemoryOne) {
    // With no store installed, Current falls back to an in-memory store that lives on between
    // calls, as the read on the next line needs.
    SettingsStore::Current().SetInt("fallback", 1);
    EXPECT_EQ(SettingsStore::Current().GetInt("fallback"), 1);

    auto store = SettingsStore::Open(file_);
    // Current refers to this very object, which the test still owns, so it must be uninstalled
    // before the store is destroyed.
    SettingsStore::SetCurrent(store.get());
    EXPECT_EQ(&SettingsStore::Current(), store.get());
    EXPECT_FALSE(SettingsStore::Current().HasKey("fallback"));

    SettingsStore::SetCurrent(nullptr);
    EXPECT_NE(&SettingsStore::Current(), store.get());
    // The fallback kept its value while another store was installed.
    EXPECT_EQ(SettingsStore::Current().GetInt("fallback"), 1);
}

}  // namespace
