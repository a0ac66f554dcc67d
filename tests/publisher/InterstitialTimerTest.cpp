// The interstitial pacing gate over sequences of interstitial points at given clock times.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PublisherFixture.hpp"
#include "platform/Time.hpp"
#include "publisher/VashelInterstitialTimer.hpp"

namespace {

using IVType = VashelSDKManager::IVType;

struct Point {
    double at;       // clock seconds
    IVType type;
    bool shown;      // what the gate answers
    bool closeAfter = false;  // an advertisement closes right after (restarts the interval)
};

struct PacingCase {
    const char* name;
    std::map<std::string, std::string, std::less<>> remote;
    std::vector<Point> points;
};

const PacingCase kCases[] = {
    {"FreshInstallDefaults",
     {},
     {{1, IVType::IV1, false},  // first-N: the first point of an installation is skipped
      {10, IVType::IV1, false}, // first pass: no every-M counting, but only 10 s since start
      {15, IVType::IV1, false}, // exactly L: the interval is strict
      {15.5, IVType::IV1, true, true},
      {20, IVType::IV1, false},
      {31, IVType::IV1, true}}},
    {"EveryThirdPoint",
     {{"IV1_PerM", "3"}},
     {{1, IVType::IV1, false},
      {100, IVType::IV1, true, true},  // the first pass skips the every-M count
      {200, IVType::IV1, false},
      {201, IVType::IV1, false},
      {202, IVType::IV1, true, true},
      {203, IVType::IV1, false},
      {204, IVType::IV1, false},
      {205, IVType::IV1, false},  // third point, but only 3 s after the close
      {300, IVType::IV1, false},  // the count started again from 0
      {301, IVType::IV1, false},
      {302, IVType::IV1, true}}},
    {"MinimumIntervalFromRemote",
     {{"IV1_MinTimeL", "2.5"}},
     {{0.5, IVType::IV1, false}, {2.5, IVType::IV1, false}, {2.6, IVType::IV1, true, true}, {5.0, IVType::IV1, false},
      {5.2, IVType::IV1, true}}},
    {"SkipFirstThree",
     {{"IV1_PreTimesN", "3"}},
     {{20, IVType::IV1, false}, {21, IVType::IV1, false}, {22, IVType::IV1, false}, {23, IVType::IV1, true}}},
    {"KindsKeepSeparateCounts",
     {},
     {{20, IVType::IV2, false},  // IV2's own first-N
      {21, IVType::IV1, false},  // IV1's first-N is untouched by IV2
      {22, IVType::IV2, true},   // IV2's first pass
      {23, IVType::IV2, false},  // IV2 needs two points per interstitial
      {24, IVType::IV2, true},
      {25, IVType::IV1, true}}},
    {"MaxIsAlwaysRefused", {}, {{100, IVType::MAX, false}, {200, IVType::MAX, false}, {300, IVType::MAX, false}}},
};

class PacingTable : public PublisherFixture, public ::testing::WithParamInterface<PacingCase> {};
class InterstitialTimerTest : public PublisherFixture {};

TEST_P(PacingTable, GateAnswersEachPoint) {
    sdk.config = GetParam().remote;
    VashelInterstitialTimer& timer = VashelInterstitialTimer::Instance();
    int index = 0;
    for (const Point& point : GetParam().points) {
        clock = point.at;
        EXPECT_EQ(timer.CanShow(point.type), point.shown) << "point " << index << " at " << point.at;
        if (point.closeAfter) timer.StartTimer();
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(Points, PacingTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialTimerTest, StoredCountsAndFlags) {
    VashelInterstitialTimer& timer = VashelInterstitialTimer::Instance();
    clock = 100;
    timer.CanShow(IVType::IV1);
    EXPECT_EQ(store->GetInt("Vashel_IV1ReachTimes"), 1);
    EXPECT_FALSE(store->HasKey("Vashel_HasFirstShowIV1")) << "refused by the first-N check";
    timer.CanShow(IVType::IV1);
    EXPECT_EQ(store->GetInt("Vashel_IV1ReachTimes"), 2) << "every point counts, shown or not";
    EXPECT_EQ(store->GetInt("Vashel_HasFirstShowIV1"), 1);
    EXPECT_FALSE(store->HasKey("Vashel_IV2ReachTimes"));

    timer.CanShow(IVType::MAX);
    timer.CheckIfReachFirstNTimes(IVType::MAX);
    EXPECT_FALSE(store->HasKey("Vashel_MAXReachTimes"));
    EXPECT_FALSE(store->HasKey("Vashel_IV2ReachTimes")) << "MAX stores nothing";
}

TEST_F(InterstitialTimerTest, ReachCountSurvivesRestart) {
    store->SetInt("Vashel_IV1ReachTimes", 1);
    store->SetInt("Vashel_HasFirstShowIV1", 1);
    clock = 16;
    EXPECT_TRUE(VashelInterstitialTimer::Instance().CanShow(IVType::IV1))
        << "a later launch is past its first N at once and needs only the interval";
}

TEST_F(InterstitialTimerTest, IntervalRunsOnTheGameClock) {
    VashelInterstitialTimer::SetClock({});  // the clock a run has, not the fixture's
    store->SetInt("Vashel_IV1ReachTimes", 1);
    store->SetInt("Vashel_HasFirstShowIV1", 1);
    VashelInterstitialTimer& timer = VashelInterstitialTimer::Instance();
    // Stalled frames advance the game clock by a third of a second each: 44 s of frames, 14.7 s of game.
    for (int frame = 0; frame < 44; ++frame) engine.Frame(1.0f);
    EXPECT_FALSE(timer.CanShow(IVType::IV1));
    Frames(60);
    EXPECT_TRUE(timer.CanShow(IVType::IV1));
    timer.StartTimer();
    EXPECT_DOUBLE_EQ(timer.startedTime, Time::time());
}

TEST_F(InterstitialTimerTest, LogLinesOfTheFirstTwoPoints) {
    VashelInterstitialTimer& timer = VashelInterstitialTimer::Instance();
    clock = 1;
    timer.CanShow(IVType::IV1);
    clock = 20;
    timer.CanShow(IVType::IV1);
    timer.StartTimer();
    std::vector<std::string> lines;
    for (const std::string& log : Logs())
        if (log.rfind("[VashelInterstitialTimer]", 0) == 0) lines.push_back(log);
    const std::vector<std::string> expected = {
        "[VashelInterstitialTimer]插屏，iv1, 触达次数不够。当前已触达插屏点次数：0",
        "[VashelInterstitialTimer]Check 前N次不弹出插屏广告，是否到达N次了 ：False",
        "[VashelInterstitialTimer]Check 「前N次不展示插屏」 条件是否满足 : False，直接返回。不播插屏。",
        "[VashelInterstitialTimer]插屏 IV1 触达次数够了, reachTimes01 : 1 ，需要达到次数:1",
        "[VashelInterstitialTimer]Check 前N次不弹出插屏广告，是否到达N次了 ：True",
        "[VashelInterstitialTimer] Check 「2次插屏最小间隔时间」 条件是否满足：True",
        "[VashelInterstitialTimer] 判断插屏间隔时间 : 20 , 当前时间：20 , 上次开始时间 ：0 ，所需要的间隔时间: 15",
        "[VashelInterstitialTimer] 开始播插屏/激励视频，开始播广告计时:20",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(InterstitialTimerTest, EveryMLogLines) {
    sdk.config = {{"IV1_PerM", "2"}};
    store->SetInt("Vashel_IV1ReachTimes", 1);
    store->SetInt("Vashel_HasFirstShowIV1", 1);
    VashelInterstitialTimer& timer = VashelInterstitialTimer::Instance();
    clock = 50;
    timer.CanShow(IVType::IV1);
    timer.CanShow(IVType::IV1);
    EXPECT_TRUE(Logged("[VashelInterstitialTimer] Check 「2次插屏间隔次数」 条件是否满足：False，直接返回。不播插屏。当前次数：1, 需要达到次数：2"));
    EXPECT_TRUE(Logged("[VashelInterstitialTimer]达到间隔次数，可进行最小时间间隔检测。当前次数：2, 需要达到次数：2"));
}

}  // namespace
