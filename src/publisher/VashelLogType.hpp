// Which services an analytics event of VashelAnalyticsManager.LogEvent goes to (flags).
#pragma once

enum VashelLogType : unsigned {
    GA = 1,       // design event
    Tenjin = 64,  // attribution event
};

constexpr VashelLogType operator|(VashelLogType a, VashelLogType b) {
    return static_cast<VashelLogType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
