// Every Work 1 ending play beside this file (stageN_clear…, stageN_out…, the last stage's ride and the
// lead-in), found by its name and played headless from its stage's start. The play checks what the player
// sees and hears on the way (pictures, sounds, where the figures end, the result panel, the stored keys);
// this test adds the progression events the ending sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "CaseName.hpp"
#include "e2e/Work1StageRun.hpp"

namespace {

const std::regex kEndingPlay(R"(stage(\d+)_(clear|out|ride|lead_in)\w*\.play)");

std::vector<std::string> EndingPlays() {
    std::vector<std::string> plays;
    for (const auto& entry : std::filesystem::directory_iterator(PlayPath("")))
        if (const std::string name = entry.path().filename().string(); std::regex_match(name, kEndingPlay)) plays.push_back(name);
    std::sort(plays.begin(), plays.end());
    return plays;
}

// The progression events a play's ending sends: the stage's start, then a clear's "Complete" or an out's
// "Fail"; the ride ends in the ending scene, which reports nothing of its own.
std::vector<std::string> ProgressionOf(const std::string& play) {
    static const std::map<std::string, std::vector<std::string>> unusual = {
        // the boss's out offers the skip, which counts as a clear and moves on to the next stage
        {"stage16_out_boss.play", {"Start pre_stage16", "Fail pre_stage16", "Complete pre_stage16", "Start pre_stage17"}},
        // the lead-in reports nothing; the last stage it leads into starts
        {"stage0_lead_in.play", {"Start pre_stage24"}},
    };
    if (auto it = unusual.find(play); it != unusual.end()) return it->second;
    std::smatch m;
    std::regex_match(play, m, kEndingPlay);
    const std::string name = "pre_stage" + m[1].str();
    if (m[2] == "clear") return {"Start " + name, "Complete " + name};
    if (m[2] == "out") return {"Start " + name, "Fail " + name};
    return {"Start " + name};
}

// The worker's pictures on screen ("otsu…", the stand-in among them): one at most, or he shows twice.
std::vector<std::string> WorkersShown(const std::vector<GameObject*>& objects) {
    std::vector<std::string> shown;
    for (const GameObject* object : objects) {
        if (!object->activeInHierarchy()) continue;
        if (object->name().starts_with("otsu")) shown.push_back(object->name());
        for (std::string& name : WorkersShown(object->children())) shown.push_back(std::move(name));
    }
    return shown;
}

class Work1EndingTest : public Work1StageRun, public ::testing::WithParamInterface<std::string> {};

TEST_P(Work1EndingTest, PlaysToItsEnding) {
    const std::string& play = GetParam();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(play, m, kEndingPlay));
    Start("Stage" + m[1].str());
    EXPECT_EQ(Play(play), "");
    EXPECT_EQ(Progression(), ProgressionOf(play)) << play << " sent other progression events";
    EXPECT_LE(WorkersShown(engine.roots()).size(), 1u) << ::testing::PrintToString(WorkersShown(engine.roots()));
}

INSTANTIATE_TEST_SUITE_P(Plays, Work1EndingTest, ::testing::ValuesIn(EndingPlays()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return CaseName(info.param.substr(0, info.param.size() - 5));  // without ".play"
                         });

}  // namespace
