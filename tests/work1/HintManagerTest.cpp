// The hint panel: the table of the device language, its localisation, revealing by row of the stage, the
// stored keys and the reported views; and the semicolon tables themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRunState.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/RunState.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "publisher/DesignService.hpp"
#include "shell/GameSetup.hpp"
#include "work1/Work1Setup.hpp"
#include "shell/TempDataFolder.hpp"
#include "work1/HintManager.hpp"
#include "work1/SemicolonTable.hpp"
#include "work1/StageNoManager.hpp"
#include "TraceLines.hpp"

namespace {

// Checks the reader of semicolon tables on literal text, then the hint panel that shows rows of
// such tables. Panel builds the hint manager in code, without a scene, for a given language and
// stage, and calls Init once its fields are wired. ReturnReward(1) then reveals the hint and
// ReturnReward(2) the answer. The tests compare the shown text with the same table read through
// Resources, and look for the reveal in the stored keys and the trace.
TEST(SemicolonTableTest, EveryLineIsARowSplitAtEverySemicolon) {
    // The carriage return before a line feed is dropped, two semicolons alone give three empty
    // fields, and the line feed at the end opens no further row.
    EXPECT_EQ(ReadSemicolonTable("label;hint;answer\nStage1;a;b;c\r\n;;\n"),
              (std::vector<TableRow>{{"label", "hint", "answer"}, {"Stage1", "a", "b", "c"}, {"", "", ""}}));
    EXPECT_EQ(ReadSemicolonTable("last line without a line feed"), (std::vector<TableRow>{{"last line without a line feed"}}));
    // Empty text gives no rows at all, not one row with an empty field.
    EXPECT_TRUE(ReadSemicolonTable("").empty());
}

class HintManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        RegisterWork1Types();
        Log::SetQuiet(true);
        DesignService::Initialize("test", "game key", "secret key");
        Trace::StartRecording();
    }
    void TearDown() override {
        Trace::StopRecording();
        AnalyticsJournal::Close();
        Log::SetQuiet(false);
    }
    TextComponent* Text(const char* name, GameObject* parent = nullptr) {
        return engine.CreateObject(name, parent)->AddComponent<TextComponent>();
    }
    // A panel for stage `stage` in the language `lang`, initialised.
    HintManager& Panel(const std::string& lang, int stage) {
        // The language has to be set before Init, which the panel's table, fonts and headings are
        // checked after.
        Device::SetLanguageOverride(lang);
        auto* label = engine.CreateObject("UIManager")->AddComponent<StageNoManager>();
        label->stageNo = stage;
        auto* hints = engine.CreateObject("HintPanel")->AddComponent<HintManager>();
        // The manager gets its stage from this label; the number picks the table row and ends the
        // stored keys.
        hints->stageNoManager = label;
        hints->hintLog = engine.CreateObject("HintLog");
        hints->answerLog = engine.CreateObject("AnswerLog");
        // hintText and answerText are not assigned here although the tests read them, so these two
        // children are there for the manager to find.
        Text("HintTextBox", hints->hintLog);
        Text("AnswerTextBox", hints->answerLog);
        hints->hintIndex = Text("HintIndex");
        hints->answerIndex = Text("AnswerIndex");
        hints->hintFrameCaution = Text("Caution");
        // Only these headings and the Traditional Chinese caution are filled in. The Japanese and
        // Korean ones stay empty, which is why those cases expect an empty heading.
        hints->hintIndex_cn = "提示";
        hints->hintIndex_en = "Hint";
        hints->hintFrameCaution_tw = "觀看影片";
        hints->viewHintBtn_img = engine.CreateObject("ViewHintBtn")->AddComponent<ImageComponent>();
        // Button and image are one object, so hiding the button hides its picture too.
        hints->viewHintBtn = &hints->viewHintBtn_img->gameObject();
        hints->Init();
        return *hints;
    }

    GameRunState run;  // a fresh run: clock, device, settings, every run-wide value
    TempDataFolder folder;
    Engine engine;
};

TEST_F(HintManagerTest, EachLanguageReadsItsOwnTableWithItsFontsAndHeadings) {
    struct Case {
        const char* lang;
        const char* file;
        const char* heading;  // Traditional Chinese shares the Simplified Chinese headings
        const char* font;
        int textSize;
    };
    // French has no table of its own and stands for the languages that fall back to English.
    for (const Case c : {Case{"ja", "HintAnswerDatabase_jp", "", "", 32}, Case{"en", "HintAnswerDatabase_en", "Hint", "", 32},
                         Case{"zh-Hant", "HintAnswerDatabase_tw", "提示", "zh", 50},
                         Case{"ko", "HintAnswerDatabase_ko", "", "ko", 50}, Case{"fr", "HintAnswerDatabase_en", "Hint", "", 32}}) {
        SCOPED_TRACE(c.lang);
        // Each pass adds another panel to the same engine under the same names, so the checks go
        // through the returned reference and not through a search by name.
        HintManager& hints = Panel(c.lang, 7);
        EXPECT_EQ(hints.fileName, c.file);
        EXPECT_EQ(hints.hintIndex->text, c.heading);
        EXPECT_EQ(hints.hintText->font, c.font);
        EXPECT_EQ(hints.hintText->fontSize, c.textSize);
        // The first 18 characters are "HintAnswerDatabase"; what remains is the language ending,
        // so "HintAnswerDatabase_jp" leads to "Localize/viewHint_jp".
        EXPECT_EQ(hints.viewHintBtn_img->sprite,
                  Resources::Get().LoadImage("Localize/viewHint" + std::string(c.file).substr(18)));
        // Row 7 of the table is stage 7's (the first line is row 0).
        const auto text = Resources::Get().LoadText("CSV/" + std::string(c.file), ResourceKind::Text);
        // Stops here if the table cannot be loaded, since the text is dereferenced below.
        ASSERT_TRUE(text);
        hints.ReturnReward(1);
        // Column 0 is the label, 1 the hint and 2 the answer.
        EXPECT_EQ(hints.hintText->text, ReadSemicolonTable(*text)[7][1]);
    }
    EXPECT_EQ(Panel("zh-Hant", 7).hintFrameCaution->text, "觀看影片");
}

TEST_F(HintManagerTest, EachRevealIsStoredAndReportedAgain) {
    HintManager& hints = Panel("en", 16);
    // The same section is revealed twice on purpose: the stored key stays at 1 while the trace
    // gets two reports.
    hints.ReturnReward(1);
    hints.ReturnReward(1);
    hints.ReturnReward(3);  // not a section
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(hints.hintLog->activeSelf());
    EXPECT_FALSE(hints.viewHintBtn->activeSelf());
    EXPECT_TRUE(hints.answerText->text.empty()) << "the answer waits for its own reveal";
    EXPECT_EQ(folder.store().GetInt("VIEW_HINT16"), 1);
    // The key must be absent, not merely 0: revealing the hint leaves the answer's key untouched.
    EXPECT_FALSE(folder.store().HasKey("VIEW_ANSWER16"));
    // The searched text is a piece of the JSON in the trace line, quotes included, and the raw
    // string spares escaping them.
    EXPECT_EQ(TraceCount(R"("name":"ViewHint:Stage16")"), 2);
    hints.ReturnReward(2);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(folder.store().GetInt("VIEW_ANSWER16"), 1);
    EXPECT_EQ(TraceCount(R"("name":"ViewAnswer:Stage16")"), 1);
    EXPECT_FALSE(hints.answerText->text.empty());
}

}  // namespace
