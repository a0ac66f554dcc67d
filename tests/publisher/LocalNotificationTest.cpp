// Reminder notifications: the schedule's times, its texts by language, and the rebuild on focus changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRunState.hpp"
#include "PublisherFixture.hpp"
#include "platform/Device.hpp"
#include "platform/GameObject.hpp"
#include "platform/LocalNotifications.hpp"
#include "publisher/LocalNotificationManager.hpp"

namespace {

// Sets the fixture's date and time, takes the focus away, and reads back the pending reminders.
// Losing focus builds the schedule from "today", so the time has to be set first; regaining focus
// empties it. The text tests skip the schedule and draw from the pools directly.
class LocalNotificationTest : public PublisherFixture {
protected:
    LocalNotificationManager& Manager() { return LocalNotificationManager::Instance(); }
    // Keeps the order in which the reminders were scheduled, which is not the order of their
    // times.
    std::vector<std::string> Times() const {
        std::vector<std::string> times;
        for (const auto& reminder : LocalNotifications::Pending()) times.push_back(reminder.at);
        return times;
    }
};

// A local time on 1 May 2026 at which the player leaves, and the first reminder that must follow
// from it.
struct NextDayCase {
    const char* name;
    int hour, minute;
    const char* expected;
};

class NextDayReminder : public LocalNotificationTest, public ::testing::WithParamInterface<NextDayCase> {};

// By day the first reminder comes 24 hours later: 6:00 gives 6:00 on 2 May and 22:30 gives 22:30.
// At night it moves to 22:00 on the next calendar date, so 23:30 and 5:59 on 1 May both give 2 May
// at 22:00. The morning limit lies exactly between 5:59 and 6:00.
TEST_P(NextDayReminder, AtTenAtNightWhenLeavingAtNightElseADayLater) {
    today = VashelUtils::LocalDateTime(2026, 5, 1, GetParam().hour, GetParam().minute, 0);
    Manager().OnApplicationFocus(false);
    ASSERT_FALSE(Times().empty());
    EXPECT_EQ(Times().front(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextDayReminder,
                         ::testing::Values(NextDayCase{"LateNight", 23, 30, "2026-05-02 22:00:00"},
                                           NextDayCase{"EarlyMorning", 5, 59, "2026-05-02 22:00:00"},
                                           NextDayCase{"Six", 6, 0, "2026-05-02 06:00:00"},
                                           NextDayCase{"HalfPastTen", 22, 30, "2026-05-02 22:30:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalNotificationTest, WeekScheduleInOrderWithTracedLines) {
    today = VashelUtils::LocalDateTime(2026, 5, 1, 14, 0, 0);
    Manager().OnApplicationFocus(false);
    // Leaving on 1 May at 14:00 gives one reminder a day later, then 19:10 after 2, 4 and 6 days,
    // then 20:05 after 3, 5 and 7 days. The list is grouped by hour, so 7 May stands before 4 May.
    const std::vector<std::string> expected = {"2026-05-02 14:00:00", "2026-05-03 19:10:00", "2026-05-05 19:10:00",
                                               "2026-05-07 19:10:00", "2026-05-04 20:05:00", "2026-05-06 20:05:00",
                                               "2026-05-08 20:05:00"};
    EXPECT_EQ(Times(), expected);
    const auto lines = TraceLines("notification");
    // Stops the test on a different count, because the loop uses one index for all three lists.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["at"], expected[i]);
        EXPECT_EQ(lines[i]["text"], LocalNotifications::Pending()[i].text);
    }
}

TEST_F(LocalNotificationTest, MonthEndRollsOver) {
    today = VashelUtils::LocalDateTime(2026, 12, 28, 23, 0, 0);
    Manager().OnApplicationFocus(false);
    const std::vector<std::string> times = Times();
    ASSERT_EQ(times.size(), 7u);
    // 23:00 counts as night, hence 22:00 the next day. Entry 3 lies 6 days ahead and entry 6 lies
    // 7 days ahead, which carries 28 December to 3 and 4 January of the next year.
    EXPECT_EQ(times[0], "2026-12-29 22:00:00");
    EXPECT_EQ(times[3], "2027-01-03 19:10:00");
    EXPECT_EQ(times[6], "2027-01-04 20:05:00");
}

TEST_F(LocalNotificationTest, FocusChangesClearAndRebuildTheSchedule) {
    today = VashelUtils::LocalDateTime(2026, 5, 1, 14, 0, 0);
    // The manager has to be a component in the engine here, because the focus changes arrive
    // through the engine and not by a direct call.
    engine.CreateObject("Notifications")->AddComponent<LocalNotificationManager>();
    engine.ApplicationFocus(false);
    EXPECT_EQ(Times().size(), 7u);
    today = VashelUtils::LocalDateTime(2026, 5, 1, 15, 0, 0);
    engine.ApplicationFocus(false);  // a second loss replaces the first schedule
    ASSERT_EQ(Times().size(), 7u);
    EXPECT_EQ(Times().front(), "2026-05-02 15:00:00");
    engine.ApplicationFocus(true);
    EXPECT_TRUE(Times().empty());
    // Clearing removes the stored key itself rather than leaving an empty list behind.
    EXPECT_FALSE(store->HasKey(LocalNotifications::kStoreKey));
    EXPECT_TRUE(Logged("Clear all local notifications"));
    EXPECT_TRUE(Logged("register apns first"));
}

// A device language and one text that must turn up among the draws from its pool 2.
struct PoolCase {
    const char* lang;
    const char* aPoolTwoText;
};

class ReminderTexts : public LocalNotificationTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(ReminderTexts, ComeFromThePoolOfTheDeviceLanguage) {
    Device::SetLanguageOverride(GetParam().lang);
    std::string drawn;
    // Enough draws to meet one given text almost surely: with ten equally likely texts, the chance
    // of missing it 200 times is 0.9 to the power 200, below one in a billion.
    for (int draw = 0; draw < 200; ++draw) {
        const std::string text = LocalNotificationManager::getRandomString(2);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find("|||"), std::string::npos);
        drawn += text + "\n";
    }
    EXPECT_NE(drawn.find(GetParam().aPoolTwoText), std::string::npos) << drawn;
    // A pool number outside the range, above or below, yields an empty text instead of failing.
    EXPECT_EQ(LocalNotificationManager::getRandomString(3), "");
    EXPECT_EQ(LocalNotificationManager::getRandomString(-1), "");
}

// The texts come from the run's generator: two runs from the same seed draw the same ones.
TEST_F(LocalNotificationTest, RunsFromTheSameSeedDrawTheSameTexts) {
    // Each call makes a run state of its own that ends with the lambda. The seed has to be in
    // place before the first draw, or the runs would not be comparable.
    auto draws = [](uint32_t seed) {
        GameRunState again;
        again.seed = seed;
        Device::SetLanguageOverride("en");
        std::string drawn;
        for (int draw = 0; draw < 20; ++draw) drawn += LocalNotificationManager::getRandomString(2) + "\n";
        return drawn;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8)) << "another seed, other texts (20 draws from a pool of several)";
}

// Plain "zh" reads the simplified Chinese pool, and French, which has no pool of its own here,
// gets the English texts.
INSTANTIATE_TEST_SUITE_P(Languages, ReminderTexts,
                         ::testing::Values(PoolCase{"zh-Hans", "今天让大伙看看摸鱼的正确姿势！"},
                                           PoolCase{"zh", "今天让大伙看看摸鱼的正确姿势！"},
                                           PoolCase{"zh-Hant", "今天讓大夥看看摸魚的正確姿勢！"},
                                           PoolCase{"en", "There are too many enemies, what should I do?"},
                                           PoolCase{"fr", "There are too many enemies, what should I do?"},
                                           PoolCase{"ja", "今日はみんなに正しいサボり方を見せてあげる！"},
                                           PoolCase{"ko", "오늘은 모두에게 제대로 된 땡땡이 자세를 보여 줄게!"}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "zh-Hans" becomes "zh_Hans".
                             std::string name = info.param.lang;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST_F(LocalNotificationTest, DamagedStoredListReadsAsNone) {
    // The entry has a number where the text belongs and no time. It must neither fail the reading
    // nor survive: the next Schedule() leaves a list of exactly one.
    store->SetString(LocalNotifications::kStoreKey, "[{\"text\": 3}]");
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    LocalNotifications::Schedule("hello", "2026-05-02 10:00:00");
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
    EXPECT_EQ(LocalNotifications::Pending()[0].text, "hello");
}

}  // namespace
