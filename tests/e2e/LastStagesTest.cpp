// Work 1 stages 18 to 24 and the lead-in, played headless to each of their endings by the play scripts
// beside this file, with the progression events and the stored progress checked afterwards.
#include <string>
#include <vector>

#include "e2e/Work1StageRun.hpp"
#include "platform/SettingsStore.hpp"

namespace {

class LastStagesTest : public Work1StageRun {};

struct LastStageEnding {
    const char* scene;
    const char* play;
    std::vector<std::string> events;
};

class LastStagesEndingTest : public Work1StageRun, public ::testing::WithParamInterface<LastStageEnding> {};

TEST_P(LastStagesEndingTest, PlaysToItsEnding) {
    Start(GetParam().scene);
    EXPECT_EQ(Play(GetParam().play), "");
    EXPECT_EQ(Progression(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, LastStagesEndingTest,
    ::testing::Values(
        LastStageEnding{"Stage18", "stage18_clear.play", {"Start pre_stage18", "Complete pre_stage18"}},
        LastStageEnding{"Stage18", "stage18_out_crack.play", {"Start pre_stage18", "Fail pre_stage18"}},
        LastStageEnding{"Stage18", "stage18_out_wall.play", {"Start pre_stage18", "Fail pre_stage18"}},
        LastStageEnding{"Stage19", "stage19_clear.play", {"Start pre_stage19", "Complete pre_stage19"}},
        LastStageEnding{"Stage19", "stage19_out_bench.play", {"Start pre_stage19", "Fail pre_stage19"}},
        LastStageEnding{"Stage19", "stage19_out_grass.play", {"Start pre_stage19", "Fail pre_stage19"}},
        LastStageEnding{"Stage19", "stage19_out_hole.play", {"Start pre_stage19", "Fail pre_stage19"}},
        LastStageEnding{"Stage20", "stage20_clear.play", {"Start pre_stage20", "Complete pre_stage20"}},
        LastStageEnding{"Stage20", "stage20_out_spa.play", {"Start pre_stage20", "Fail pre_stage20"}},
        LastStageEnding{"Stage20", "stage20_out_trap.play", {"Start pre_stage20", "Fail pre_stage20"}},
        LastStageEnding{"Stage21", "stage21_clear.play", {"Start pre_stage21", "Complete pre_stage21"}},
        LastStageEnding{"Stage21", "stage21_out_right.play", {"Start pre_stage21", "Fail pre_stage21"}},
        LastStageEnding{"Stage21", "stage21_out_left.play", {"Start pre_stage21", "Fail pre_stage21"}},
        LastStageEnding{"Stage21", "stage21_out_left_seaweed.play", {"Start pre_stage21", "Fail pre_stage21"}},
        LastStageEnding{"Stage22", "stage22_clear.play", {"Start pre_stage22", "Complete pre_stage22"}},
        LastStageEnding{"Stage22", "stage22_out_chair.play", {"Start pre_stage22", "Fail pre_stage22"}},
        LastStageEnding{"Stage22", "stage22_out_mark.play", {"Start pre_stage22", "Fail pre_stage22"}},
        LastStageEnding{"Stage23", "stage23_clear.play", {"Start pre_stage23", "Complete pre_stage23"}},
        LastStageEnding{"Stage23", "stage23_out_kabu.play", {"Start pre_stage23", "Fail pre_stage23"}},
        LastStageEnding{"Stage23", "stage23_out_bike.play", {"Start pre_stage23", "Fail pre_stage23"}},
        LastStageEnding{"Stage23", "stage23_out_gun.play", {"Start pre_stage23", "Fail pre_stage23"}},
        LastStageEnding{"Stage24", "stage24_ride.play", {"Start pre_stage24"}},
        LastStageEnding{"Stage0", "stage0_lead_in.play", {"Start pre_stage24"}}),
    [](const ::testing::TestParamInfo<LastStageEnding>& info) {
        std::string name = info.param.play;
        return name.substr(0, name.size() - 5);
    });

// The last stage ends in the ending scene, which stores the progress: no result panel, no "CLEAR", no
// completion from the stage itself.
TEST_F(LastStagesTest, LastStageRideRequestsTheEndingAndStoresNoProgress) {
    Start("Stage24");
    EXPECT_EQ(Play("stage24_ride.play"), "");
    EXPECT_TRUE(Traced(R"("kind":"scene","name":"End")") || Traced(R"(no scene named \"End\")"))
        << "the ride's last fade loads \"End\"";
    EXPECT_EQ(folder.store().GetInt("CLEAR", -1), -1);
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start pre_stage24"}));
}

// The lead-in's first fade moves the view on; only the second one leads to stage 24, after the cover,
// the sweating, two fades, the walk and the door: 22.9 s.
TEST_F(LastStagesTest, LeadInLoadsTheLastStageAfterItsSecondFade) {
    Start("Stage0");
    int frame = 0;
    while (engine.activeSceneName() == "Stage0" && frame < 60 * 30) {
        engine.Frame(1 / 60.f);
        ++frame;
    }
    EXPECT_EQ(engine.activeSceneName(), "Stage24");
    EXPECT_NEAR(frame / 60.f, 22.9f, 0.1f);
    EXPECT_TRUE(Traced(R"("clip":"Sound/BGM_typing")"));
}

}  // namespace
