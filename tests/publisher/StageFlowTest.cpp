// The stage flow keeps its reports and advertisements in one order: the reports, the game's own step,
// then the level-end interstitial, which never follows the first stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PublisherFixture.hpp"
#include "platform/Log.hpp"
#include "publisher/StageFlow.hpp"

namespace {

struct EndCase {
    const char* name;
    bool cleared;
    int stage;
    std::vector<std::string> order;
};

class StageFlowEndTest : public PublisherFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(StageFlowEndTest, ReportsThenTheGamesStepThenTheInterstitial) {
    const EndCase& c = GetParam();
    EnterGame();
    const size_t before = Logs().size();
    if (c.cleared) {
        StageFlow::Clear(c.stage, [] { Log::Info("recorded"); });
    } else {
        StageFlow::Fail(c.stage);
    }
    std::vector<std::string> order;
    const std::vector<std::string> logs = Logs();
    for (size_t i = before; i < logs.size(); ++i) {
        for (const char* mark : {"stage_success", "stage_time", "stage_failure", "recorded", "PlayInterstitialAd",
                                 "time too short"})
            if (logs[i].find(mark) != std::string::npos) order.emplace_back(mark);
    }
    EXPECT_EQ(order, c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, StageFlowEndTest,
    ::testing::Values(
        EndCase{"ClearOfTheFirstStage", true, 1, {"stage_success", "stage_time", "recorded"}},
        EndCase{"ClearOfALaterStage", true, 5, {"stage_success", "stage_time", "recorded", "time too short"}},
        EndCase{"FailOfTheFirstStage", false, 1, {"stage_time", "stage_failure"}},
        EndCase{"FailOfALaterStage", false, 5, {"stage_time", "stage_failure", "time too short"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
