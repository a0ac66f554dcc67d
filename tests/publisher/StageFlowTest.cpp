// The stage flow keeps its reports and advertisements in one order: the reports, the game's own step,
// then the level-end interstitial, which never follows Work 2's first stage; Work 1 reports an out's
// failure before its time. Work 1 reports every progression of a stage, Work 2 only its start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PublisherFixture.hpp"
#include "platform/Log.hpp"
#include "publisher/StageFlow.hpp"

namespace {

// One way to end a stage and the marks its log must show, in order. The rules are held by pointer
// to the shared constants in StageFlow.
struct EndCase {
    const char* name;
    const StageRules* rules;
    bool cleared;
    int stage;
    std::vector<std::string> order;
};

class StageFlowEndTest : public PublisherFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(StageFlowEndTest, ReportsThenTheGamesStepThenTheInterstitial) {
    const EndCase& c = GetParam();
    EnterGame();
    // Entering the game logs lines of its own; only those after this point belong to the end of
    // the stage.
    const size_t before = Logs().size();
    if (c.cleared) {
        // The game's own step leaves a log line, so its place among the reports can be read from
        // the same log.
        StageFlow::Clear(*c.rules, c.stage, [] { Log::Info("recorded"); });
    } else {
        StageFlow::Fail(*c.rules, c.stage, [] { Log::Info("recorded"); });
    }
    std::vector<std::string> order;
    const std::vector<std::string> logs = Logs();
    for (size_t i = before; i < logs.size(); ++i) {
        // Each new line is searched for the known marks and all other lines are ignored, so extra
        // logging does not disturb the order.
        for (const char* mark : {"stage_success", "stage_time", "stage_failure", "recorded", "PlayInterstitialAd",
                                 "time too short"})
            if (logs[i].find(mark) != std::string::npos) order.emplace_back(mark);
    }
    EXPECT_EQ(order, c.order);
}

// The gate is not opened here, so an interstitial request shows up as "time too short". Work 2's
// stage 1 has no such line because nothing is requested, while Work 1 does request one at its
// first stage, 31. A failure in Work 1 reports stage_failure before stage_time, and in Work 2 the
// other way round.
INSTANTIATE_TEST_SUITE_P(
    Ends, StageFlowEndTest,
    ::testing::Values(
        EndCase{"ClearOfTheFirstStage", &StageFlow::kWork2, true, 1, {"stage_success", "stage_time", "recorded"}},
        EndCase{"ClearOfALaterStage", &StageFlow::kWork2, true, 5,
                {"stage_success", "stage_time", "recorded", "time too short"}},
        EndCase{"FailOfTheFirstStage", &StageFlow::kWork2, false, 1, {"stage_time", "stage_failure", "recorded"}},
        EndCase{"FailOfALaterStage", &StageFlow::kWork2, false, 5,
                {"stage_time", "stage_failure", "recorded", "time too short"}},
        EndCase{"Work1ClearOfTheFirstStage", &StageFlow::kWork1, true, 31,
                {"stage_success", "stage_time", "recorded", "time too short"}},
        EndCase{"Work1OutOfTheFirstStage", &StageFlow::kWork1, false, 31,
                {"stage_failure", "stage_time", "recorded", "time too short"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProgressionCase {
    const char* name;
    const StageRules* rules;
    std::vector<std::string> sent;  // "Status name"
};

class StageFlowProgressionTest : public PublisherFixture, public ::testing::WithParamInterface<ProgressionCase> {};

TEST_P(StageFlowProgressionTest, SendsTheWorksProgressionEvents) {
    EnterGame();
    // All three calls are made for both works; the rules decide which of them send anything.
    StageFlow::Begin(*GetParam().rules, 7);
    StageFlow::Completed(*GetParam().rules, 7);
    StageFlow::Failed(*GetParam().rules, 7);
    // Gives the events time to reach the trace before it is read.
    Frames(2);
    std::vector<std::string> sent;
    for (const auto& line : TraceLines("event"))
        if (line["service"] == "progression")
            sent.push_back(line["status"].get<std::string>() + " " + line["name"].get<std::string>());
    EXPECT_EQ(sent, GetParam().sent);
}

// For stage 7, Work 1 sends all three states under the name pre_stage7, while Work 2 sends only
// the start, as stage7.
INSTANTIATE_TEST_SUITE_P(
    Works, StageFlowProgressionTest,
    ::testing::Values(ProgressionCase{"Work1", &StageFlow::kWork1, {"Start pre_stage7", "Complete pre_stage7", "Fail pre_stage7"}},
                      ProgressionCase{"Work2", &StageFlow::kWork2, {"Start stage7"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
