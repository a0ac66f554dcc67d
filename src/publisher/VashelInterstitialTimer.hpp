// The interstitial pacing gate: the first N interstitial points of an installation are skipped, then
// one of every M points may show, and only more than L seconds after the last advertisement closed.
#pragma once
#include <functional>
#include <string_view>

#include "publisher/VashelSDKManager.hpp"
#include "publisher/VashelSingletonComponent.hpp"

class VashelInterstitialTimer : public VashelSingletonComponent<VashelInterstitialTimer> {
public:
    static constexpr std::string_view kTypeName = "VashelInterstitialTimer";
    std::string_view TypeName() const override { return kTypeName; }

    // Points reached since the last one allowed through the every-M check (in memory only).
    int IV1Times = 0;
    int IV2Times = 0;
    // Game-clock seconds when the last interstitial or rewarded video closed.
    double startedTime = 0;

    // Runs the gate for one interstitial point of that kind; every call counts.
    bool CanShow(VashelSDKManager::IVType _ivType);
    // Counts the point and answers whether the kind's first N points are behind.
    bool CheckIfReachFirstNTimes(VashelSDKManager::IVType _ivType);
    // Restarts the minimum interval from now.
    void StartTimer();

    // The gate's clock: the game clock (seconds since start), or the fake a test sets for its run; an
    // empty clock puts the game clock back.
    static double Now();
    static void SetClock(std::function<double()> clock);
};
