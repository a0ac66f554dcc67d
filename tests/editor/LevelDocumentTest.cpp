// Tests of the editor's level document: shipped levels keep their bytes, undo takes back any sequence of
// edits, and neither a failed save nor an unreadable level loses or overwrites anything.
#include "editor/LevelDocument.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "editor/LevelText.hpp"
#include "level/LevelFile.hpp"
#include "level/StepKinds.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Resources.hpp"
#include "FindingTexts.hpp"
#include "ScratchLevel.hpp"

namespace MirvoEditor {
namespace {

namespace fs = std::filesystem;

// Drives the level document as the editor does: open a scratch copy of a level, execute edit
// commands, undo, redo or save, then look at the result. Files are compared byte for byte through
// Bytes, where a file that can't be read becomes a marker text, so it shows up as a mismatch
// instead of ending the test. Levels in memory are compared as the text LevelFile::Write makes of
// them. RandomEdits supplies long mixed edit sequences for the undo test, while the other tests
// use one or two chosen edits.
std::string Bytes(const fs::path& file) { return ReadFile(file).value_or("<unreadable>"); }

TEST(LevelDocument, EveryShippedLevelSavesBackToTheSameBytes) {
    const auto files = ShippedLevels();
    // An empty or wrong folder would let the loop below pass without checking a single level.
    ASSERT_GT(files.size(), 30u);
    for (const fs::path& file : files) {
        const std::string bytes = Bytes(file);
        ContentFindings findings;
        const auto level = LevelFile::Read(bytes, file.string(), findings);
        ASSERT_TRUE(level) << file;
        EXPECT_TRUE(findings.empty()) << Texts(findings);
        // The writer also gets the old text, which is where it can find the layout and number
        // forms to keep.
        EXPECT_EQ(WriteLevelText(*level, bytes), bytes) << file.filename() << " changes when saved unchanged";
    }
}

// Both edited values are floats, yet they are written differently: the moved object's -210 stays
// without a decimal point, while the new step's duration comes out as 1.0.
TEST(LevelDocument, ChangedNumbersKeepTheirFormAndNewOnesFollowTheKit) {
    ScratchLevel scratch("w2_02_coat");
    LevelDocument document = LevelDocument::Open(scratch.file());
    document.Execute(SetValue<Vec2>("Move", [](LevelData& l) -> Vec2& { return l._stageObjects[0]._position; }, {-500.5f, -210}));
    EventResourceContainer wait(MirvoEvent::イベント遅延);
    document.Execute(InsertAt<EventResourceContainer>("Add wait", [](LevelData& l) -> auto& { return l._startEventContainers; }, 0, wait));
    std::string error;
    ASSERT_TRUE(document.Save(&error)) << error;
    const std::string saved = Bytes(scratch.file());
    EXPECT_NE(saved.find("\"_position\": [\n    -500.5,\n    -210\n   ]"), std::string::npos) << saved.substr(0, 900);
    EXPECT_NE(saved.find("\"_floatResources\": [\n    1.0\n   ]"), std::string::npos) << "a new duration keeps its decimal point";
}

// One random edit of the kinds the editor makes, on whatever the level holds.
class RandomEdits {
public:
    // A fixed seed lets a failing sequence be run again with the same build.
    explicit RandomEdits(unsigned seed) : random_(seed) {}

    // Rolls one of ten kinds of edit. A kind the level has nothing for falls through to the next,
    // and each such chain ends in an edit that needs no stage object or start step: with no
    // objects, a roll of 2 passes 3 and adds a start step in 4. Indices are drawn from the level
    // as it is now, so the command must be executed before the next one is asked for.
    EditCommand Next(const LevelData& level) {
        const size_t objects = level._stageObjects.size();
        switch (Pick(10)) {
            case 0:
                if (objects) {
                    const size_t o = Pick(objects);
                    // Whole-number positions, x from -720 to 719 and y from -300 to 299.
                    const Vec2 at{static_cast<float>(Pick(1440)) - 720, static_cast<float>(Pick(600)) - 300};
                    return SetValue<Vec2>("move", [o](LevelData& l) -> Vec2& { return l._stageObjects[o]._position; }, at);
                }
                [[fallthrough]];
            case 1:
                // The + 1 allows the place after the last object: with three objects the index is
                // 0 to 3, and 3 appends.
                return InsertAt<StageObjectData>("add object", Objects(), Pick(objects + 1), StageObjectData("New" + std::to_string(Pick(99))));
            case 2:
                if (objects) return RemoveAt<StageObjectData>("remove object", Objects(), Pick(objects));
                [[fallthrough]];
            case 3:
                // Both picks may give the same index. The undo test expects one undo for each
                // executed edit, so a move to the same place has to count as one too.
                if (objects > 1) return MoveWithin<StageObjectData>("reorder objects", Objects(), Pick(objects), Pick(objects));
                [[fallthrough]];
            case 4: {
                // Pick leaves out its upper bound, so MAX itself is never made into a step.
                const auto kind = static_cast<MirvoEvent>(Pick(static_cast<size_t>(MirvoEvent::MAX)));
                return InsertAt<EventResourceContainer>("add start step", StartSteps(), Pick(level._startEventContainers.size() + 1),
                                                        EventResourceContainer(kind));
            }
            case 5:
                if (!level._startEventContainers.empty())
                    return RemoveAt<EventResourceContainer>("remove start step", StartSteps(), Pick(level._startEventContainers.size()));
                [[fallthrough]];
            case 6: {
                // Needs a level with at least five hint texts, index 0 to 4.
                const size_t t = Pick(5);
                return SetValue<std::string>("hint", [t](LevelData& l) -> std::string& { return l._hintTexts[t]; }, "hint " + std::to_string(Pick(1000)));
            }
            case 7:
                if (objects) {
                    const size_t o = Pick(objects);
                    // The index is captured by value because the command, and the function in it,
                    // outlive this call and are used again by undo and redo.
                    return InsertAt<StageObjectEventResources>(
                        "add state", [o](LevelData& l) -> auto& { return l._stageObjects[o]._stageObjectEventResource; },
                        Pick(level._stageObjects[o]._stageObjectEventResource.size() + 1), StageObjectEventResources());
                }
                [[fallthrough]];
            case 8: {
                // Picks without a check, so the level must come with at least one player state;
                // none of the edits here removes one.
                const size_t s = Pick(level._playerData._playerStateData.size());
                // The list holds pointers, so this edit changes the state behind the pointer and
                // leaves the list itself alone. Times run from 0 to 9.9 in tenths: a pick of 37
                // gives 3.7.
                return SetValue<float>("player timing", [s](LevelData& l) -> float& { return l._playerData._playerStateData[s]->_animationTime; },
                                       static_cast<float>(Pick(100)) / 10);
            }
            default:
                return InsertAt<std::shared_ptr<PlayerStateData>>(
                    "add player state", [](LevelData& l) -> auto& { return l._playerData._playerStateData; },
                    Pick(level._playerData._playerStateData.size() + 1), std::make_shared<PlayerStateData>());
        }
    }

private:
    // An index from 0 to n - 1, as the distribution includes both its ends. n must not be 0: the
    // unsigned n - 1 would wrap round to the largest size_t.
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    // The function finds the list in whichever level it is given. Its auto& return type matters,
    // since a lambda without it would return a copy of the list.
    static Place<std::vector<StageObjectData>> Objects() {
        return [](LevelData& l) -> auto& { return l._stageObjects; };
    }
    static Place<std::vector<EventResourceContainer>> StartSteps() {
        return [](LevelData& l) -> auto& { return l._startEventContainers; };
    }
    std::mt19937 random_;
};

TEST(LevelDocument, AnySequenceOfEditsUndoesBackToTheOriginalAndRedoesAgain) {
    for (const std::string name : {"w2_02_coat", "w2_20_decoy", "w2_30_finale"}) {
        ScratchLevel scratch(name);
        LevelDocument document = LevelDocument::Open(scratch.file());
        const std::string original = LevelFile::Write(document.level());
        // The name's length shifts the seed by 10, 11 or 12, so the three levels get different
        // sequences. A further name of the same length would share one.
        RandomEdits edits(20270104u + static_cast<unsigned>(name.size()));
        constexpr int kEdits = 300;
        for (int i = 0; i < kEdits; ++i) document.Execute(edits.Next(document.level()));
        const std::string edited = LevelFile::Write(document.level());
        // If the edits had changed nothing, the comparison after the undos would prove nothing.
        ASSERT_NE(edited, original);
        for (int i = 0; i < kEdits; ++i) ASSERT_TRUE(document.Undo()) << name << ": undo " << i;
        // Exactly as many undos as edits: opening the level adds no step of its own.
        EXPECT_FALSE(document.Undo());
        EXPECT_EQ(LevelFile::Write(document.level()), original) << name;
        for (int i = 0; i < kEdits; ++i) ASSERT_TRUE(document.Redo());
        EXPECT_EQ(LevelFile::Write(document.level()), edited) << name;
    }
}

TEST(LevelDocument, AFailedSaveKeepsTheEditsInMemoryAndInTheRecoveryFile) {
    ScratchLevel scratch("w2_02_coat");
    const std::string original = Bytes(scratch.file());
    std::string edited;
    {
        // The document lives only in this block, so it is gone before the next one opens the same
        // level, as when the editor is closed and started again.
        LevelDocument document = LevelDocument::Open(scratch.file());
        EXPECT_FALSE(document.recoveryOffered());
        EXPECT_FALSE(fs::exists(document.recoveryFile())) << "opening writes nothing";
        document.Execute(SetValue<std::string>("Rename", [](LevelData& l) -> std::string& { return l._stageObjects[0]._name; }, "Rack"));
        edited = LevelFile::Write(document.level());
        // Forces the recovery file out now, so the check below need not wait for it.
        document.FlushRecovery();
        ASSERT_TRUE(fs::exists(document.recoveryFile())) << "every change reaches the recovery file";

        // The level's place is taken by a folder: the rename over it fails as a full disk or a
        // read-only file would, whoever runs the test.
        fs::remove(scratch.file());
        // Makes the folder and another inside it; a folder that isn't empty can't be cleared away
        // by a plain remove either.
        fs::create_directories(scratch.file() / "blocked");
        std::string error;
        EXPECT_FALSE(document.Save(&error));
        EXPECT_NE(error.find(scratch.file().filename().string()), std::string::npos) << error;
        EXPECT_TRUE(document.unsaved());
        EXPECT_EQ(document.level()._stageObjects[0]._name, "Rack");
        fs::remove_all(scratch.file());
        // The temporary stream closes at the end of this statement, so the original is complete on
        // disk before the next session reads it.
        std::ofstream(scratch.file()) << original;
    }
    // The next session is offered the recovered level; taking it is one change that can be undone.
    LevelDocument next = LevelDocument::Open(scratch.file());
    ASSERT_TRUE(next.recoveryOffered());
    std::string error;
    ASSERT_TRUE(next.AcceptRecovery(&error)) << error;
    EXPECT_EQ(LevelFile::Write(next.level()), edited);
    ASSERT_TRUE(next.Save(&error)) << error;
    EXPECT_FALSE(fs::exists(next.recoveryFile())) << "a good save ends the recovery file";
    EXPECT_NE(Bytes(scratch.file()).find("\"Rack\""), std::string::npos);
    ASSERT_TRUE(next.Undo());
    ContentFindings findings;
    // The original goes through the reader and writer too, so only content counts here, not the
    // file's own layout. The undo comes after a save, which therefore must not clear the undo
    // steps.
    EXPECT_EQ(LevelFile::Write(next.level()), LevelFile::Write(*LevelFile::Read(original, "", findings)));
}

TEST(LevelDocument, AnUnreadableLevelOpensWithItsFindingsAndWritesNothing) {
    ScratchLevel scratch("w2_02_coat");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{ \"_stageNumber\": ", "$"},                     // cut short: not JSON at all
        {R"({"_stageNumber": "two", "_stageObjects": 4})", "$._stageNumber"},  // JSON, wrong types
    };
    for (const auto& [text, path] : cases) {
        { std::ofstream(scratch.file(), std::ios::trunc) << text; }
        // Taken once the braces above have closed the stream, so the test's own write can't move
        // the time afterwards.
        const auto before = fs::last_write_time(scratch.file());
        LevelDocument document = LevelDocument::Open(scratch.file());
        ASSERT_FALSE(document.findings().empty()) << text;
        EXPECT_TRUE(std::any_of(document.findings().begin(), document.findings().end(),
                                [&](const ContentFinding& f) { return f.file == scratch.file().string() && f.IsError(); }))
            << Texts(document.findings());
        EXPECT_EQ(Bytes(scratch.file()), text);
        // Also catches a rewrite with identical bytes, which the comparison above would miss.
        EXPECT_EQ(fs::last_write_time(scratch.file()), before);
        EXPECT_FALSE(fs::exists(document.recoveryFile()));
        EXPECT_FALSE(document.unsaved());
        // Saving over it keeps what was there.
        std::string error;
        // Save has to write even though unsaved() is false: the unreadable text moves to a file
        // beside it and a readable level takes its place. On the second pass the copy must hold
        // the second text, not the one left by the first.
        ASSERT_TRUE(document.Save(&error)) << error;
        EXPECT_EQ(Bytes(scratch.file().string() + ".unreadable"), text);
        ContentFindings findings;
        EXPECT_TRUE(LevelFile::Load(scratch.file(), findings));
    }
}

TEST(LevelDocument, TheContentCheckFollowsEveryChange) {
    ScratchLevel scratch("w2_02_coat");
    LevelDocument document = LevelDocument::Open(scratch.file());
    // The level must start without findings, or those below could not be put down to the rename.
    EXPECT_TRUE(document.findings().empty()) << Texts(document.findings());
    document.Execute(SetValue<std::string>("Rename", [](LevelData& l) -> std::string& { return l._stageObjects[0]._name; }, "Rack"));
    ASSERT_FALSE(document.findings().empty()) << "steps naming CoatRack now lead nowhere";
    // The finding points into the renamed object's own entry, and it appears and goes with Execute
    // and Undo alone, with no separate call to check.
    EXPECT_NE(document.findings().front().path.find("$._stageObjects[0]"), std::string::npos) << Texts(document.findings());
    document.Undo();
    EXPECT_TRUE(document.findings().empty()) << Texts(document.findings());
}

// The state is measured against what was last saved, not by whether edits were made: undoing can
// clear it before a save and set it after one.
TEST(LevelDocument, UnsavedMeansTheRecordDiffersFromTheFile) {
    ScratchLevel scratch("w2_02_coat");
    LevelDocument document = LevelDocument::Open(scratch.file());
    const auto rename = [&](const char* name) {
        document.Execute(SetValue<std::string>("Rename", [](LevelData& l) -> std::string& { return l._stageItems[0]._name; }, name));
    };
    EXPECT_FALSE(document.unsaved());
    rename("Jacket");
    EXPECT_TRUE(document.unsaved());
    document.Undo();
    EXPECT_FALSE(document.unsaved()) << "undone back to the file";
    document.Redo();
    std::string error;
    ASSERT_TRUE(document.Save(&error)) << error;
    EXPECT_FALSE(document.unsaved());
    document.Undo();
    EXPECT_TRUE(document.unsaved()) << "the file now holds the jacket";
}

TEST(LevelDocument, KitSourceAndNewLevels) {
    // These two are opened in the shipped folder itself, so nothing here may save them.
    EXPECT_TRUE(LevelDocument::Open(kLevels / "w2_05_roof.json").kitSource());
    EXPECT_FALSE(LevelDocument::Open(kLevels / "w2_05b_roof.json").kitSource()) << "part files have no source of their own";

    // Only the folder is created. Opening a path with no file gives the template level in memory,
    // and the file first appears with Save.
    const fs::path fresh = fs::temp_directory_path() / "editor-new" / "w2_31_new.json";
    fs::create_directories(fresh.parent_path());
    LevelDocument document = LevelDocument::Open(fresh);
    EXPECT_TRUE(document.findings().empty()) << "the template is a sound level: " << Texts(document.findings());
    EXPECT_FALSE(fs::exists(fresh));
    std::string error;
    ASSERT_TRUE(document.Save(&error)) << error;
    ContentFindings findings;
    ASSERT_TRUE(LevelFile::Load(fresh, findings));
    EXPECT_TRUE(findings.empty()) << Texts(findings);
    fs::remove_all(fresh.parent_path());
}

}  // namespace
}  // namespace MirvoEditor
