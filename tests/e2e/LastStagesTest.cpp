// Work 1's last stage and the lead-in beyond their plays (Work1EndingsTest plays those): the ride stores no
// progress, and the lead-in's timing.
#include <string>
#include <vector>

#include "e2e/Work1StageRun.hpp"
#include "platform/SettingsStore.hpp"

namespace {

class LastStagesTest : public Work1StageRun {};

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
