// The publisher layer's static utilities: the prefixed settings-store operations (every write flushed
// at once), local date-times, the new-user test, float comparison and the web pages it opens.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "publisher/VashelLogType.hpp"

class VashelUtils {
public:
    using Clock = std::chrono::system_clock;

    // The stored key "Vashel_" + key.
    static std::string StoreKey(std::string_view key);
    static int GetStoreIntByKey(std::string_view _key, int _defaultValue = 0);
    static void SaveStoreIntByKeyValue(std::string_view _key, int _newValue);
    // Stores the integer plus one, stopping at the largest int so that a counter never wraps to negative.
    static void IncrementStoreIntByKey(std::string_view _key);
    static std::string GetStoreStringByKey(std::string_view _key, std::string_view _defaultValue = "");
    static void SaveStoreStringByKeyValue(std::string_view _key, std::string_view _newValue);
    // True when the stored integer was 0; stores 1 either way.
    static bool IfFirstCheckStore(std::string_view _key);
    // The first time for this key, sends the event to the services of `_logType`.
    static void LogFirstEvent(VashelLogType _logType, std::string_view _eventKey);

    static void SaveCurrTime2Store(std::string_view _key);
    static void SaveCurrTime2StoreWithStringDate(std::string_view _key, std::string_view _dateStr);
    // The stored date-time; a missing, unreadable or out-of-range one is 1990-01-01 00:00:00.
    static Clock::time_point GetDateTimeFromStore(std::string_view _key);
    // Whether the first login was less than 24 hours ago (or is unknown).
    static bool isNewUser();

    static bool IsCN();
    static bool FloatEqual(float a, float b);
    static bool equalDouble(double a, double b);

    static void InitTenjinFirst();
    static void OpenUrl(std::string_view _url);
    static void OpenPrivacyURL();
    static void OpenReviewURL();
    static void OpenSystemReviewPop();
    static void JoinQQGroup();
    static void OpenMoreGames();

    // Local date-times: now (a fixed clock a test sets for its run), their stored text "YYYY-MM-DD hh:mm:ss", and the
    // day of the year 1…366.
    static Clock::time_point Now();
    static void SetClockForTests(std::function<Clock::time_point()> clock);
    static std::string DateTimeText(Clock::time_point time);
    // Empty for text that is no date-time or one outside the years the clock can count (1900 … 2200).
    static std::optional<Clock::time_point> ParseDateTime(std::string_view text);
    static Clock::time_point LocalDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int DayOfYear(Clock::time_point time);
};
