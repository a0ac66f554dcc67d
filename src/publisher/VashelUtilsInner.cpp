// The new-user login tracker.
#include "publisher/VashelUtilsInner.hpp"

#include <string>

#include "platform/Log.hpp"
#include "publisher/StaticStringsEvent.hpp"
#include "publisher/StaticStringsStore.hpp"
#include "publisher/VashelSDKManager.hpp"
#include "publisher/VashelUtils.hpp"

// Recognises a player's return on the day after the first launch day, and records the first login
// time. Each launch day leaves a mark under its day-of-year number and raises a stored counter
// once. The report needs a counter of 1 and yesterday's mark: launches on days 45 and 46 send it,
// launches on days 45 and 47 do not. Either way the counter is then 2, and later calls return at
// once.
void VashelUtilsInner::Check2DaysLogin() {
    const int loginCount = VashelUtils::GetStoreIntByKey(StaticStringsStore::VashelLoginCount, 0);
    if (loginCount == 2) {
        Log::Info("已经符合条件上报过了，不进行后续判断");
        return;
    }
    isFirstDayLogin = true;
    const int today = VashelUtils::DayOfYear(VashelUtils::Now());
    const std::string todayKey = std::to_string(today);
    Log::Info("todayKey : " + todayKey);
    if (VashelUtils::GetStoreIntByKey(todayKey, 0) == 0) {
        Log::Info("今天为首次登陆");
        VashelUtils::SaveStoreIntByKeyValue(todayKey, 1);
        // On 1 January the previous day is "0", which is never set: no report across the new year.
        const std::string lastDay = std::to_string(today - 1);
        Log::Info("lastDay : " + lastDay);
        if (loginCount == 1 && VashelUtils::GetStoreIntByKey(lastDay, 0) == 1) {
            Log::Info("次日启动：之前没有上报过，符合条件。可以上报");
            isFirstDayLogin = false;
            VashelSDKManager::Instance().LogEventByTenjin(StaticStringsEvent::next_day_login);
        }
        Log::Info("本地保存登陆天数+1");
        // Sits inside the branch for the day's first launch, so restarting the game on the same
        // day does not raise the counter.
        VashelUtils::IncrementStoreIntByKey(StaticStringsStore::VashelLoginCount);
    }
    Log::Info(isFirstDayLogin ? "是第一天登录" : "不 是第一天登录");
}

void VashelUtilsInner::SaveFirstLoginTime() {
    // The separate flag lets the time be written once, so later logins do not move the start that
    // the new-user test measures from.
    if (VashelUtils::IfFirstCheckStore(StaticStringsStore::FirstLoginFlag))
        VashelUtils::SaveCurrTime2Store(StaticStringsStore::FirstLoginTime);
}
