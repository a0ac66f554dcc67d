// Stage 16 beyond its endings (Work1EndingsTest plays those): a clear below the stored progress, and the
// hint videos, from the top bar and from the out panel's hint panel.
#include <string>
#include <vector>

#include "e2e/Work1StageRun.hpp"
#include "shell/GameManager.hpp"

namespace {

class Stage16Test : public Work1StageRun {};

// A clear below the stored progress shows the panel and stores its keys, but raises nothing and reports
// no completion.
TEST_F(Stage16Test, ClearBelowTheStoredProgressSendsNoCompletion) {
    folder.store().SetInt("CLEAR", 20);
    Start("Stage16");
    EXPECT_EQ(Play("stage16_clear_same_sheep_twice.play"), "");
    EXPECT_EQ(folder.store().GetInt("CLEAR"), 20);
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start pre_stage16"}));
}

TEST_F(Stage16Test, FirstVideoRevealsTheHintTheNextHintAndAnswerAndRetriesKeepTheCount) {
    Start("Stage16");
    EXPECT_EQ(Play("stage16_hint.play", "videos"), "");
    EXPECT_EQ(MirvoEditor::GameManager::Instance()->tipNum, 1);
    EXPECT_TRUE(Traced(R"("player":"effect","action":"pause")")) << "the stage's sound pauses while a video shows";
    EXPECT_TRUE(Traced(R"("player":"effect","action":"resume")"));
    EXPECT_EQ(Play("stage16_hint.play", "retry"), "");
    EXPECT_EQ(MirvoEditor::GameManager::Instance()->tipNum, 1) << "a retry keeps the visit's hint grants";
}

TEST_F(Stage16Test, TheOutPanelsHintLeadsToVideosThroughTheCoversAndTheTopBarWaits) {
    Start("Stage16");
    EXPECT_EQ(Play("stage16_hint_from_out.play"), "");
}

TEST_F(Stage16Test, ATapThatChangesNothingShowsTheQuestionMarkAndOneThatDoesNot) {
    Start("Stage16");
    auto question = [this] { return engine.FindByName("TapQuestion") != nullptr; };
    ASSERT_EQ(Play("stage16_unanswered_taps.play", "way_out"), "");
    EXPECT_TRUE(question());
    ASSERT_EQ(Play("stage16_unanswered_taps.play", "shaver"), "");
    EXPECT_FALSE(question()) << "picking the shaver up and shearing a sheep both show what they did";
}

TEST_F(Stage16Test, NoVideoToShowOpensTheErrorPanel) {
    Start("Stage16", "nofill");
    EXPECT_EQ(Play("stage16_hint_unavailable.play"), "");
    EXPECT_EQ(MirvoEditor::GameManager::Instance()->tipNum, 0);
}

}  // namespace
