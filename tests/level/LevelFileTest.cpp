// Tests of level files: what is written reads back the same, and bad content gives findings with file and path.
#include "level/LevelFile.hpp"

#include <gtest/gtest.h>

#include "platform/Resources.hpp"
#include "FindingTexts.hpp"

namespace MirvoEditor {
namespace {

using E = MirvoEvent;

// The path must match exactly, but the message just has to contain the given part, so messages can
// be reworded around it. One match is enough, so duplicates go unnoticed here; callers compare the
// number of findings for that.
bool HasFinding(const ContentFindings& findings, const std::string& path, const std::string& part) {
    for (const auto& f : findings)
        if (f.path == path && f.message.find(part) != std::string::npos) return true;
    return false;
}

TEST(LevelFile, WrittenLevelReadsBackTheSame) {
    // The level needs an image that exists as a resource, because reading looks images up by name
    // and reports a finding for an unknown one.
    const Image* cup = Resources::Get().LoadImage("Sample/sample");
    ASSERT_NE(cup, nullptr) << "the sample art is built with the tests";

    LevelData level;
    level._stageNumber = 4;
    level._stageColor = {0.25f, 0.5f, 0.75f, 1};
    level._backGround = cup;
    level._playerData._startPosition = {0, -380};
    level._playerData._playerStateData[0]->_triggerSprite = cup;
    level._playerData._playerStateData[0]->_stateChangeSound = "Sound/set";
    level._playerData._playerStateData[0]->_animationTime = 0.3f;
    level._stageItems.emplace_back("Coffee");
    level._stageItems[0]._sprite = cup;
    StageObjectData door("Door", Vec2{300.5f, -12});
    door._layer = 6;
    door._isReverse = true;
    EventResources drop;
    drop._trigger = MirvoEventTrigger::ドラッグ;
    drop._triggerSprite = cup;
    // The steps are picked so that all seven list types get written: the move has integers,
    // floats, strings and vectors, the sound step clips, the colour step colours, and the ゲームクリア
    // start step sprites. The screen shake has no lists at all.
    drop._events.emplace_back(E::オブジェクト移動);
    drop._events.emplace_back(E::音再生);
    (*drop._events[1]._clipResources)[0] = "Sound/doorOpen";
    drop._events.emplace_back(E::カラー変更);
    drop._events.emplace_back(E::画面揺れ);
    door._stageObjectEventResource[0]._eventResources.push_back(drop);
    // The null second frame must survive as an entry; dropping it would shorten the animation's
    // frame list.
    door._stageObjectEventResource[0]._sprites = {cup, nullptr};
    level._stageObjects.push_back(door);
    level._startEventContainers.emplace_back(E::ゲームクリア);
    level._hintTexts[2] = "看看门后面";

    const std::string written = LevelFile::Write(level);
    ContentFindings findings;
    const auto read = LevelFile::Read(written, "round.json", findings);
    ASSERT_TRUE(read);
    EXPECT_TRUE(findings.empty()) << Texts(findings);
    // Writing the level again must give the same text. That alone would not reveal data the writer
    // leaves out, since it would be missing from both texts, so the checks below look at the level
    // that was read.
    EXPECT_EQ(LevelFile::Write(*read), written);

    // Index 3 is the screen shake, after the move, the sound and the colour change.
    const auto& step = read->_stageObjects[0]._stageObjectEventResource[0]._eventResources[0]._events[3];
    EXPECT_EQ(step.Event(), E::画面揺れ);
    EXPECT_FALSE(step._intResources || step._floatResources || step._stringResources || step._colorResources)
        << "a step without lists reads back without lists";
    EXPECT_EQ(read->_stageObjects[0]._stageObjectEventResource[0]._eventResources[0].TriggerSprite(), cup)
        << "an image reads back as the same interned image";
    // 0.3f is not exactly 0.3: widened to double it would print as 0.30000001192092896. The comma
    // in the searched text makes sure the number ends after the 3.
    EXPECT_NE(written.find("\"_animationTime\": 0.3,"), std::string::npos) << "floats are written as their shortest decimal";
    // An absent list has to be left out of the file. Written as [], it would read back as present
    // but empty, which is a different step.
    EXPECT_EQ(written.find("_floatResources\": []"), std::string::npos);
}

TEST(LevelFile, MissingKeysKeepDefaults) {
    ContentFindings findings;
    const auto level = LevelFile::Read(R"({"_stageNumber": 2, "_stageObjects": [{"_name": "Boss"}]})", "small.json", findings);
    ASSERT_TRUE(level);
    EXPECT_TRUE(findings.empty()) << Texts(findings);
    EXPECT_EQ(level->_stageNumber, 2);
    EXPECT_EQ(level->_version, "1.0.6");
    ASSERT_EQ(level->_stageObjects.size(), 1u);
    // An object given with just a name still has its one default state.
    EXPECT_EQ(level->_stageObjects[0]._stageObjectEventResource.size(), 1u);
    EXPECT_EQ(level->_hintTexts.size(), 5u);
}

TEST(LevelFile, BadValuesAreFindingsWithFileAndPath) {
    ContentFindings findings;
    const auto level = LevelFile::Read(R"({
        "_stageNumber": "one",
        "_stageColor": [1, 1, 2, 1],
        "_backGround": "Nothing/here",
        "_stagObjects": [],
        "_stageItems": [{"_name": 5}],
        "_startEventContainers": [
            {"_event": 8, "_floatResources": [1, "long", 2]},
            {"_event": 10, "_clipResources": ["Sound/nothing"]},
            {"_event": 1, "_vectorResources": [[1, 2, 3]], "_intResources": [4294967296]},
            {"_event": 1, "_floatResources": [1e39], "_vectorResources": [[0, -1e39]]}
        ]
    })", "bad.json", findings);
    // Bad values cost findings, not the level: Read still returns one as long as the text is a
    // valid object.
    ASSERT_TRUE(level);
    // In a path, $ is the root and indexes count from 0. The colour has four numbers, so it is the
    // 2 that gets it refused. 4294967296 is 2 to the power of 32 and fits no 32-bit integer. 1e39
    // is above the largest float, about 3.4e38; inside a vector it makes the whole vector bad, so
    // that finding's path stops at the vector.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"$._stageNumber", "expected an integer"},
        {"$._stageColor", "expected a colour"},
        {"$._backGround", "no image \"Nothing/here\""},
        {"$._stagObjects", "unknown key"},
        {"$._stageItems[0]._name", "expected a string"},
        {"$._startEventContainers[0]._floatResources[1]", "expected a number"},
        {"$._startEventContainers[1]._clipResources[0]", "no sound \"Sound/nothing\""},
        {"$._startEventContainers[2]._vectorResources[0]", "expected a vector"},
        {"$._startEventContainers[2]._intResources[0]", "out of range"},
        {"$._startEventContainers[3]._floatResources[0]", "beyond the float range"},
        {"$._startEventContainers[3]._vectorResources[0]", "expected a vector"},
    };
    for (const auto& [path, part] : expected) EXPECT_TRUE(HasFinding(findings, path, part)) << path << "\n" << Texts(findings);
    // Equal counts rule out extra findings, such as a second one for the same value.
    EXPECT_EQ(findings.size(), expected.size()) << Texts(findings);
    for (const auto& f : findings) EXPECT_EQ(f.file, "bad.json");

    // What could be read is kept, and bad entries keep their place.
    EXPECT_EQ(level->_stageNumber, 0);
    // The bad entry becomes 0 in place. Skipping it would give {1, 2} and move the 2 to index 1,
    // where a step would read it as a different value.
    EXPECT_EQ((*level->_startEventContainers[0]._floatResources), (std::vector<float>{1, 0, 2}));
    EXPECT_EQ((*level->_startEventContainers[1]._clipResources)[0], "Sound/nothing") << "the sound path is kept";
    EXPECT_EQ(level->_stageItems[0]._name, "Item");
    EXPECT_EQ((*level->_startEventContainers[3]._floatResources)[0], 0.0f) << "a number past the float range is not read";
}

TEST(LevelFile, TextThatIsNoObjectGivesNoLevel) {
    // 100000 nested arrays. The reader must turn the depth into an error instead of following it
    // until the stack runs out.
    const std::string deep = "{\"_stageItems\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Unlike the 1e39 above, which costs a single value, 1e999 does not even fit a double, and the
    // whole text is refused.
    for (const std::string& text : {std::string(), std::string("[1, 2]"), std::string("{\"_stageNumber\": 1"),
                                     std::string("null"), std::string("{\"_stageColor\": [1e999, 0, 0, 1]}"), deep}) {
        // The nested text is over 200000 characters long, so the trace shows just its start.
        SCOPED_TRACE(text.substr(0, 40));
        ContentFindings findings;
        EXPECT_FALSE(LevelFile::Read(text, "x.json", findings));
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_TRUE(findings[0].IsError());
    }
}

TEST(LevelFile, ResourcesAndFiles) {
    ContentFindings findings;
    // A missing resource and a missing file are treated differently: the first returns nothing and
    // leaves the findings empty, the second adds one finding that names the file.
    EXPECT_FALSE(LevelFile::LoadResource("no_such_level", findings));
    EXPECT_TRUE(findings.empty()) << "a missing resource is the caller's to report";
    EXPECT_FALSE(LevelFile::Load("/nonexistent/level.json", findings));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].file, "/nonexistent/level.json");
    findings.clear();
    const auto first = LevelFile::LoadResource("level1", findings);
    ASSERT_TRUE(first) << "the game's first level is a resource";
    EXPECT_EQ(first->_stageNumber, 1);
    EXPECT_TRUE(findings.empty()) << Texts(findings);
}

}  // namespace
}  // namespace MirvoEditor
