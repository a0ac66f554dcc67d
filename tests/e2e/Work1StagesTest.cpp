// Work 1 stages played headless to each of their endings by the play scripts beside this file (the script
// checks the pictures, the result panel and the stored keys), with the progression events checked after.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/Work1StageRun.hpp"
#include "platform/GameObject.hpp"

namespace {

struct PlayedEnding {
    const char* play;    // "stageN_….play"
    bool cleared;        // a clear reports "Complete", an out "Fail"
};

std::string SceneOf(const std::string& play) { return "Stage" + play.substr(5, play.find('_') - 5); }

class StageEndingTest : public Work1StageRun, public ::testing::WithParamInterface<PlayedEnding> {};

TEST_P(StageEndingTest, PlaysToItsEnding) {
    const std::string scene = SceneOf(GetParam().play);
    const std::string name = "pre_stage" + scene.substr(5);
    Start(scene);
    EXPECT_EQ(Play(GetParam().play), "");
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start " + name, (GetParam().cleared ? "Complete " : "Fail ") + name}));
}

INSTANTIATE_TEST_SUITE_P(Endings, StageEndingTest,
                         ::testing::Values(PlayedEnding{"stage1_clear.play", true},
                                           PlayedEnding{"stage2_clear.play", true},
                                           PlayedEnding{"stage2_out_bench.play", false},
                                           PlayedEnding{"stage3_clear.play", true},
                                           PlayedEnding{"stage3_out_ball.play", false},
                                           PlayedEnding{"stage4_clear.play", true},
                                           PlayedEnding{"stage4_out_door.play", false},
                                           PlayedEnding{"stage4_out_curtain.play", false},
                                           PlayedEnding{"stage5_clear.play", true},
                                           PlayedEnding{"stage5_out_statue.play", false},
                                           PlayedEnding{"stage6_clear.play", true},
                                           PlayedEnding{"stage6_out_table.play", false},
                                           PlayedEnding{"stage7_clear.play", true},
                                           PlayedEnding{"stage7_out_mens_room.play", false},
                                           PlayedEnding{"stage7_out_ladies_room.play", false},
                                           PlayedEnding{"stage8_clear.play", true},
                                           PlayedEnding{"stage8_out_eventpoint.play", false},
                                           PlayedEnding{"stage8_out_gun.play", false}),
                         [](const ::testing::TestParamInfo<PlayedEnding>& info) {
                             const std::string play = info.param.play;
                             return play.substr(0, play.size() - 5);
                         });

// A clear below the stored progress shows the panel and stores its pictures (the play's part "play"), but
// leaves "CLEAR" where it was and reports no completion.
class ClearBelowProgressTest : public Work1StageRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClearBelowProgressTest, KeepsTheProgressAndSendsNoCompletion) {
    folder.store().SetInt("CLEAR", 20);
    const std::string scene = SceneOf(GetParam());
    Start(scene);
    EXPECT_EQ(Play(GetParam(), "play"), "");
    EXPECT_EQ(folder.store().GetInt("CLEAR"), 20);
    EXPECT_FALSE(folder.store().HasKey("PIC_NEW")) << "stage 3 marks the collections new on its first clear only";
    EXPECT_FALSE(folder.store().HasKey("ITEM_NEW"));
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start pre_stage" + scene.substr(5)}));
}

INSTANTIATE_TEST_SUITE_P(Clears, ClearBelowProgressTest, ::testing::Values("stage1_clear.play", "stage2_clear.play", "stage3_clear.play",
                                           "stage4_clear.play", "stage5_clear.play", "stage6_clear.play",
                                           "stage7_clear.play", "stage8_clear.play"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string play = info.param;
                             return play.substr(0, play.size() - 5);
                         });

// Stage 1's guide shows on every visit until the stage is first cleared (the whole play goes through it);
// the retry after that clear plays without it.
TEST_F(Work1StageRun, Stage1GuideShowsUntilTheFirstClear) {
    Start("Stage1");
    ASSERT_EQ(Play("stage1_clear.play"), "");
    EXPECT_EQ(RunScript(engine, "wait 1\ntap RetryBtn2\nwait 1.5\nexpect-active NaviPanel false\ntap RightBtn\nwait 0.4\n"
                                "expect-active LeftBtn true\nexpect-active NaviPanel false\n",
                        "retry", 60 * 5),
              "");
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start pre_stage1", "Complete pre_stage1", "Start pre_stage1"}));
}

// Stage 3's goal: the boss jumps for joy three times (up, a pause, down, a pause) while the crowd cheers
// three times, and lands where he took off.
TEST_F(Work1StageRun, Stage3BossJumpsThreeTimesWithTheCrowdsThreeCheers) {
    Start("Stage3");
    ASSERT_EQ(Play("stage3_clear.play", "play"), "");
    GameObject* boss = engine.FindByName("boss11", true);
    ASSERT_NE(boss, nullptr);
    const float ground = boss->transform.localPosition.y;
    ASSERT_EQ(RunScript(engine, "tap ball\nwait 1.9\n", "kick", 600), "");
    int jumps = 0, rising = 0;
    float last = ground, highest = ground;
    for (int frame = 0; frame < 7 * 60; ++frame) {
        engine.Frame(1 / 60.f);
        const float y = boss->transform.localPosition.y;
        if (y > last) rising = 1;
        if (y < last && rising == 1) ++jumps, rising = -1;
        highest = std::max(highest, y);
        last = y;
    }
    EXPECT_EQ(jumps, 3);
    EXPECT_GT(highest - ground, 500) << "each jump is 35 steps of 18 up";
    EXPECT_NEAR(last, ground, 18 * 2) << "he lands where he took off, give or take a step each way";
    int cheers = 0;
    for (const std::string& line : Trace::Recorded())
        if (line.find(R"("clip":"Sound/joy")") != std::string::npos) ++cheers;
    EXPECT_EQ(cheers, 3);
}

}  // namespace
