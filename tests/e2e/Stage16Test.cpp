// Stage 16 played headless to each of its endings by the play scripts beside this file, with the
// progression events and the stored "CLEAR" checked afterwards.
#include <string>
#include <vector>

#include "e2e/Work1StageRun.hpp"
#include "shell/GameManager.hpp"

namespace {

class Stage16Test : public Work1StageRun {};

struct Stage16Ending {
    const char* play;
    std::vector<std::string> events;
};

class Stage16EndingTest : public Stage16Test, public ::testing::WithParamInterface<Stage16Ending> {};

TEST_P(Stage16EndingTest, PlaysToItsEnding) {
    Start("Stage16");
    EXPECT_EQ(Play(GetParam().play), "");
    EXPECT_EQ(Progression(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, Stage16EndingTest,
    ::testing::Values(Stage16Ending{"stage16_clear.play", {"Start pre_stage16", "Complete pre_stage16"}},
                      Stage16Ending{"stage16_same_sheep_twice.play", {"Start pre_stage16", "Complete pre_stage16"}},
                      Stage16Ending{"stage16_out_locker.play", {"Start pre_stage16", "Fail pre_stage16"}},
                      Stage16Ending{"stage16_out_one_sheep.play", {"Start pre_stage16", "Fail pre_stage16"}},
                      // the skip counts as a clear and moves on to the next stage
                      Stage16Ending{"stage16_out_boss.play",
                             {"Start pre_stage16", "Fail pre_stage16", "Complete pre_stage16", "Start pre_stage17"}}),
    [](const ::testing::TestParamInfo<Stage16Ending>& info) {
        std::string name = info.param.play;
        name = name.substr(8, name.size() - 13);  // "stage16_" … ".play"
        return name;
    });

// A clear below the stored progress shows the panel and stores its keys, but raises nothing and reports
// no completion.
TEST_F(Stage16Test, ClearBelowTheStoredProgressSendsNoCompletion) {
    folder.store().SetInt("CLEAR", 20);
    Start("Stage16");
    EXPECT_EQ(Play("stage16_same_sheep_twice.play"), "");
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

TEST_F(Stage16Test, NoVideoToShowOpensTheErrorPanel) {
    Start("Stage16", "nofill");
    EXPECT_EQ(Play("stage16_hint_unavailable.play"), "");
    EXPECT_EQ(MirvoEditor::GameManager::Instance()->tipNum, 0);
}

}  // namespace
