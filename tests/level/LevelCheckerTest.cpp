// Tests of the level check and the content check over level files: each authoring error kind is found
// in a small broken fixture with its JSON path, and a sound level passes.
#include "level/LevelChecker.hpp"

#include <gtest/gtest.h>

#include "level/LevelFile.hpp"
#include "platform/Resources.hpp"
#include "shell/ContentCheck.hpp"
#include "FindingTexts.hpp"

namespace MirvoEditor {
namespace {

// The closing slash matters, since the tests append file names directly to this string.
const std::string kFixtures = std::string(GAME_SOURCE_DIR) + "/tests/level/fixtures/";

// One finding the report must hold. The path has to match exactly, while `part` may stand anywhere
// in the message, so the wording around it can change without breaking the test.
struct Expected {
    ContentFinding::Severity severity;
    std::string path;
    std::string part;
};

TEST(LevelChecker, FindsEveryErrorKindInTheBrokenFixture) {
    // The common start of the step paths. All the broken steps sit in the first event list of the
    // first object's first state, so the number added after it is the step's place in that list.
    const std::string events = "$._stageObjects[0]._stageObjectEventResource[0]._eventResources[0]._events";
    const auto Error = ContentFinding::Severity::Error;
    const auto Warning = ContentFinding::Severity::Warning;
    const std::vector<Expected> expected = {
        {Error, "$._backGround", "no image \"Missing/background\""},
        {Error, events + "[0]._event", "step kind 35 is out of range"},
        {Error, events + "[1]._intResources", "ステート変更 (9) reads 1 integer; the list is absent"},
        {Error, events + "[2]._stringResources[0]", "names the object \"Ghost\""},
        {Error, events + "[3]._stringResources[0]", "names the item \"Key\""},
        {Error, events + "[4]._intResources[2]", "event list 5 of state 0 of \"Door\", which has 2 event lists"},
        {Error, events + "[5]._intResources[0]", "state 3 of \"Door\", which has 1 state"},
        {Error, events + "[6]._clipResources[0]", "no sound \"Sound/missing\""},
        {Error, events + "[7]._stringResources[0]", "no level at LevelDatas/noSuchLevel"},
        {Error, "$._stageObjects[0]._stageObjectEventResource[0]._eventResources[1]._trigger", "trigger 7 is out of range"},
        {Warning, "$._stageItems[1]._name", "item name \"Coffee\" is also used at $._stageItems[0]"},
        {Warning, "$._stageObjects[1]._name", "object name \"Door\" is also used at $._stageObjects[0]"},
    };
    const ContentReport report = ContentCheck::CheckLevels({kFixtures + "broken_level.json"});
    for (const auto& e : expected) {
        // Each expected finding is looked for in the whole report, so the order of the findings
        // does not matter. One single finding must match in severity, path, message part and file
        // together.
        bool found = false;
        for (const auto& f : report.findings)
            found = found || (f.severity == e.severity && f.path == e.path && f.message.find(e.part) != std::string::npos &&
                              f.file == kFixtures + "broken_level.json");
        EXPECT_TRUE(found) << e.path << ": " << e.part << "\nfound:\n" << Texts(report.findings);
    }
    // The search above only proves that nothing is missing; the equal size proves that nothing
    // extra was reported. The 12 rows are 10 errors and 2 warnings, so a new row must also change
    // the counts below.
    EXPECT_EQ(report.findings.size(), expected.size()) << Texts(report.findings);
    EXPECT_EQ(report.errorCount(), 10);
    EXPECT_EQ(report.warningCount(), 2);
}

TEST(LevelChecker, SoundLevelHasNoFindings) {
    const ContentReport report = ContentCheck::CheckLevels({kFixtures + "good_level.json"});
    EXPECT_TRUE(report.findings.empty()) << Texts(report.findings);
}

// Each list a kind reads is checked on its own; entries beyond what a kind reads are no error.
TEST(LevelChecker, ShortListsAreNamedOnePerList) {
    // The level is built in memory and handed straight to the checker, so no file reading can add
    // findings of its own.
    LevelData level;
    level._stageObjects.emplace_back("Desk");
    EventResourceContainer move(MirvoEvent::オブジェクト移動);
    // An absent list and an empty one are different cases with different messages. The reset float
    // list must be told as "absent", the empty vector list as "has 0", and neither may hide the
    // other although both belong to one step.
    move._floatResources.reset();
    move._vectorResources = std::vector<Vec2>{};
    EventResourceContainer combine(MirvoEvent::アイテム合成);
    combine._stringResources = std::vector<std::string>{};
    // The third step carries a string it has no use for. It has no row in the expected list, so
    // any finding about it fails the size check.
    EventResourceContainer hide(MirvoEvent::主人公非表示);
    hide._stringResources = std::vector<std::string>{"extra"};
    level._startEventContainers = {move, combine, hide};
    ContentFindings findings;
    LevelChecker::Check(level, "level.json", findings);
    // Order counts here, because rows and findings are compared index by index: steps in list
    // order, and the float list before the vector list within the first step.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"$._startEventContainers[0]._floatResources", "reads 1 float; the list is absent"},
        {"$._startEventContainers[0]._vectorResources", "reads 1 vector; the list has 0"},
        {"$._startEventContainers[1]._stringResources", "アイテム合成 (4) reads 1 string"},
    };
    // This has to stop the test on a mismatch, since the loop below indexes the findings by the
    // expected count.
    ASSERT_EQ(findings.size(), expected.size()) << Texts(findings);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(findings[i].path, expected[i].first);
        EXPECT_NE(findings[i].message.find(expected[i].second), std::string::npos) << findings[i].message;
    }
}

// An object is drawn or an invisible tap area by its first picture; a frame that breaks with that is found.
TEST(LevelChecker, FramesFollowWhetherTheObjectIsDrawn) {
    // An empty image is enough: the cases tell a frame with a picture from one without by whether
    // the pointer is null.
    static const Image picture{};
    struct Case {
        const char* name;
        // The outer list holds the object's states, the inner one the frames of each state.
        std::vector<std::vector<const Image*>> states;
        std::vector<std::string> paths;  // of the frames found, under the object's states
    };
    // The first frame of the first state sets the rule for all the others. With {picture, null,
    // picture} the object counts as drawn, so only the null at `[0]._sprites[1]` is found. With
    // {null} then {picture} it is a tap area, and the later picture at `[1]._sprites[0]` is the
    // odd one out.
    const std::vector<Case> cases = {
        {"drawn throughout", {{&picture}, {&picture, &picture}}, {}},
        {"tap area throughout", {{nullptr}, {nullptr}}, {}},
        {"drawn, later state without a picture", {{&picture}, {&picture}, {nullptr}}, {"[2]._sprites[0]"}},
        {"drawn, blank frame in an animation", {{&picture, nullptr, &picture}}, {"[0]._sprites[1]"}},
        {"tap area, later state with a picture", {{nullptr}, {&picture}}, {"[1]._sprites[0]"}},
    };
    for (const Case& c : cases) {
        LevelData level;
        level._stageObjects.emplace_back("Parcel");
        // A new object already has a state, which would shift the indices in the expected paths by
        // one.
        level._stageObjects[0]._stageObjectEventResource.clear();
        for (const auto& frames : c.states) {
            level._stageObjects[0]._stageObjectEventResource.emplace_back();
            level._stageObjects[0]._stageObjectEventResource.back()._sprites = frames;
        }
        ContentFindings findings;
        LevelChecker::Check(level, "level.json", findings);
        ASSERT_EQ(findings.size(), c.paths.size()) << c.name << "\n" << Texts(findings);
        for (size_t i = 0; i < c.paths.size(); ++i) {
            EXPECT_EQ(findings[i].path, "$._stageObjects[0]._stageObjectEventResource" + c.paths[i]) << c.name;
            EXPECT_NE(findings[i].message.find("\"Parcel\""), std::string::npos) << findings[i].message;
        }
    }
}

// A branch among an object's lists is bound to its own state by level construction; a start step is not.
TEST(LevelChecker, BranchIndicesFollowTheOwner) {
    LevelData level;
    level._stageObjects.emplace_back("Desk");
    level._stageObjects[0]._stageObjectEventResource.resize(2);
    // State 1 gets two lists while state 0 keeps none. The same pair of list indices is therefore
    // valid in one state and out of range in the other, which is what both halves of the test rest
    // on.
    level._stageObjects[0]._stageObjectEventResource[1]._eventResources.resize(2);
    EventResourceContainer branch(MirvoEvent::プレイヤー分岐);
    // The integers are the authored state, the list for true, the list for false and the state
    // asked about. The authored state 0 has no lists, so this passes only if the checker uses
    // state 1, where the branch sits.
    branch._intResources = std::vector<int>{0, 1, 0, 0};  // lists 1 and 0 of the state it sits in
    level._stageObjects[0]._stageObjectEventResource[1]._eventResources[0]._events.push_back(branch);
    ContentFindings findings;
    LevelChecker::Check(level, "level.json", findings);
    EXPECT_TRUE(findings.empty()) << "authored owner and state are rewritten, so they are not checked\n" << Texts(findings);

    EventResourceContainer start = branch;
    (*start._stringResources)[0] = "Desk";  // a start step keeps its authored owner: Desk, state 0, which has no lists
    level._startEventContainers.push_back(start);
    // The findings are still empty from the first half, so the same container can be used again.
    // The object's own branch is checked once more and must stay silent.
    LevelChecker::Check(level, "level.json", findings);
    // State 0 of Desk has no lists, so list 1 and list 0 are both out of range, giving one finding
    // for each at integers 1 and 2.
    ASSERT_EQ(findings.size(), 2u) << Texts(findings);
    EXPECT_EQ(findings[0].path, "$._startEventContainers[0]._intResources[1]");
    EXPECT_EQ(findings[1].path, "$._startEventContainers[0]._intResources[2]");
}

TEST(LevelChecker, ContentCheckOfFoldersAndMissingPaths) {
    // A folder stands for the level files in it. The sound fixture adds no errors, so the total
    // equals that of the broken one; another broken fixture put in this folder would change it.
    const ContentReport folder = ContentCheck::CheckLevels({kFixtures});
    EXPECT_EQ(folder.errorCount(), 10) << "the folder holds the broken and the sound fixture";
    // A path that does not exist is reported as a finding, so a mistyped name cannot pass as a
    // check without errors.
    const ContentReport missing = ContentCheck::CheckLevels({kFixtures + "absent.json"});
    ASSERT_EQ(missing.findings.size(), 1u);
    EXPECT_NE(missing.findings[0].message.find("no such level file or folder"), std::string::npos);
}

}  // namespace
}  // namespace MirvoEditor
