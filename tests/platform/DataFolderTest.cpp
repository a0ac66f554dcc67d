// Tests of the data folder: where it is, crash-safe whole-file writes, reads, and their trace lines.
#include "platform/DataFolder.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/Trace.hpp"
#include "TraceLines.hpp"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable for the scope. The name is kept as a pointer, so it has to
    // outlive the object, as a string literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied at once, because a later setenv may invalidate what getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1); else ::unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty old_ means the variable was not set before, which is different from set to
        // nothing, so it is removed again.
        if (old_) ::setenv(name_, old_->c_str(), 1); else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place and creates the folder, so it needs a writable
        // string and gives each test a folder of its own.
        std::string pattern = (fs::temp_directory_path() / "slip-away-data-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        DataFolder::SetPath(dir_);
        Trace::StartRecording();
    }
    void TearDown() override {
        Trace::StopRecording();
        // The switch and the path belong to the whole process, so both are put back here even when
        // a test stops halfway.
        DataFolder::SetFailBeforeRenameForTests(false);
        DataFolder::SetPath({});
        fs::remove_all(dir_);
    }

    // Sorted because a directory iterator promises no order. Names that start with a dot are
    // included, so a temporary file left behind shows up.
    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::vector<std::string> TracedPaths() {
        std::vector<std::string> paths;
        for (const auto& line : TraceLines("file")) paths.push_back(line["path"]);
        return paths;
    }

    fs::path dir_;
};

// Each successful write is traced under the final name, so two writes give two equal lines, while
// the folder holds a single file.
TEST_F(DataFolderTest, WriteReplacesTheFileAndLeavesNoTemporary) {
    const fs::path file = DataFolder::File("SaveData");
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(file, "old", &error)) << error;
    ASSERT_TRUE(WriteFileAtomic(file, "new", &error)) << error;
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"SaveData"});
    EXPECT_EQ(TracedPaths(), (std::vector<std::string>{"SaveData", "SaveData"}));
}

TEST_F(DataFolderTest, InterruptedWriteKeepsWhatWasThere) {
    const struct {
        const char* name;
        std::optional<std::string> before;
    } cases[] = {{"existing file", "old content"}, {"no file yet", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = DataFolder::File("SaveData");
        // Clears what the row before left, so the second row really starts without a file.
        fs::remove(file);
        if (c.before) {
            ASSERT_TRUE(WriteFileAtomic(file, *c.before, nullptr));
        }
        // Recording starts anew so that the preparing write is not counted: the empty trace
        // checked below speaks of the failed write alone.
        Trace::StartRecording();

        // Makes the write fail before the rename, the step that would put the new content in the
        // file's place.
        DataFolder::SetFailBeforeRenameForTests(true);
        std::string error;
        EXPECT_FALSE(WriteFileAtomic(file, "new content", &error));
        DataFolder::SetFailBeforeRenameForTests(false);

        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        // Both sides are optionals, so one comparison covers the old content and a file that is
        // still absent.
        EXPECT_EQ(ReadFile(file), c.before);
        // A write that fails and returns also clears away its temporary file.
        EXPECT_EQ(Names(dir_), c.before ? std::vector<std::string>{"SaveData"} : std::vector<std::string>{});
        EXPECT_TRUE(TracedPaths().empty());
    }
}

TEST_F(DataFolderTest, ClaimingTheFolderRemovesTemporaryFilesThatAKillLeftBehind) {
    // A leftover is a dot, a file name, ".tmp-" and six characters. The names in `kept` each miss
    // one part: the file name, four of the six characters, or the leading dot; "SaveData" is an
    // ordinary file.
    const std::vector<std::string> stale = {".SaveData.tmp-a1B2c3", ".prefs.tmp-XXXXXX"};
    const std::vector<std::string> kept = {"SaveData", ".tmp-abcdef", ".SaveData.tmp-ab", "notes.tmp-abcdef"};
    for (const auto& names : {stale, kept})
        for (const std::string& name : names) ASSERT_TRUE(WriteFileAtomic(dir_ / name, "x", nullptr));
    DataFolder::SetPath(dir_);  // as a new start
    DataFolder::Path();
    // Setting and asking for the path must not delete anything, since another running process
    // might still be writing there: all 2 + 4 files remain.
    EXPECT_EQ(Names(dir_).size(), stale.size() + kept.size()) << "only the claimant removes them";
    ASSERT_TRUE(DataFolder::Claim(nullptr));
    std::vector<std::string> expected = kept;
    // Claiming the folder leaves its own "lock" file there, so five names are expected.
    expected.push_back("lock");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(dir_), expected);
}

// The write does not create the missing parent folder. The error names the file asked for, not a
// temporary one.
TEST_F(DataFolderTest, FailedWriteNamesThePathAndTracesNothing) {
    const fs::path file = dir_ / "missing-folder" / "SaveData";
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(file, "bytes", &error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(Names(dir_), std::vector<std::string>{});
    EXPECT_TRUE(TracedPaths().empty());
}

TEST_F(DataFolderTest, TraceNamesFilesInsideTheFolderRelativeToIt) {
    // A sibling folder whose name starts with the data folder's name is outside it.
    const fs::path sibling = dir_.string() + "-other";
    // Both folders are made beforehand, because a write into a missing folder fails.
    fs::create_directories(dir_ / "sub");
    fs::create_directories(sibling);
    // The path is resolved before it is compared: "sub/../prefs.json" becomes "prefs.json". A file
    // outside the folder keeps its full path, even where plain text comparison would find the
    // folder's path at its start.
    const struct {
        fs::path file;
        std::string traced;
    } cases[] = {
        {DataFolder::File("SaveData"), "SaveData"},
        {dir_ / "sub" / "remote-config.json", "sub/remote-config.json"},
        {dir_ / "sub" / ".." / "prefs.json", "prefs.json"},
        {sibling / "SaveData", (sibling / "SaveData").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        Trace::StartRecording();
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(c.file, "{}", &error)) << error;
        EXPECT_EQ(TracedPaths(), std::vector<std::string>{c.traced});
    }
    // It lies beside the test's folder, so TearDown would leave it behind.
    fs::remove_all(sibling);
}

TEST_F(DataFolderTest, ReadFileTellsAbsentAndUnreadableFromEmpty) {
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once. The \r\n and the bytes above 0x7f must come back unchanged.
    const std::string binary("\0\xff\r\n\x80 end", 9);
    ASSERT_TRUE(WriteFileAtomic(dir_ / "binary", binary, nullptr));
    ASSERT_TRUE(WriteFileAtomic(dir_ / "empty", "", nullptr));
    fs::create_directories(dir_ / "folder");

    EXPECT_EQ(ReadFile(dir_ / "binary"), binary);
    EXPECT_EQ(ReadFile(dir_ / "empty"), "");
    EXPECT_EQ(ReadFile(dir_ / "absent"), std::nullopt);
    // On Linux a folder can be opened for reading but not read, so a successful open alone does
    // not tell that there is content.
    EXPECT_EQ(ReadFile(dir_ / "folder"), std::nullopt);
}

TEST_F(DataFolderTest, DefaultFolderFollowsTheEnvironmentAndIsCreated) {
    // Kept in named strings because the rows and the environment settings below use their c_str()
    // pointers.
    const std::string data = (dir_ / "xdg").string();
    const std::string home = (dir_ / "home").string();
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and the folder under HOME is used
    // as if it were unset.
    const struct {
        const char* name;
        const char* xdg;
        fs::path expected;
    } cases[] = {
        {"XDG_DATA_HOME set", data.c_str(), dir_ / "xdg" / "slip-away"},
        {"XDG_DATA_HOME unset", nullptr, dir_ / "home" / ".local" / "share" / "slip-away"},
        {"XDG_DATA_HOME relative", "relative/data", dir_ / "home" / ".local" / "share" / "slip-away"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        // HOME points into the test's folder in every row, so the fallback does not touch the
        // user's own data.
        ScopedEnv homeEnv("HOME", home.c_str());
        // Clears the path set in SetUp once both variables are in place, so the next Path() works
        // the folder out from them and creates it.
        DataFolder::SetPath({});
        EXPECT_EQ(DataFolder::Path(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
        EXPECT_EQ(DataFolder::File("SaveData"), c.expected / "SaveData");
    }
}

TEST_F(DataFolderTest, OverrideWinsOverTheEnvironment) {
    // A usable value that would be followed without the override. Its folder must not even be
    // created, which the last check confirms.
    ScopedEnv xdg("XDG_DATA_HOME", (dir_ / "xdg").c_str());
    DataFolder::SetPath(dir_ / "override");
    EXPECT_EQ(DataFolder::Path(), dir_ / "override");
    EXPECT_TRUE(fs::is_directory(dir_ / "override"));
    EXPECT_FALSE(fs::exists(dir_ / "xdg"));
}

}  // namespace
