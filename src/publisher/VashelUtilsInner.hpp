// The new-user login tracker: the next-day login report and the first login time.
#pragma once
#include <string_view>

#include "publisher/VashelSingletonComponent.hpp"

class VashelUtilsInner : public VashelSingletonComponent<VashelUtilsInner> {
public:
    static constexpr std::string_view kTypeName = "VashelUtilsInner";
    std::string_view TypeName() const override { return kTypeName; }

    // True from the analytics start of a launch on the first launch day (read by the show counting).
    bool isFirstDayLogin = false;

    // Counts launch days; the first launch on the day after the first launch day reports
    // "next_day_login". Decided for good once two days were counted.
    void Check2DaysLogin();
    // Stores the time of the very first login.
    void SaveFirstLoginTime();
};
