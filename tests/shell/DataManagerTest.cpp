// Tests of the save file on disk: first run, exact bytes, reset of the whole settings store, and damaged files.
#include "shell/DataManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "TempDataFolder.hpp"
#include "platform/Log.hpp"
#include "platform/Trace.hpp"

namespace MirvoEditor {
namespace {

namespace fs = std::filesystem;

// Checks DataManager against real files in a temporary data folder. A test plants bytes or saves a
// record, loads through a manager, then compares the raw save file, the numbered damaged copies
// beside it and the error lines in the trace. The trace records from SetUp to TearDown, so
// ErrorLines counts over the whole test so far, not since the last call. Tests that model several
// starts build a new manager for each one, while the data folder stays the same.
class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Quiet does not keep lines out of the trace: the tests count error lines while it is on.
        Log::SetQuiet(true);
        Trace::StartRecording();
    }
    void TearDown() override {
        Trace::StopRecording();
        Log::SetQuiet(false);
    }

    fs::path SaveFile() const { return folder.path() / "SaveData"; }
    // Opening truncates the old file, so a short text leaves no tail of a longer one. The stream
    // is a temporary that closes at the end of the statement, so the bytes are on disk before a
    // manager loads them.
    void WriteSave(const std::string& bytes) const { std::ofstream(SaveFile(), std::ios::binary) << bytes; }
    // A file that cannot be read gives the marker text, so a comparison fails with a readable
    // message instead of touching an empty optional.
    std::string ReadSave() const { return ReadFile(SaveFile()).value_or("<absent>"); }
    // Directory order is unspecified, so the names are sorted to make the list comparable. The
    // order is textual: "damaged-10" would come before "damaged-2".
    std::vector<std::string> Copies() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().rfind("SaveData.damaged-", 0) == 0) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Searches the raw JSON text of each recorded line, so a quote inside a message has to be
    // given with its backslash. Both the level and the text must be in the same line.
    static int ErrorLines(const std::string& part) {
        int count = 0;
        for (const auto& line : Trace::Recorded())
            if (line.find("\"level\":\"error\"") != std::string::npos && line.find(part) != std::string::npos) ++count;
        return count;
    }

    TempDataFolder folder;
};

TEST_F(DataManagerTest, FirstRunUsesDefaultsAndWritesNothing) {
    DataManager manager("SaveData");
    EXPECT_EQ(manager.saveDataPath(), SaveFile());
    const SaveData data = manager.LoadSaveData();
    EXPECT_EQ(data.ToJson(), SaveData().ToJson());
    EXPECT_FALSE(fs::exists(SaveFile())) << "loading never writes";
}

TEST_F(DataManagerTest, SaveWritesTheRecordWholeAndLoadReadsIt) {
    DataManager manager("SaveData");
    SaveData data;
    data.SetIsOpeningWatch(true);
    data.SetIsTutorialWatch(true);
    data.SetProgress(3);
    data.SetIsSoundEnabled(false);
    manager.SaveSaveData(data);
    const std::string bytes = ReadSave();
    EXPECT_EQ(bytes, data.ToJson());
    // The comparison above would also hold if ToJson itself began with the mark, so the first
    // three bytes are checked separately.
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
    // Writing the loaded record out again must give the same bytes, which shows that no field is
    // lost or changed on the way.
    EXPECT_EQ(manager.LoadSaveData().ToJson(), bytes);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(DataManagerTest, ClearEmptiesTheWholeSettingsStoreAndRewritesDefaults) {
    SettingsStore& store = folder.store();
    store.SetInt("CLEAR", 16);
    store.SetInt("PICTURE3", 1);
    store.SetInt("ITEM_NEW", 1);
    store.SetString("Vashel_interstitial_count", "4");
    store.SetInt("gdpr_accept", 1);
    store.Save();
    DataManager manager("SaveData");
    SaveData data;
    // Progress 9 differs from the default 0, so a reset that did nothing would show.
    data.SetProgress(9);
    data.SetIsSoundEnabled(false);
    manager.SaveSaveData(data);

    // The caller's record is reset too: `data` is passed by reference and must equal the defaults
    // afterwards, as the file does.
    manager.ClearSaveData(data);
    for (const char* key : {"CLEAR", "PICTURE3", "ITEM_NEW", "Vashel_interstitial_count", "gdpr_accept"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(data.ToJson(), SaveData().ToJson());
    EXPECT_EQ(ReadSave(), SaveData().ToJson());
}

TEST_F(DataManagerTest, UnparsableSaveIsKeptAsideAndTheGameGoesOnFromDefaults) {
    // The text breaks off before the value of _progress. Its readable start says false where the
    // default is true, so the comparison with the defaults also shows that nothing is taken from
    // the readable part.
    const std::string damaged = "{\"_isFirstTime\":false,\"_progress\":";
    WriteSave(damaged);
    DataManager manager("SaveData");
    const SaveData data = manager.LoadSaveData();
    EXPECT_EQ(data.ToJson(), SaveData().ToJson());
    ASSERT_EQ(Copies(), std::vector<std::string>{"SaveData.damaged-1"});
    EXPECT_EQ(ReadFile(folder.path() / "SaveData.damaged-1"), damaged);
    EXPECT_EQ(ReadSave(), damaged) << "loading leaves the damaged file in place";
    EXPECT_EQ(ErrorLines("is damaged (not valid JSON"), 1);
    EXPECT_EQ(ErrorLines("kept a copy of the damaged save file"), 1);

    // With the copy in place a save may replace the damaged file.
    SaveData next = data;
    next.SetProgress(1);
    manager.SaveSaveData(next);
    EXPECT_EQ(ReadSave(), next.ToJson());
    EXPECT_EQ(ReadFile(folder.path() / "SaveData.damaged-1"), damaged) << "the copy stays";
}

TEST_F(DataManagerTest, SaveWithANumberOutOfRangeDeepNestingOrATailIsKeptAside) {
    SaveData progress;
    progress.SetProgress(5);
    const std::string whole = progress.ToJson();  // read whole, it would not give the defaults
    // In order: a number too large for a double, 200,000 nested arrays, a whole record followed by
    // NUL bytes and text, and one followed by text alone. The length 6 is needed because a plain C
    // string would end at the first NUL. A parser that stopped at the closing brace would return
    // progress 5 for the last two.
    const std::vector<std::string> damaged = {"{\"_isFirstTime\":false,\"_progress\":1e999}",
                                              "{\"_progress\":" + std::string(200000, '[') + std::string(200000, ']') + "}",
                                              whole + std::string("\0\0tail", 6), whole + "tail"};
    for (size_t i = 0; i < damaged.size(); ++i) {
        WriteSave(damaged[i]);
        EXPECT_EQ(DataManager("SaveData").LoadSaveData().ToJson(), SaveData().ToJson());
        // The four texts differ, so each gets the next free number: index 0 goes to damaged-1,
        // index 3 to damaged-4.
        EXPECT_EQ(ReadFile(folder.path() / ("SaveData.damaged-" + std::to_string(i + 1))), damaged[i]);
    }
    EXPECT_EQ(ErrorLines("is damaged (not valid JSON"), 4);
    // Offsets count from 0, so the first NUL after the record sits at exactly its length.
    EXPECT_EQ(ErrorLines("is damaged (not valid JSON: a NUL byte at offset " + std::to_string(whole.size())), 1);
}

// Until something saves, the damaged file stays in place and every start finds it again: it is kept once.
TEST_F(DataManagerTest, ADamagedSaveIsKeptOnceHoweverOftenTheGameStarts) {
    WriteSave("not a save");
    // The first start makes the copy; the second and third find the same bytes already kept, hence
    // two such lines below.
    for (int start = 0; start < 3; ++start) DataManager("SaveData").LoadSaveData();
    EXPECT_EQ(Copies(), std::vector<std::string>{"SaveData.damaged-1"});
    EXPECT_EQ(ErrorLines("is already kept as"), 2);
    // Different damage is not covered by the first copy and takes number 2.
    WriteSave("damaged otherwise");
    DataManager("SaveData").LoadSaveData();
    EXPECT_EQ(Copies(), (std::vector<std::string>{"SaveData.damaged-1", "SaveData.damaged-2"}));
    EXPECT_EQ(ReadFile(folder.path() / "SaveData.damaged-2"), "damaged otherwise");
}

TEST_F(DataManagerTest, SaveWithMissingKeysKeepsTheKeysThatCouldBeRead) {
    WriteSave("{\"_isOpeningWatch\":true,\"_isSoundEnabled\":false,\"_progress\":12}");
    // Number 1 is taken by other bytes, so the new copy must move on to 2 instead of replacing it.
    std::ofstream(folder.path() / "SaveData.damaged-1") << "an older copy";
    DataManager manager("SaveData");
    const SaveData data = manager.LoadSaveData();
    EXPECT_TRUE(data.IsOpeningWatch());
    EXPECT_FALSE(data.IsSoundEnabled());
    EXPECT_EQ(data.Progress(), 12);
    EXPECT_TRUE(data.IsFirstTime()) << "a missing key takes its default";
    EXPECT_EQ(Copies(), (std::vector<std::string>{"SaveData.damaged-1", "SaveData.damaged-2"})) << "older copies are kept";
    EXPECT_EQ(ReadFile(folder.path() / "SaveData.damaged-1"), "an older copy");
    // The trace line is JSON, so the quotes around the key are escaped there; the literal stands
    // for a backslash and a quote.
    EXPECT_EQ(ErrorLines("missing key \\\"_isFirstTime\\\""), 1);
}

TEST_F(DataManagerTest, DamagedSaveIsNeverOverwrittenBeforeItsCopyExists) {
    const std::string damaged = "not a save";
    WriteSave(damaged);
    DataFolder::SetFailBeforeRenameForTests(true);  // every whole-file write fails, the copy included
    DataManager manager("SaveData");
    SaveData data = manager.LoadSaveData();
    EXPECT_TRUE(Copies().empty());
    data.SetProgress(2);
    manager.SaveSaveData(data);
    EXPECT_EQ(ReadSave(), damaged);
    EXPECT_EQ(ErrorLines("the save was not written"), 1);

    // The same manager, without another load, first makes the missing copy and then writes the
    // record. The switch is global, so it also has to be off for later tests.
    DataFolder::SetFailBeforeRenameForTests(false);
    manager.SaveSaveData(data);
    EXPECT_EQ(Copies(), std::vector<std::string>{"SaveData.damaged-1"});
    EXPECT_EQ(ReadFile(folder.path() / "SaveData.damaged-1"), damaged);
    EXPECT_EQ(ReadSave(), data.ToJson());
}

// A copy name past the file system's name limit cannot even be looked at: the load ends all the same.
TEST_F(DataManagerTest, DamagedSaveWhoseCopyNameIsTooLongIsLeftInPlace) {
    // The file's own name fits with 250 characters, but ".damaged-1" adds 10, and 260 is past the
    // usual limit of 255.
    const std::string name(250, 'S');
    std::ofstream(folder.path() / name) << "not a save";
    DataManager manager(name);
    SaveData data = manager.LoadSaveData();
    EXPECT_EQ(data.ToJson(), SaveData().ToJson());
    EXPECT_EQ(ErrorLines("cannot keep a copy of the damaged save file"), 1);
    data.SetProgress(2);
    // Without a copy the save has to leave the damaged file alone.
    manager.SaveSaveData(data);
    EXPECT_EQ(ReadFile(folder.path() / name), "not a save");
}

TEST_F(DataManagerTest, UnreadableSaveDoesNotStopTheGame) {
    fs::create_directory(SaveFile());  // a folder where the file should be
    DataManager manager("SaveData");
    SaveData data = manager.LoadSaveData();
    EXPECT_EQ(data.ToJson(), SaveData().ToJson());
    EXPECT_EQ(ErrorLines("cannot be read"), 1);
    // Saving must not replace the folder either; it gives up with an error.
    manager.SaveSaveData(data);
    EXPECT_TRUE(fs::is_directory(SaveFile()));
    EXPECT_EQ(ErrorLines("the save was not written"), 1);
}

}  // namespace
}  // namespace MirvoEditor
