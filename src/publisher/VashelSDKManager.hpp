// The advertising facade the game calls: paced interstitials, rewarded videos, and the counting and
// attribution events forwarded to the analytics front.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "publisher/AnalyticsJournal.hpp"
#include "publisher/VashelSingletonComponent.hpp"

class VashelSDKManager : public VashelSingletonComponent<VashelSDKManager> {
public:
    static constexpr std::string_view kTypeName = "VashelSDKManager";
    std::string_view TypeName() const override { return kTypeName; }

    enum class IVType { IV1 = 0, IV2 = 1, MAX = 2 };

    // Both run once, on the native SDK's first enter-game call.
    void initAdsSDK();
    void initAnalytics();

    // `callback` runs exactly once: at once when the pacing gate refuses or nothing is ready, else
    // after the interstitial failed to show or closed, never while it is on screen.
    void PlayInterstitialAd(const std::string& adPos, std::function<void()> callback = {}, IVType _ivType = IVType::IV1);
    // One of the two runs: success after the video closed with the reward earned; failure at once
    // when nothing is ready, or after a failed or unrewarded video.
    void PlayRewardAd(const std::string& adsKey, std::function<void()> rewardSuccCallback = {},
                      std::function<void()> rewardFailedCallback = {});
    // Banners are switched off; this only records what the scene wants.
    void ShowOrHideBanner(bool _canShowBanner);
    // The current placeholder shows the native advertisement over itself.
    void ShowNative();
    void RemoveNative();

    void LogEventByUmeng(std::string_view _eventSort);
    void LogEventByUmeng(std::string_view _eventSort, std::string_view _key, std::string_view _value);
    void LogEventByUmeng(std::string_view _eventSort, std::string_view _key01, std::string_view _value01,
                         std::string_view _key02, std::string_view _value02);
    void LogEventByUmeng(std::string_view _eventSort, const AnalyticsParams& _eventDic);
    void LogEventByUmengAdShow(std::string_view _adShow);
    void LogEventByTenjin(std::string_view _eventName);
};
