// Work 1 stages played headless to each of their endings by the play scripts beside this file (the result
// picture, the keys and what the stage shows along the way are checked by the scripts), with the
// progression events sent checked afterwards.
#include <algorithm>
#include <string>
#include <vector>

#include "e2e/Work1StageRun.hpp"
#include "platform/GameObject.hpp"

namespace {

struct StageEnding {
    const char* scene;
    const char* play;
    const char* last;  // the progression event the ending sends after "Start"
};

class Work1StageTest : public Work1StageRun {};

class Work1StageEndingTest : public Work1StageTest, public ::testing::WithParamInterface<StageEnding> {};

TEST_P(Work1StageEndingTest, PlaysToItsEnding) {
    const StageEnding& ending = GetParam();
    Start(ending.scene);
    EXPECT_EQ(Play(ending.play), "");
    const std::string pre = "pre_stage" + std::string(ending.scene).substr(5);  // "Stage9" -> "pre_stage9"
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start " + pre, std::string(ending.last) + " " + pre}));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, Work1StageEndingTest,
    ::testing::Values(StageEnding{"Stage9", "stage9_clear.play", "Complete"},
                      StageEnding{"Stage9", "stage9_out_tires.play", "Fail"},
                      StageEnding{"Stage9", "stage9_out_hole.play", "Fail"},
                      StageEnding{"Stage10", "stage10_clear.play", "Complete"},
                      StageEnding{"Stage10", "stage10_out_seen.play", "Fail"},
                      StageEnding{"Stage10", "stage10_out_police.play", "Fail"},
                      StageEnding{"Stage11", "stage11_clear.play", "Complete"},
                      StageEnding{"Stage11", "stage11_out_taiko.play", "Fail"},
                      StageEnding{"Stage11", "stage11_out_girl.play", "Fail"},
                      StageEnding{"Stage11", "stage11_out_gun.play", "Fail"},
                      StageEnding{"Stage12", "stage12_clear.play", "Complete"},
                      StageEnding{"Stage12", "stage12_out_seen.play", "Fail"},
                      StageEnding{"Stage12", "stage12_out_okama.play", "Fail"},
                      StageEnding{"Stage13", "stage13_clear.play", "Complete"},
                      StageEnding{"Stage13", "stage13_out_seen.play", "Fail"},
                      StageEnding{"Stage13", "stage13_out_okama.play", "Fail"},
                      StageEnding{"Stage14", "stage14_clear.play", "Complete"},
                      StageEnding{"Stage14", "stage14_out_bucket.play", "Fail"},
                      StageEnding{"Stage15", "stage15_clear.play", "Complete"},
                      StageEnding{"Stage15", "stage15_out_seen.play", "Fail"},
                      StageEnding{"Stage15", "stage15_out_door.play", "Fail"},
                      StageEnding{"Stage15", "stage15_out_gallery.play", "Fail"},
                      StageEnding{"Stage17", "stage17_clear.play", "Complete"},
                      StageEnding{"Stage17", "stage17_out_pit.play", "Fail"},
                      StageEnding{"Stage17", "stage17_out_pit_in_uniform.play", "Fail"}),
    [](const ::testing::TestParamInfo<StageEnding>& info) {
        std::string name = info.param.play;
        return name.substr(0, name.size() - 5);  // without ".play"
    });

// Stage 11's band: the fan runs in, then swings to and fro facing the way he goes until the worker is out;
// the band's music gives way to the usual one at the clear, and the fan stands still from then on.
TEST_F(Work1StageTest, TheBandsFanSwingsUntilTheWorkerIsOut) {
    Start("Stage11");
    ASSERT_EQ(Play("stage11_clear.play", "band"), "");
    GameObject* fan = engine.FindByName("ota2");
    ASSERT_NE(fan, nullptr);
    int turns = 0;
    float facing = fan->transform.localScale.x;
    float leftmost = fan->transform.localPosition.x, rightmost = -1e9f;  // of the swing, once he turned
    for (int frame = 0; frame < 60 * 5; ++frame) {
        engine.Frame(1 / 60.f);
        if (fan->transform.localScale.x != facing) ++turns;
        facing = fan->transform.localScale.x;
        leftmost = std::min(leftmost, fan->transform.localPosition.x);
        if (turns > 0) rightmost = std::max(rightmost, fan->transform.localPosition.x);
    }
    EXPECT_GE(turns, 4) << "he turns at each end of his swing";
    EXPECT_NEAR(rightmost - leftmost, 17 * 12, 1) << "he swings 17 steps of 12 each way";
    const Vec3 stopped = fan->transform.localPosition;
    ASSERT_EQ(Play("stage11_clear.play", "end"), "");
    for (int frame = 0; frame < 60; ++frame) engine.Frame(1 / 60.f);
    EXPECT_EQ(fan->transform.localPosition.x, stopped.x) << "the clear stops him";
    EXPECT_EQ(MusicPlayed(), (std::vector<std::string>{"Sound/BGM_normal", "Sound/BGM_no", "Sound/BGM_normal"}));
}

}  // namespace
