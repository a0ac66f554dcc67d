// The advertising facade.
#include "publisher/VashelSDKManager.hpp"

#include "platform/Log.hpp"
#include "publisher/NativeAd.hpp"
#include "publisher/VashelAdManager.hpp"
#include "publisher/VashelAnalyticsManager.hpp"
#include "publisher/VashelInterstitialTimer.hpp"
#include "publisher/VashelLogicManager.hpp"

// Passes the game's advertising and analytics calls on to the managers that do the work, and turns
// their status callbacks into plain callbacks for the game. An interstitial must first pass the
// timer's gate, and only then is it requested from the ad manager. The end of an interstitial and
// the closing of a rewarded video both start that same timer, so the two kinds of ad share one
// pacing. Events go straight to the analytics manager, and nothing is stored here.
void VashelSDKManager::initAdsSDK() { VashelAdManager::Instance().Init(); }

void VashelSDKManager::initAnalytics() {
    VashelLogicManager::Instance().Init();
    VashelAnalyticsManager::Instance().Init();
}

void VashelSDKManager::PlayInterstitialAd(const std::string& adPos, std::function<void()> callback, IVType _ivType) {
    // A refusal counts as "the ad is over", so the callback runs before this method returns.
    // Callers must have their own state ready before the call.
    if (!VashelInterstitialTimer::Instance().CanShow(_ivType)) {
        Log::Info("time too short, can't show iv");
        if (callback) callback();
        return;
    }
    Log::Info("PlayInterstitialAd");
    // The callback is captured by value because the status can arrive after this method has
    // returned.
    VashelAdManager::Instance().ShowInterstitial(
        [callback](VashelIntersitialStatus status) {
            switch (status) {
                // A failed show leaves the timer alone, so it costs the player no new waiting
                // time.
                case VashelIntersitialStatus::FAIL:
                    Log::Info("iv show fail");
                    if (callback) callback();
                    break;
                // The callback runs before the timer starts, so an interstitial requested inside
                // it meets the gate as it stood before this ad closed.
                case VashelIntersitialStatus::CLOSE:
                    Log::Info("close iv");
                    if (callback) callback();
                    VashelInterstitialTimer::Instance().StartTimer();
                    break;
                case VashelIntersitialStatus::SHOW: break;
            }
        },
        adPos);
}

void VashelSDKManager::PlayRewardAd(const std::string& adsKey, std::function<void()> rewardSuccCallback,
                                    std::function<void()> rewardFailedCallback) {
    Log::Info("PlayRewardAd -----  adsKey:" + adsKey);
    VashelAdManager::Instance().ShowVideo(
        [rewardSuccCallback, rewardFailedCallback](VashelVideoStatus status) {
            Log::Info("_status : " + std::string(VashelVideoStatusName(status)));
            switch (status) {
                // Both outcomes mean no reward, so the caller sees one failure path.
                case VashelVideoStatus::FAIL:
                case VashelVideoStatus::CANCEL:
                    Log::Info("RV not get reward");
                    if (rewardFailedCallback) rewardFailedCallback();
                    break;
                case VashelVideoStatus::SUCCESS:
                    Log::Info("RV get reward");
                    if (rewardSuccCallback) rewardSuccCallback();
                    break;
                // Closing runs neither callback, because the outcome comes with the other
                // statuses; answering here too would call the game twice for one video.
                case VashelVideoStatus::CLOSE: VashelInterstitialTimer::Instance().StartTimer(); break;
                case VashelVideoStatus::SHOW: break;
            }
        },
        VashelVideoPlace(adsKey, adsKey, adsKey));
}

void VashelSDKManager::ShowOrHideBanner(bool _canShowBanner) {
    if (_canShowBanner) {
        Log::Info("这个场景要显示banner");
        // The flag is set before the call, so whatever the call reads already reflects the new
        // scene.
        VashelAdManager::isCurrCanShowBanner() = true;
        VashelAdManager::Instance().ForceReloadBanner();
    } else {
        Log::Info("这个场景要隐藏banner");
        VashelAdManager::isCurrCanShowBanner() = false;
        VashelAdManager::Instance().HideBanner(true);
    }
}

void VashelSDKManager::ShowNative() {
    // With no placeholder alive the request is only logged as an error, and nothing is shown.
    if (NativeAd* placeholder = NativeAd::Run().s_instance.get()) placeholder->ShowNativeAd();
    else Log::Error("s_instance == null ");
}

void VashelSDKManager::RemoveNative() { VashelAdManager::Instance().HideNative(false); }

void VashelSDKManager::LogEventByUmeng(std::string_view _eventSort) { VashelAnalyticsManager::Instance().LogEventByUmeng(_eventSort); }

void VashelSDKManager::LogEventByUmeng(std::string_view _eventSort, std::string_view _key, std::string_view _value) {
    VashelAnalyticsManager::Instance().LogEventByUmeng(_eventSort, _key, _value);
}

void VashelSDKManager::LogEventByUmeng(std::string_view _eventSort, std::string_view _key01, std::string_view _value01,
                                       std::string_view _key02, std::string_view _value02) {
    VashelAnalyticsManager::Instance().LogEventByUmeng(_eventSort, _key01, _value01, _key02, _value02);
}

void VashelSDKManager::LogEventByUmeng(std::string_view _eventSort, const AnalyticsParams& _eventDic) {
    VashelAnalyticsManager::Instance().LogEventByUmeng(_eventSort, _eventDic);
}

void VashelSDKManager::LogEventByUmengAdShow(std::string_view _adShow) {
    VashelAnalyticsManager::Instance().LogEventByUmengAdShow(_adShow);
}

void VashelSDKManager::LogEventByTenjin(std::string_view _eventName) {
    // The log type selects the receiving services; this names Tenjin alone, unlike the Umeng
    // methods above.
    VashelAnalyticsManager::Instance().LogEvent(Tenjin, _eventName, "");
}
