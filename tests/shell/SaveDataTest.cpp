// Tests of the save record: its exact file bytes, the progress rule, reset, and reading bytes back.
#include "shell/SaveData.hpp"

#include <gtest/gtest.h>

namespace MirvoEditor {
namespace {

// Watched the opening, finished the first tutorial, cleared up to stage 3, switched the sound off.
SaveData ExamplePlayer() {
    SaveData data;
    data.SetIsOpeningWatch(true);
    data.SetIsTutorialWatch(true);
    data.SetProgress(3);
    data.SetIsSoundEnabled(false);
    return data;
}

TEST(SaveData, ExamplePlayerBytes) {
    // The bytes are fixed down to key order and the lack of spaces. Renaming a key would also make
    // existing saves report it as missing. _isFirstTime is still true because ExamplePlayer leaves
    // it alone.
    EXPECT_EQ(ExamplePlayer().ToJson(),
              "{\"_isFirstTime\":true,\"_isOpeningWatch\":true,\"_isTutorialWatch\":true,\"_isTutorial2Watch\":false,"
              "\"_isSt15EndingWatch\":false,\"_isSt30OpeningWatch\":false,\"_isSt30EndingWatch\":false,"
              "\"_isSoundEnabled\":false,\"_progress\":3}");
}

TEST(SaveData, FreshPlayerDefaults) {
    const SaveData data;
    EXPECT_TRUE(data.IsFirstTime());
    EXPECT_TRUE(data.IsSoundEnabled());
    // Of the eight flags only first-time and sound begin as true. Joining the other six with ||
    // fails if even one of them is set.
    EXPECT_FALSE(data.IsOpeningWatch() || data.IsTutorialWatch() || data.IsTutorial2Watch() || data.IsSt15EndingWatch() ||
                 data.IsSt30OpeningWatch() || data.IsSt30EndingWatch());
    EXPECT_EQ(data.Progress(), 0);
    EXPECT_EQ(data.ToJson(),
              "{\"_isFirstTime\":true,\"_isOpeningWatch\":false,\"_isTutorialWatch\":false,\"_isTutorial2Watch\":false,"
              "\"_isSt15EndingWatch\":false,\"_isSt30OpeningWatch\":false,\"_isSt30EndingWatch\":false,"
              "\"_isSoundEnabled\":true,\"_progress\":0}");
}

TEST(SaveData, ProgressNeverGoesDownExceptThroughTheDebugSetter) {
    SaveData data;
    data.SetProgress(5);
    // 3 is below the stored 5, so it is ignored.
    data.SetProgress(3);
    EXPECT_EQ(data.Progress(), 5);
    data.SetProgressDebug(3);
    EXPECT_EQ(data.Progress(), 3);
    // The comparison is with the current value and not with the highest ever reached: after the
    // debug setter's 3, a 4 counts as progress although 5 had been stored before.
    data.SetProgress(4);
    EXPECT_EQ(data.Progress(), 4);
    // The debug setter does not clamp either, so the record can hold a negative number in memory.
    data.SetProgressDebug(-2);
    EXPECT_EQ(data.Progress(), -2);
}

TEST(SaveData, ClearGoesBackToAFreshPlayer) {
    SaveData data = ExamplePlayer();
    // Together with the example player's four changes, these five make all nine fields differ from
    // their defaults, so a field that Clear forgot would show in the JSON.
    data.SetIsFirstTime(false);
    data.SetIsTutorial2Watch(true);
    data.SetIsSt15EndingWatch(true);
    data.SetIsSt30OpeningWatch(true);
    data.SetIsSt30EndingWatch(true);
    data.Clear();
    EXPECT_EQ(data.ToJson(), SaveData().ToJson());
}

TEST(SaveData, BytesReadBackWhole) {
    SaveData data = ExamplePlayer();
    data.SetIsSt30EndingWatch(true);
    // The largest 32-bit signed value must be read back without being reported as out of range.
    data.SetProgressDebug(2147483647);
    std::vector<std::string> problems;
    const SaveData read = SaveData::FromJson(data.ToJson(), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(read.ToJson(), data.ToJson());
}

TEST(SaveData, DamagedBytesKeepWhatCouldBeRead) {
    struct Case {
        std::string text;
        std::vector<std::string> problems;  // a part of each expected problem, in order
        int progress;
        bool opening;
    };
    // The first cases cannot be used at all and give plain defaults with one problem. In the
    // fourth, two of nine keys are present, so seven problems follow in key order while 7 and true
    // are kept. A flag given as 1 is refused, not converted. 4294967296 is 2 to the 32nd and would
    // become 0 if cut to 32 bits, so only the problem list tells a refusal from a silent cut. A
    // progress of -3 is read as 0, and the opening flag beside it survives.
    const std::vector<Case> cases = {
        {"", {"not valid JSON"}, 0, false},
        {"{\"_isFirstTime\":tru", {"not valid JSON"}, 0, false},
        {"[true]", {"expected a JSON object"}, 0, false},
        {"{\"_isOpeningWatch\":true,\"_progress\":7}",
         {"\"_isFirstTime\"", "\"_isTutorialWatch\"", "\"_isTutorial2Watch\"", "\"_isSt15EndingWatch\"",
          "\"_isSt30OpeningWatch\"", "\"_isSt30EndingWatch\"", "\"_isSoundEnabled\""},
         7, true},
        {"{\"_isFirstTime\":true,\"_isOpeningWatch\":1,\"_isTutorialWatch\":false,\"_isTutorial2Watch\":false,"
         "\"_isSt15EndingWatch\":false,\"_isSt30OpeningWatch\":false,\"_isSt30EndingWatch\":false,"
         "\"_isSoundEnabled\":true,\"_progress\":4294967296,\"extra\":0}",
         {"\"_isOpeningWatch\" is not true or false", "\"_progress\" is not a 32-bit integer", "unknown key \"extra\""}, 0, false},
        {"{\"_progress\":1e999}", {"not valid JSON"}, 0, false},
        {std::string(100000, '[') + std::string(100000, ']'), {"not valid JSON: nesting deeper"}, 0, false},
        {"{\"_isFirstTime\":true,\"_isOpeningWatch\":true,\"_isTutorialWatch\":false,\"_isTutorial2Watch\":false,"
         "\"_isSt15EndingWatch\":false,\"_isSt30OpeningWatch\":false,\"_isSt30EndingWatch\":false,"
         "\"_isSoundEnabled\":true,\"_progress\":-3}",
         {"\"_progress\" is negative"}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> problems;
        const SaveData data = SaveData::FromJson(c.text, problems);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(problems.size(), c.problems.size());
        // Each expected text is only a part of the message, so wording around it may change, but
        // the order of the problems may not.
        for (size_t i = 0; i < problems.size(); ++i) EXPECT_NE(problems[i].find(c.problems[i]), std::string::npos) << problems[i];
        EXPECT_EQ(data.Progress(), c.progress);
        EXPECT_EQ(data.IsOpeningWatch(), c.opening);
        EXPECT_TRUE(data.IsSoundEnabled()) << "unread keys keep their defaults";
    }
}

}  // namespace
}  // namespace MirvoEditor
