// Analytics: start-up order, event-sending rules, the stage reporter, next-day login and the design
// and progression fronts, down to the journal.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

#include "PublisherFixture.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "publisher/AnalyticsManager.hpp"
#include "publisher/PublisherSettings.hpp"
#include "publisher/SDKManager.hpp"
#include "publisher/VashelAnalyticsManager.hpp"
#include "publisher/VashelStageCommonEvent.hpp"
#include "publisher/VashelUtilsInner.hpp"

namespace {

using SDKManagement::SDKManager;

// Events enter through several fronts and are read back from the recorded trace, where each has
// the form service:name, or from the journal table in the database. EnterGame starts the services;
// what is sent before it is lost when it goes through VashelAnalyticsManager, but waits for the
// design service in AnalyticsManager and SDKManager. The tests set the calendar day through today
// and the game time through Time::time(). The stored keys decide what has already been reported,
// so tests about launches wipe the store after start-up.
class AnalyticsTest : public PublisherFixture {
protected:
    VashelAnalyticsManager& analytics() { return VashelAnalyticsManager::Instance(); }
};

// Log lines are reduced to the marks they begin with. Repeats in a row collapse into one, but a
// mark that comes back after another one is added again, so a wrong order or a second start shows
// up in the comparison.
TEST_F(AnalyticsTest, StartUpOrder) {
    EnterGame();
    std::vector<std::string> marks;
    for (const std::string& log : Logs()) {
        for (const char* mark : {"[VashelAnalyticsManager] Init", "[CountingService] started", "[DesignService] initialised",
                                 "[AttributionService] connected", "[StaticOnlineParams] 初始化Umeng在线参数", "todayKey : "}) {
            if (log.rfind(mark, 0) == 0 && (marks.empty() || marks.back() != mark)) marks.push_back(mark);
        }
    }
    EXPECT_EQ(marks, (std::vector<std::string>{"[VashelAnalyticsManager] Init", "[CountingService] started",
                                               "[DesignService] initialised", "[AttributionService] connected",
                                               "[StaticOnlineParams] 初始化Umeng在线参数", "todayKey : "}));
    EXPECT_EQ(store->GetInt("Vashel_FirstLoginFlag"), 1);
    EXPECT_EQ(store->GetString("Vashel_FirstLoginTime"), VashelUtils::DateTimeText(today));
}

TEST_F(AnalyticsTest, KeysNeverReachTheLogOrTheTrace) {
    EnterGame();
    const PublisherSettings& settings = PublisherSettings::Get();
    // An empty key would be found at position 0 of every line, so the settings have to be loaded
    // before the search means anything.
    ASSERT_FALSE(settings.designGameKey.empty());
    for (const std::string& line : Trace::Recorded()) {
        for (const std::string* key : {&settings.adAppKey, &settings.countingAppKey, &settings.designGameKey,
                                       &settings.designSecretKey, &settings.attributionApiKey})
            EXPECT_EQ(line.find(*key), std::string::npos) << line;
    }
}

// EnterGame is left out on purpose: both the counting call and the combined design and attribution
// call must leave no event.
TEST_F(AnalyticsTest, EventsBeforeTheServicesStartAreLost) {
    analytics().LogEventByUmeng("early");
    analytics().LogEvent(static_cast<VashelLogType>(GA | Tenjin), "early", "");
    EXPECT_TRUE(Events().empty());
}

// An empty parameter map still sends the event, just without params. An empty value or key drops
// the whole event, even when the other pair is complete, and does so without an error line.
TEST_F(AnalyticsTest, CountingLogTextAndEmptyRules) {
    EnterGame();
    analytics().LogEventByUmeng("stage_time", AnalyticsParams{{"stage_level", "37"}, {"time_long", "13"}});
    // Each pair is written with a space before it and " , " after it, so the text ends in a
    // trailing separator.
    EXPECT_TRUE(Logged("UMENG LOG _eventSort : stage_time ->  (Key = stage_level, Value = 37 ) ,  (Key = time_long, Value = 13 ) , "));

    analytics().LogEventByUmeng("plain", AnalyticsParams{});
    analytics().LogEventByUmeng("", AnalyticsParams{{"k", "v"}});
    analytics().LogEventByUmeng("");
    analytics().LogEventByUmeng("one", "", "v");
    analytics().LogEventByUmeng("one", "k", "");
    analytics().LogEventByUmeng("two", "k", "v", "k2", "");
    analytics().LogEventByUmeng("two", "", "v", "k2", "v2");
    analytics().LogEventByUmengAdShow("");
    analytics().LogEventByUmengAdShow("GetTip");
    EXPECT_EQ(Events(), (std::vector<std::string>{"counting:stage_time", "counting:plain", "counting:ad_button_show"}));
    int emptyErrors = 0;
    for (const auto& line : TraceLines("log"))
        if (line["level"] == "error" && line["text"] == "UMENG Event Sort is Empty!") ++emptyErrors;
    // Two calls have an empty event name, one with parameters and one without. The empty placement
    // given to LogEventByUmengAdShow is dropped silently and adds no third error.
    EXPECT_EQ(emptyErrors, 2);
    const auto events = TraceLines("event");
    EXPECT_EQ(events[0]["params"], (nlohmann::json{{"stage_level", "37"}, {"time_long", "13"}}));
    EXPECT_FALSE(events[1].contains("params"));
}

TEST_F(AnalyticsTest, LogEventWithBothBits) {
    EnterGame();
    // Combining the two enumerators gives an integer, hence the cast back to the flag type.
    const auto both = static_cast<VashelLogType>(GA | Tenjin);
    analytics().LogEvent(both, "x", "y");
    analytics().LogEvent(GA, "solo", "");
    analytics().LogEvent(Tenjin, "plain", "");
    analytics().LogEvent(both, "", "label");
    // The services join name and label differently: "x" and "y" become event:x_y for design but xy
    // for attribution. With an empty label the name stands alone without a separator, and an empty
    // name sends nothing to either service.
    EXPECT_EQ(Events(), (std::vector<std::string>{"design:event:x_y", "attribution:xy", "design:event:solo", "attribution:plain"}));
    EXPECT_TRUE(Logged("[VashelAnalyticsManager] LogEvent, logType : GA, Tenjin , eventName x label:y"));
}

TEST_F(AnalyticsTest, StageReporterRoundsTheTimeUp) {
    EnterGame();
    VashelStageCommonEvent& stage = VashelStageCommonEvent::Instance();
    // The start event stores the current game time, so the time has to be set before it is sent.
    Time::time() = 100;
    stage.StageStartEvent(37);
    // 112.2 - 100 = 12.2 seconds, which is reported as 13.
    Time::time() = 112.2;
    stage.StageSuccessEvent(37);
    stage.StageTimeEvent(37);
    const auto events = TraceLines("event");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "stage_start");
    EXPECT_EQ(events[1]["name"], "stage_success");
    EXPECT_EQ(events[1]["params"], (nlohmann::json{{"stage_level", "37"}}));
    EXPECT_EQ(events[2]["name"], "stage_time");
    EXPECT_EQ(events[2]["params"], (nlohmann::json{{"stage_level", "37"}, {"time_long", "13"}}));
    // The start time is still 100 after the success and time events, so the difference is exactly
    // 30 and rounding up must not add a second.
    Time::time() = 130;
    EXPECT_EQ(stage.GetStageDeltaTime(), 30) << "whole seconds stay whole";
}

struct LoginCase {
    const char* name;
    // Local times of the launches, in order; two on the same day stand for a restart.
    std::vector<VashelUtils::Clock::time_point> launches;
    int reports;                // "next_day_login" sent in all
    bool lastFirstDayLogin;     // isFirstDayLogin of the last launch
    int loginCount;             // stored "VashelLoginCount" at the end
};

VashelUtils::Clock::time_point Day(int year, int dayOfYear) {
    // Day(2026, 100) asks for January 100, which becomes 10 April.
    return VashelUtils::LocalDateTime(year, 1, dayOfYear, 9, 30, 0);  // mktime normalises the day of January
}

class NextDayLoginTest : public PublisherFixture, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(NextDayLoginTest, Launches) {
    EnterGame();  // the attribution service runs; the day keys below start from scratch
    // EnterGame has already recorded a launch of its own; left in the store, it would be counted
    // as the first day of each case.
    store->DeleteAll();
    VashelUtilsInner& inner = VashelUtilsInner::Instance();
    for (const auto& launch : GetParam().launches) {
        today = launch;
        // The singleton lives on between the simulated launches, so the flag is cleared by hand as
        // a fresh process would have it.
        inner.isFirstDayLogin = false;  // a new launch
        inner.Check2DaysLogin();
    }
    EXPECT_EQ(EventCount("attribution", "next_day_login"), GetParam().reports);
    EXPECT_EQ(inner.isFirstDayLogin, GetParam().lastFirstDayLogin);
    EXPECT_EQ(store->GetInt("Vashel_VashelLoginCount"), GetParam().loginCount);
}

// A report needs the second login on the day right after the first. After 100 and 101 the count
// stays at 2 and a launch on 102 sends nothing more. After the gap between 100 and 102 the chance
// is gone: 103 follows 102 directly but is not reported. A second launch on the same day leaves
// the count at 1.
INSTANTIATE_TEST_SUITE_P(
    Days, NextDayLoginTest,
    ::testing::Values(LoginCase{"Day100Then101", {Day(2026, 100), Day(2026, 101)}, 1, false, 2},
                      LoginCase{"Day100Then101Then102", {Day(2026, 100), Day(2026, 101), Day(2026, 102)}, 1, false, 2},
                      LoginCase{"Day100Then102", {Day(2026, 100), Day(2026, 102)}, 0, true, 2},
                      LoginCase{"Day100Then102Then103", {Day(2026, 100), Day(2026, 102), Day(2026, 103)}, 0, false, 2},
                      LoginCase{"NewYear", {VashelUtils::LocalDateTime(2025, 12, 31, 20), VashelUtils::LocalDateTime(2026, 1, 1, 8)},
                                0, true, 2},
                      LoginCase{"TwiceOnDayOne", {Day(2026, 100), Day(2026, 100)}, 0, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The three launches take the three different paths: the first login ever, the next day with its
// report, and a day after the report was sent. On the last path the check stops early, so no key
// is stored for day 102.
TEST_F(AnalyticsTest, NextDayLogLines) {
    EnterGame();
    store->DeleteAll();
    VashelUtilsInner& inner = VashelUtilsInner::Instance();
    today = Day(2026, 100);
    inner.Check2DaysLogin();
    today = Day(2026, 101);
    inner.Check2DaysLogin();
    today = Day(2026, 102);
    inner.Check2DaysLogin();
    for (const char* line : {"todayKey : 101", "今天为首次登陆", "lastDay : 100", "次日启动：之前没有上报过，符合条件。可以上报",
                             "本地保存登陆天数+1", "不 是第一天登录", "已经符合条件上报过了，不进行后续判断"})
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_EQ(store->GetInt("Vashel_100"), 1);
    EXPECT_EQ(store->GetInt("Vashel_101"), 1);
    EXPECT_FALSE(store->HasKey("Vashel_102")) << "decided for good";
}

TEST_F(AnalyticsTest, FirstLoginTimeIsKeptOnLaterLaunches) {
    EnterGame();
    const std::string firstLogin = VashelUtils::DateTimeText(today);
    // 30 hours is past the 24 of a new user, and the second save must find the stored time and
    // leave it, or the user would count as new again.
    today += std::chrono::hours(30);
    VashelUtilsInner::Instance().SaveFirstLoginTime();
    EXPECT_EQ(store->GetString("Vashel_FirstLoginTime"), firstLogin);
    EXPECT_FALSE(VashelUtils::isNewUser());
}

// The flag is stored under the name of the event, so the second call finds it and sends nothing.
TEST_F(AnalyticsTest, FirstEventIsSentOnlyOnce) {
    EnterGame();
    VashelUtils::LogFirstEvent(Tenjin, "first_purchase");
    VashelUtils::LogFirstEvent(Tenjin, "first_purchase");
    EXPECT_EQ(EventCount("attribution", "first_purchase"), 1);
    EXPECT_EQ(store->GetInt("Vashel_first_purchase"), 1);
}

class AnalyticsManagerTest : public PublisherFixture {};

TEST_F(AnalyticsManagerTest, DesignEventsWaitForTheServiceInOrder) {
    AnalyticsManager::Create();
    AnalyticsManager& front = AnalyticsManager::Instance();
    EXPECT_EQ(engine.FindByName("AnalyticsManager"), &front.gameObject());
    front.SendData_CommonEvent("TapStart");
    front.SendData_ViewReward("ViewHint", "Stage3");
    front.SendData_ProgressionEvent("Start", "Stage3");
    // Five frames give the waiting events a chance to leave too early, which the next check rules
    // out.
    Frames(5);
    EXPECT_TRUE(Events().empty()) << "the design service is not initialised yet";
    EnterGame();
    Frames(1);
    // All three go out within one frame and in the order of the calls. The stage name is put in
    // lower case and gets the prefix "pre_", so "Stage3" becomes pre_stage3.
    EXPECT_EQ(Events(), (std::vector<std::string>{"design:CommonEvent:TapStart", "design:ViewHint:Stage3", "progression:pre_stage3"}));
    EXPECT_EQ(TraceLines("event")[2]["status"], "Start");
}

// Four calls give three events: "Begin" is not a known state and is dropped. No frame runs between
// the calls and the check, since with the service already started nothing has to wait.
TEST_F(AnalyticsManagerTest, ProgressionStates) {
    EnterGame();
    AnalyticsManager& front = AnalyticsManager::Instance();
    front.SendData_ProgressionEvent("Complete", "Stage24");
    front.SendData_ProgressionEvent("Fail", "Stage12");
    front.SendData_ProgressionEvent("Begin", "Stage3");
    front.SendData_AdEvent("rewarded");
    const auto events = TraceLines("event");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "pre_stage24");
    EXPECT_EQ(events[0]["status"], "Complete");
    EXPECT_EQ(events[1]["name"], "pre_stage12");
    EXPECT_EQ(events[1]["status"], "Fail");
    EXPECT_EQ(events[2]["name"], "AdImpression:rewarded");
}

TEST_F(AnalyticsManagerTest, EventsLandInTheJournal) {
    EnterGame();
    AnalyticsManager::Instance().SendData_ProgressionEvent("Start", "Stage5");
    VashelAnalyticsManager::Instance().LogEventByUmeng("stage_start", "stage_level", "35");
    // The journal gives up its connection before the test opens the same file, so the rows are
    // read as they are stored on disk.
    AnalyticsJournal::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dataDir / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT service, name, status, params FROM analytics_journal ORDER BY id", -1, &rows, nullptr),
              SQLITE_OK);
    std::vector<std::string> found;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        std::string row;
        // The columns have to be non-NULL, as SQLite returns a null pointer for a NULL text. An
        // event without a status stores an empty text, which shows as the two bars in a row in the
        // second expected line.
        for (int column = 0; column < 4; ++column)
            row += std::string(column ? "|" : "") + reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
        found.push_back(row);
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has an open
    // statement.
    sqlite3_finalize(rows);
    sqlite3_close(db);
    EXPECT_EQ(found, (std::vector<std::string>{"progression|pre_stage5|Start|{}", "counting|stage_start||{\"stage_level\":\"35\"}"}));
}

TEST_F(AnalyticsManagerTest, TheJournalKeepsABoundedWindowOfTheLatestEvents) {
    EnterGame();
    // This first record also makes sure the table exists before the bulk insert below writes to it
    // directly.
    AnalyticsJournal::Record("counting", "first");
    AnalyticsJournal::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dataDir / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The recursive query counts from 1 to kWindow + 100 and inserts one row per number, far
    // quicker than as many calls to Record.
    const std::string fill = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                             std::to_string(AnalyticsJournal::kWindow + 100) +
                             ") INSERT INTO analytics_journal (at, game_time, service, name, status, params) "
                             "SELECT '', 0, 'counting', 'old', '', '{}' FROM n";
    ASSERT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Recording after Close opens the journal again. With this event kWindow + 102 rows have been
    // written, so 102 must go, and "first" is the oldest of them.
    AnalyticsJournal::Record("counting", "latest");
    AnalyticsJournal::Close();
    sqlite3_stmt* rows = nullptr;
    // A comparison yields 0 or 1 in SQLite, so SUM counts the matching rows and MAX tells whether
    // there is one.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*), SUM(name = 'first'), MAX(name = 'latest') FROM analytics_journal", -1,
                                 &rows, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(rows), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(rows, 0), AnalyticsJournal::kWindow);
    EXPECT_EQ(sqlite3_column_int(rows, 1), 0) << "the oldest event went";
    EXPECT_EQ(sqlite3_column_int(rows, 2), 1) << "the newest event stays";
    sqlite3_finalize(rows);
    sqlite3_close(db);
}

class SDKManagerTest : public PublisherFixture {
protected:
    // Both flags are static and outlive the fixture; without this reset the last case of the table
    // would leave tracking off for the tests that follow.
    ~SDKManagerTest() override {
        SDKManager::isDevelopmentBuild() = false;
        SDKManager::isTrackingOption() = true;
    }
};

TEST_F(SDKManagerTest, TrackingIsOffOnlyInADevelopmentBuildWithTheOptionOff) {
    // All four combinations: the option matters only when the build is a development build, so
    // with both flags false tracking is still on.
    const struct {
        bool developmentBuild, trackingOption, tracking;
    } cases[] = {{false, false, true}, {false, true, true}, {true, true, true}, {true, false, false}};
    for (const auto& c : cases) {
        SDKManager::isDevelopmentBuild() = c.developmentBuild;
        SDKManager::isTrackingOption() = c.trackingOption;
        EXPECT_EQ(SDKManager::IsTracking(), c.tracking)
            << "development " << c.developmentBuild << ", option " << c.trackingOption;
    }
}

// Unlike the AnalyticsManager front, this one passes names through unchanged: "stage7" arrives
// without a prefix. Progression and design events share one order, so the progression event sent
// first also comes out first.
TEST_F(SDKManagerTest, EventsWaitForTheDesignService) {
    SDKManager& front = SDKManager::Create();
    EXPECT_EQ(engine.FindByName("SDKManager"), &front.gameObject());
    front.NewProgressionEvent(GAProgressionStatus::Start, "stage7");
    front.NewDesignEvent("CommonEvent:OpeningViewFinish");
    Frames(3);
    EXPECT_TRUE(Events().empty());
    EnterGame();
    Frames(1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"progression:stage7", "design:CommonEvent:OpeningViewFinish"}));
}

}  // namespace
