// The interstitial pacing gate.
#include "publisher/VashelInterstitialTimer.hpp"

#include <string>

#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "platform/RunState.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "publisher/StaticStringsStore.hpp"
#include "publisher/VashelText.hpp"
#include "publisher/VashelUtils.hpp"

namespace {

using IVType = VashelSDKManager::IVType;

// Decides whether an interstitial may show at a given point in the game. CanShow applies three
// checks in turn: enough earlier points reached, enough points since the last pass, and enough
// seconds since startedTime. The first two counts are kept per kind, the reach count in the store
// and the spacing count on the timer, while both kinds share startedTime and the run's clock.
double GameSeconds() { return Time::time(); }

// The run's pacing clock: the game clock unless a test gives its own.
struct PacingClock {
    std::function<double()> now = GameSeconds;
};

std::function<double()>& Clock() { return RunState::Current().Part<PacingClock>().now; }

// The parameters, stored keys and counter of one kind of interstitial.
struct Pacing {
    VashelOnlineParam& preTimesN;
    VashelOnlineParam& perM;
    VashelOnlineParam& minTimeL;
    std::string_view reachTimesKey;
    std::string_view firstShowKey;
    int& counter;
};

// Everything but IV1 gets the IV2 set, so callers must rule out other types with Paced first. The
// counter is a reference to the timer's own field, so changes through a Pacing last.
Pacing PacingOf(VashelInterstitialTimer& timer, IVType type) {
    if (type == IVType::IV1)
        return {StaticOnlineParams::IV1_PreTimesN_OnlineParam(), StaticOnlineParams::IV1_PerM_OnlineParam(),
                StaticOnlineParams::IV1_MinTimeL_OnlineParam(),  StaticStringsStore::IV1ReachTimes,
                StaticStringsStore::HasFirstShowIV1,           timer.IV1Times};
    return {StaticOnlineParams::IV2_PreTimesN_OnlineParam(), StaticOnlineParams::IV2_PerM_OnlineParam(),
            StaticOnlineParams::IV2_MinTimeL_OnlineParam(),  StaticStringsStore::IV2ReachTimes,
            StaticStringsStore::HasFirstShowIV2,           timer.IV2Times};
}

bool Paced(IVType type) { return type == IVType::IV1 || type == IVType::IV2; }

}  // namespace

double VashelInterstitialTimer::Now() { return Clock()(); }

// An empty function is swapped for GameSeconds because calling it in Now would throw.
void VashelInterstitialTimer::SetClock(std::function<double()> clock) { Clock() = clock ? std::move(clock) : GameSeconds; }

bool VashelInterstitialTimer::CheckIfReachFirstNTimes(IVType _ivType) {
    if (!Paced(_ivType)) return false;
    const Pacing pacing = PacingOf(*this, _ivType);
    const int n = pacing.preTimesN.IntValue();
    // Read before the increment, so it counts earlier points only. With N = 1 the first point sees
    // 0 and is refused, the second sees 1 and passes.
    const int reachTimes = VashelUtils::GetStoreIntByKey(pacing.reachTimesKey, 0);
    const bool reached = reachTimes >= n;
    VashelUtils::IncrementStoreIntByKey(pacing.reachTimesKey);
    const bool iv1 = _ivType == IVType::IV1;
    if (!reached) {
        Log::Info(std::string(iv1 ? "[VashelInterstitialTimer]插屏，iv1, 触达次数不够。当前已触达插屏点次数："
                                  : "[VashelInterstitialTimer]插屏，IV2, 触达次数不够。当前已触达插屏点次数：") +
                  std::to_string(reachTimes));
    } else if (iv1) {
        Log::Info("[VashelInterstitialTimer]插屏 IV1 触达次数够了, reachTimes01 : " + std::to_string(reachTimes) +
                  " ，需要达到次数:" + std::to_string(n));
    } else {
        Log::Info("[VashelInterstitialTimer]插屏 IV2 触达次数够了, reachTimes02 : " + std::to_string(reachTimes));
    }
    Log::Info("[VashelInterstitialTimer]Check 前N次不弹出插屏广告，是否到达N次了 ：" + VashelText::Bool(reached));
    return reached;
}

bool VashelInterstitialTimer::CanShow(IVType _ivType) {
    if (!CheckIfReachFirstNTimes(_ivType)) {
        Log::Info("[VashelInterstitialTimer]Check 「前N次不展示插屏」 条件是否满足 : False，直接返回。不播插屏。");
        return false;
    }
    const Pacing pacing = PacingOf(*this, _ivType);

    // The first point past the first N goes straight to the interval check, uncounted.
    const bool passedBefore = VashelUtils::GetStoreIntByKey(pacing.firstShowKey, 0) != 0;
    // Stored even if the interval check below refuses, so the exemption from the every-M check is
    // used up by this one point.
    VashelUtils::SaveStoreIntByKeyValue(pacing.firstShowKey, 1);
    if (passedBefore) {
        const int m = pacing.perM.IntValue();
        const int times = ++pacing.counter;
        // With M = 2 the first counted point gives 1 and is refused, the second gives 2 and goes
        // on. With M at 1 or less no point is held back here.
        if (times < m) {
            Log::Info("[VashelInterstitialTimer] Check 「2次插屏间隔次数」 条件是否满足：False，直接返回。不播插屏。当前次数：" +
                      std::to_string(times) + ", 需要达到次数：" + std::to_string(m));
            return false;
        }
        // Reset before the interval is known: a point refused for time still costs its turn, and M
        // more points are needed.
        pacing.counter = 0;
        Log::Info("[VashelInterstitialTimer]达到间隔次数，可进行最小时间间隔检测。当前次数：" + std::to_string(times) +
                  ", 需要达到次数：" + std::to_string(m));
    }

    const double minTime = pacing.minTimeL.FloatValue();
    const double now = Now();
    const double elapsed = now - startedTime;
    // Strictly greater: with a minimum of 15, exactly 15 seconds is refused. As startedTime begins
    // at 0, the wait also applies before any advertisement has played.
    const bool ok = elapsed > minTime;
    Log::Info("[VashelInterstitialTimer] Check 「2次插屏最小间隔时间」 条件是否满足：" + VashelText::Bool(ok));
    Log::Info("[VashelInterstitialTimer] 判断插屏间隔时间 : " + VashelText::Number(elapsed) + " , 当前时间：" +
              VashelText::Number(now) + " , 上次开始时间 ：" + VashelText::Number(startedTime) +
              " ，所需要的间隔时间: " + VashelText::Number(minTime));
    if (ok) pacing.counter = 0;
    return ok;
}

// CanShow does not move startedTime, so the interval restarts only through this call. The point
// counters are left alone.
void VashelInterstitialTimer::StartTimer() {
    startedTime = Now();
    Log::Info("[VashelInterstitialTimer] 开始播插屏/激励视频，开始播广告计时:" + VashelText::Number(startedTime));
}
