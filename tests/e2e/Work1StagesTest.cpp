// Work 1 stages beyond their ending plays (Work1EndingsTest plays those): clears below the stored progress,
// the guide on stages 1 and 2, stage 3's jumps and stage 11's band, watched frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/Work1StageRun.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/RectTransform.hpp"

namespace {

std::string SceneOf(const std::string& play) { return "Stage" + play.substr(5, play.find('_') - 5); }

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

// The guide shows on every visit until its stage is first cleared (the whole clear play goes through it):
// stage 1 teaches the arrow and tapping, stage 2 its first item. The retry after that clear plays without it.
class GuideUntilFirstClearTest : public Work1StageRun, public ::testing::WithParamInterface<int> {};

TEST_P(GuideUntilFirstClearTest, RetryAfterTheClearPlaysWithoutIt) {
    const std::string stage = std::to_string(GetParam());
    Start("Stage" + stage);
    ASSERT_EQ(Play("stage" + stage + "_clear.play"), "");
    EXPECT_EQ(RunScript(engine, "wait 1\ntap RetryBtn2\nwait 1.5\nexpect-active NaviPanel false\ntap RightBtn\nwait 0.4\n"
                                "expect-active LeftBtn true\nexpect-active NaviPanel false\n",
                        "retry", 60 * 5),
              "");
    const std::string name = "pre_stage" + stage;
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start " + name, "Complete " + name, "Start " + name}));
}

INSTANTIATE_TEST_SUITE_P(Stages, GuideUntilFirstClearTest, ::testing::Values(1, 2));

// Each guide step as a first-time player meets it: the speech box is on the screen and leaves clear the
// thing the step points at (the arrow, the bucket, the coin, the slot with the coin, the kiosk it goes to).
struct GuideStep {
    const char* play;  // from the previous step to this one
    const char* pointedAt;
};
struct GuideStage {
    const char* scene;
    std::vector<GuideStep> steps;
};

class GuideBoxesTest : public Work1StageRun, public ::testing::WithParamInterface<GuideStage> {};

TEST_P(GuideBoxesTest, LeaveWhatTheyPointAtClear) {
    Start(GetParam().scene);
    for (const GuideStep& step : GetParam().steps) {
        SCOPED_TRACE(step.pointedAt);
        ASSERT_EQ(RunScript(engine, std::string(step.play) + "expect-visible NaviLog\n", "guide", 60 * 5), "");
        Vec2 boxMin, boxMax, thingMin, thingMax;
        engine.FindByName("NaviLog")->transform.CanvasBounds(boxMin, boxMax);
        engine.FindByName(step.pointedAt)->transform.CanvasBounds(thingMin, thingMax);
        const bool apart =
            boxMax.x <= thingMin.x || thingMax.x <= boxMin.x || boxMax.y <= thingMin.y || thingMax.y <= boxMin.y;
        EXPECT_TRUE(apart) << "the box spans (" << boxMin.x << ", " << boxMin.y << ") to (" << boxMax.x << ", "
                           << boxMax.y << ")";
        const Vec2 half = kCanvasSize * 0.5f;
        EXPECT_TRUE(boxMin.x >= -half.x && boxMax.x <= half.x && boxMin.y >= -half.y && boxMax.y <= half.y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, GuideBoxesTest,
    ::testing::Values(GuideStage{"Stage1", {{"wait 1.2\n", "RightBtn"}, {"tap RightBtn\nwait 0.4\n", "bucket1"}}},
                      GuideStage{"Stage2",
                                 {{"wait 1.2\n", "hyakuen"},
                                  {"tap hyakuen\ntap Canvas/SafeArea/DialogPanel/OKBtn\nframes 2\n", "Item1"},
                                  {"tap NaviOkBtn\nwait 1.7\n", "store"}}}),
    [](const ::testing::TestParamInfo<GuideStage>& info) { return std::string(info.param.scene); });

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
    EXPECT_EQ(TraceCount(R"("clip":"Sound/joy")"), 3);
}

// Stage 11's band: the fan runs in, then swings to and fro facing the way he goes until the worker is out;
// the band's music gives way to the usual one at the clear, and the fan stands still from then on.
TEST_F(Work1StageRun, Stage11BandsFanSwingsUntilTheWorkerIsOut) {
    Start("Stage11");
    ASSERT_EQ(Play("stage11_clear.play", "band"), "");
    GameObject* fan = engine.FindByName("ota2");
    ASSERT_NE(fan, nullptr);
    int turns = 0;
    float facing = fan->transform.localScale.x;
    float leftmost = fan->transform.localPosition.x, rightmost = -1e9f;  // of the swing, once he turned
    for (int frame = 0; frame < 60 * 4; ++frame) {  // the worker is out 4.5 s after the band starts
        engine.Frame(1 / 60.f);
        if (fan->transform.localScale.x != facing) ++turns;
        facing = fan->transform.localScale.x;
        leftmost = std::min(leftmost, fan->transform.localPosition.x);
        if (turns > 0) rightmost = std::max(rightmost, fan->transform.localPosition.x);
    }
    EXPECT_GE(turns, 4) << "he turns at each end of his swing";
    EXPECT_NEAR(rightmost - leftmost, 17 * 12, 1) << "he swings 17 steps of 12 each way";
    ASSERT_EQ(Play("stage11_clear.play", "end"), "");
    const Vec3 stopped = fan->transform.localPosition;
    for (int frame = 0; frame < 60; ++frame) engine.Frame(1 / 60.f);
    EXPECT_EQ(fan->transform.localPosition.x, stopped.x) << "the clear stops him";
    EXPECT_EQ(MusicPlayed(), (std::vector<std::string>{"Sound/BGM_normal", "Sound/BGM_no", "Sound/BGM_normal"}));
}

}  // namespace
