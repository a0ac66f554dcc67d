// The publisher layer's static utilities.
#include "publisher/VashelUtils.hpp"

#include <ctime>
#include <iomanip>
#include <limits>
#include <sstream>

#include "platform/Device.hpp"
#include "platform/Log.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/RunState.hpp"
#include "publisher/PolicyPage.hpp"
#include "publisher/PublisherSettings.hpp"
#include "publisher/StaticStringsStore.hpp"
#include "publisher/VashelAnalyticsManager.hpp"
#include "publisher/VashelText.hpp"

namespace {

// The run's calendar clock a test gives instead of the system's; empty: the system's.
struct CalendarClock {
    std::function<VashelUtils::Clock::time_point()> now;
};

// Gives a reference into the current run's state, so SetClockForTests assigns through it and Now
// reads the same slot; the test clock belongs to the run, not to the process.
std::function<VashelUtils::Clock::time_point()>& TestClock() { return RunState::Current().Part<CalendarClock>().now; }

// 1440 minutes, the unit isNewUser measures in.
constexpr double kNewUserMinutes = 24 * 60;
// The clock counts nanoseconds in 64 bits, about 292 years either side of 1970; stored years stay well inside.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2200;

// Splits a time by the device's time zone. to_time_t works in whole seconds, and localtime_r fills
// the caller's own struct instead of a shared static one.
std::tm LocalFields(VashelUtils::Clock::time_point time) {
    const std::time_t seconds = VashelUtils::Clock::to_time_t(time);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

// The inverse of LocalFields, to the second. mktime carries fields that run over into the next
// unit, so 31 February 2023 becomes 3 March 2023; it also rewrites the struct, which is why
// `fields` is a copy.
VashelUtils::Clock::time_point FromLocalFields(std::tm fields) {
    fields.tm_isdst = -1;  // let the time zone say whether summer time applies
    return VashelUtils::Clock::from_time_t(std::mktime(&fields));
}

}  // namespace

// The getters and savers below add the prefix here, so callers pass the bare key; an already
// prefixed one would get the prefix twice.
std::string VashelUtils::StoreKey(std::string_view key) { return std::string(StaticStringsStore::VASHEL_PREFIX) + std::string(key); }

int VashelUtils::GetStoreIntByKey(std::string_view _key, int _defaultValue) {
    return SettingsStore::Current().GetInt(StoreKey(_key), _defaultValue);
}

void VashelUtils::SaveStoreIntByKeyValue(std::string_view _key, int _newValue) {
    SettingsStore::Current().SetInt(StoreKey(_key), _newValue);
    SettingsStore::Current().Save();
}

void VashelUtils::IncrementStoreIntByKey(std::string_view _key) {
    // A missing key reads as 0, so the first call stores 1. At 2147483647 the same value is
    // written back, since adding one would overflow a signed int.
    const int value = GetStoreIntByKey(_key, 0);
    SaveStoreIntByKeyValue(_key, value == std::numeric_limits<int>::max() ? value : value + 1);
}

std::string VashelUtils::GetStoreStringByKey(std::string_view _key, std::string_view _defaultValue) {
    return SettingsStore::Current().GetString(StoreKey(_key), _defaultValue);
}

void VashelUtils::SaveStoreStringByKeyValue(std::string_view _key, std::string_view _newValue) {
    SettingsStore::Current().SetString(StoreKey(_key), _newValue);
    SettingsStore::Current().Save();
}

bool VashelUtils::IfFirstCheckStore(std::string_view _key) {
    // Read before the write below, which would otherwise hide the answer. Because 1 replaces
    // whatever was stored, a counter at 5 would drop to 1: a key used here must not also serve as
    // a counter.
    const bool first = GetStoreIntByKey(_key, 0) == 0;
    SaveStoreIntByKeyValue(_key, 1);
    return first;
}

void VashelUtils::LogFirstEvent(VashelLogType _logType, std::string_view _eventKey) {
    // The event key is also the store key of its "already sent" mark. The mark is stored before
    // the event goes out, so a failed send is not tried again.
    if (IfFirstCheckStore(_eventKey)) VashelAnalyticsManager::Instance().LogEvent(_logType, _eventKey, "");
}

// Stored as local time without a zone: read back after the device changes its time zone, the same
// text means another instant.
void VashelUtils::SaveCurrTime2Store(std::string_view _key) { SaveStoreStringByKeyValue(_key, DateTimeText(Now())); }

// Stores the text unchecked; text that is no date-time is noticed only when GetDateTimeFromStore
// reads it.
void VashelUtils::SaveCurrTime2StoreWithStringDate(std::string_view _key, std::string_view _dateStr) {
    SaveStoreStringByKeyValue(_key, _dateStr);
}

VashelUtils::Clock::time_point VashelUtils::GetDateTimeFromStore(std::string_view _key) {
    const std::string stored = GetStoreStringByKey(_key, "");
    const Clock::time_point fallback = LocalDateTime(1990, 1, 1);
    // A missing value falls back silently; only text that is there but cannot be parsed is logged.
    if (stored.empty()) return fallback;
    if (auto parsed = ParseDateTime(stored)) return *parsed;
    Log::Error("settings store key \"" + StoreKey(_key) + "\": the date-time \"" + stored +
               "\" cannot be read; taken as 1990-01-01 00:00:00");
    return fallback;
}

bool VashelUtils::isNewUser() {
    const std::string stored = GetStoreStringByKey(StaticStringsStore::FirstLoginTime, "");
    // Handled before GetDateTimeFromStore, whose 1990 fallback would make a user without a stored
    // login an old one. A stored but unreadable text does take that fallback and counts as not
    // new.
    if (stored.empty()) {
        Log::Info("存的值为空，为新用户");
        return true;
    }
    const Clock::time_point now = Now();
    Log::Info("读取出来的值： " + stored + " ， 现在的时间值：" + DateTimeText(now));
    const Clock::time_point first = GetDateTimeFromStore(StaticStringsStore::FirstLoginTime);
    // Minutes with their fraction: 23 h 59 min 30 s gives 1439.5, still new, and exactly 24 hours
    // gives 1440, no longer new. A device clock set back before the first login gives a negative
    // number, which also counts as new.
    const double minutes = std::chrono::duration<double, std::ratio<60>>(now - first).count();
    // The logged number is in minutes.
    Log::Info("timeSpan.Seconds : " + VashelText::Number(minutes));
    if (minutes >= kNewUserMinutes) {
        Log::Info("不是新用户了");
        return false;
    }
    Log::Info("是新用户");
    return true;
}

bool VashelUtils::IsCN() {
    // Goes by the device's language, not its region; traditional Chinese counts too.
    switch (Device::systemLanguage()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return true;
        default: return false;
    }
}

// In float arithmetic, bounds included: FloatEqual(0, 1e-6) is false.
bool VashelUtils::FloatEqual(float a, float b) {
    // The tolerance is absolute. From 16 upwards neighbouring floats lie about 1.9e-6 apart, so
    // there only identical values pass.
    const float difference = a - b;
    return difference > -1e-6f && difference < 1e-6f;
}

bool VashelUtils::equalDouble(double a, double b) {
    // The bounds are exclusive. NaN on either side gives false, and so do two equal infinities,
    // whose difference is NaN.
    const double difference = a - b;
    return difference > -1e-6 && difference < 1e-6;
}

void VashelUtils::InitTenjinFirst() {
    VashelAnalyticsManager::Instance().InitTenjinInner();
    // Stored only after the initialisation call has returned.
    SaveStoreIntByKeyValue(StaticStringsStore::HasInitTenjinFirst, 1);
}

void VashelUtils::OpenUrl(std::string_view _url) { Device::OpenURL(_url); }

// The game's own privacy policy, inside the game.
void VashelUtils::OpenPrivacyURL() { PolicyPage::Open(PolicyPage::Page::Privacy); }

void VashelUtils::OpenReviewURL() {
    // A store page is public, so its address may be logged; keys never are.
    const PublisherSettings& settings = PublisherSettings::Get();
    if (settings.reviewUrl.empty() || settings.storeAppId.empty()) return OpenUrl("");  // the review page is not set
    // Joined without a separator, so reviewUrl must end exactly where the app id begins.
    const std::string url = settings.reviewUrl + settings.storeAppId;
    Log::Info("Review url = " + url);
    OpenUrl(url);
}

void VashelUtils::OpenSystemReviewPop() { Log::Info("游戏内跳出评价"); }

void VashelUtils::JoinQQGroup() { OpenUrl(PublisherSettings::Get().playerGroupUrl); }

void VashelUtils::OpenMoreGames() {}

// An empty std::function tests as false, so without a test clock the system's is read.
VashelUtils::Clock::time_point VashelUtils::Now() { return TestClock() ? TestClock()() : Clock::now(); }

// Passing an empty function brings the system clock back.
void VashelUtils::SetClockForTests(std::function<Clock::time_point()> clock) { TestClock() = std::move(clock); }

std::string VashelUtils::DateTimeText(Clock::time_point time) {
    const std::tm fields = LocalFields(time);
    std::ostringstream text;
    // The same pattern ParseDateTime reads; changing one alone would make stored times unreadable.
    text << std::put_time(&fields, "%Y-%m-%d %H:%M:%S");
    return text.str();
}

std::optional<VashelUtils::Clock::time_point> VashelUtils::ParseDateTime(std::string_view text) {
    std::tm fields{};
    std::istringstream in{std::string(text)};
    in >> std::get_time(&fields, "%Y-%m-%d %H:%M:%S");
    // Asked before the blanks are skipped, because std::ws may itself set the failbit once the
    // text is used up.
    if (in.fail()) return std::nullopt;
    in >> std::ws;
    // Only blanks may follow the seconds: "2024-01-02 03:04:05 x" is refused.
    if (!in.eof()) return std::nullopt;
    // tm_year counts from 1900, so 2024 is held as 124. The range is tested before the conversion,
    // where a far-off year would overflow the clock's count.
    const int year = fields.tm_year + 1900;
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    return FromLocalFields(fields);
}

// Takes the calendar's own numbers, month 1 to 12, and shifts them to what std::tm holds: March
// 2024 becomes tm_mon 2 and tm_year 124. Unlike ParseDateTime it does not check the year.
VashelUtils::Clock::time_point VashelUtils::LocalDateTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return FromLocalFields(fields);
}

// tm_yday starts at 0: 1 January gives 1, and 31 December of a leap year gives 366.
int VashelUtils::DayOfYear(Clock::time_point time) { return LocalFields(time).tm_yday + 1; }
