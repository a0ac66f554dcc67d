// The ad manager.
#include "publisher/VashelAdManager.hpp"

#include <charconv>

#include "platform/Device.hpp"
#include "platform/Log.hpp"
#include "publisher/AudioAdaper.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "publisher/StaticStringsEvent.hpp"
#include "publisher/StaticStringsStore.hpp"
#include "publisher/VashelAnalyticsManager.hpp"
#include "publisher/VashelSDKAdapter.hpp"
#include "publisher/VashelSDKManager.hpp"
#include "publisher/VashelText.hpp"
#include "publisher/VashelUtils.hpp"
#include "publisher/VashelUtilsInner.hpp"

namespace {

using Event = StaticStringsEvent;

// Runs the interstitial, rewarded and native ads through the SDK adapter that Init fetches, and
// adds reports, sound handling and reloading around them. A show call first asks the adapter
// whether an ad is ready; if so, the network's answers come back through a lambda to
// OnInterstitialStatus or OnVideoStatus, which pause the sound while the ad plays and load the
// next one afterwards. A failed load goes through the matching reload method, which spends a retry
// budget. The adapter pointer is tested before use, so without one the ads count as not ready.
VashelAnalyticsManager& Analytics() { return VashelAnalyticsManager::Instance(); }

void ReportAt(std::string_view event, const std::string& position) {
    Analytics().LogEventByUmeng(event, Event::ad_position, position);
}

// A stored size; text that is not a number counts as unmeasured.
float StoredSize(std::string_view key) {
    const std::string text = VashelUtils::GetStoreStringByKey(key, "0");
    float value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use without calling that an error, so the
    // end position is tested too: "12px" would otherwise pass as 12. Empty text fails through the
    // error code.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        Log::Error("settings store key \"" + VashelUtils::StoreKey(key) + "\": \"" + text + "\" is not a number; taken as 0");
        return 0;
    }
    return value;
}

// One retry step: false when the budget was used up (and is full again for the next trigger).
bool TakeRetry(int& budget) {
    // A budget of 2 allows two retries; the third call refuses and refills it. A streak of
    // failures therefore ends, while a later trigger starts with a full budget.
    if (budget <= 0) {
        budget = VashelAdManager::RETRY_TIMES_COUNT;
        return false;
    }
    --budget;
    return true;
}

}  // namespace

void VashelAdManager::Init() {
    // Later calls return here, so the adapter is set up and the loading sequence started only once
    // per manager.
    if (m_initialized) return;
    m_initialized = true;
    // Two zeros mean no size is known yet, which is what lets SetNativeBoundsFist accept a
    // measurement.
    NativeWidth = StoredSize(StaticStringsStore::NativeWidthSaved);
    NativeHeight = StoredSize(StaticStringsStore::NativeHeightSaved);
    vashelAds = &VashelSDKAdapter::Instance();
    // Must come before LoadAds starts, since its load calls go straight to the adapter.
    vashelAds->Init();
    Log::Info("[VashelAdManager] before loadads.");
    StartSequence(LoadAds());
}

Sequence VashelAdManager::LoadAds() {
    Log::Info("[VashelAdManager] IEnumerator LoadAds.");
    Log::Info("[VashelAdManager] 初始化激励视频");
    LoadVideo();
    // Spaces the two requests out, so the interstitial is not requested at the same moment as the
    // video.
    co_await Wait(2);
    Log::Info("[VashelAdManager] 初始化插屏");
    LoadInterstitial();
    co_await Wait(2);
}

void VashelAdManager::ShowInterstitial(IVashelAdInterface::IntersitialCallback callback, const std::string& _extraParam) {
    Log::Info("[VashelAdManager] Show Interstitial ");
    if (!vashelAds || !vashelAds->IsReadyIntersitial()) {
        // The caller hears FAIL before this method returns. The load below prepares an ad for the
        // next attempt; this one is not resumed.
        if (callback) callback(VashelIntersitialStatus::FAIL);
        Analytics().LogEventByUmeng(Event::isready_iv_failure);
        LoadInterstitial();
        return;
    }
    Analytics().LogEventByUmeng(Event::isready_iv_success);
    // The network answers later; the manager's object may be gone by then.
    vashelAds->ShowIntersitial([self = Handle<VashelAdManager>(this), callback, _extraParam](VashelIntersitialStatus status) {
        // With the manager gone its reports, sound and reload are skipped, but the caller still
        // gets the final status. SHOW is held back, as OnInterstitialStatus does too.
        if (!self) {
            if (status != VashelIntersitialStatus::SHOW && callback) callback(status);
            return;
        }
        self->OnInterstitialStatus(status, callback, _extraParam);
    });
}

void VashelAdManager::OnInterstitialStatus(VashelIntersitialStatus status,
                                           const IVashelAdInterface::IntersitialCallback& callback,
                                           const std::string& _extraParam) {
    // The ad is now on screen, so the method leaves without calling back; any other status is
    // handled below as the end of the ad.
    if (status == VashelIntersitialStatus::SHOW) {
        AudioAdaper::Pause();
        Log::Info("[VashelAdManager] UMENG 插屏SHOW上报");
        ReportAt(Event::iv_ad_show, _extraParam);
        Analytics().LogEventByUmeng(Event::ivrv_ad_show);
        CheckIn24UploadToConversionValue();
        IncreateVideoAndIntersitialShowCount(false);
        return;
    }
    // The caller's callback runs between the two sound calls, and the next interstitial is
    // requested only after it.
    AudioAdaper::Reset();
    if (callback) callback(status);
    AudioAdaper::SetGameSound();
    LoadInterstitial();
    if (status == VashelIntersitialStatus::FAIL) ReportAt(Event::iv_ad_show_failed, _extraParam);
}

bool VashelAdManager::ShowVideo(IVashelAdInterface::VideoCallback _callback, const VashelVideoPlace& _videoPlace) {
    // Copied, because the network may answer after the caller's place object is gone.
    const std::string position = _videoPlace.ClickPlace;
    ReportAt(Event::ad_button_click, position);
    if (!vashelAds || !vashelAds->IsReadyVideo()) {
        // The callback has already received FAIL when false is returned, so a caller should act on
        // one of the two and not both.
        if (_callback) _callback(VashelVideoStatus::FAIL);
        Log::Info("Vashel: Don't show Video for hasAdReady is NO");
        ReportAt(Event::isready_rv_failure, position);
        LoadVideo();
        return false;
    }
    ReportAt(Event::isready_rv_success, position);
    vashelAds->ShowVideo([self = Handle<VashelAdManager>(this), _callback, position](VashelVideoStatus status) {
        // The manager handles the status first, then the caller gets it. Unlike for interstitials,
        // SHOW is passed on as well, and the caller is told even when the manager is gone.
        if (self) self->OnVideoStatus(status, position);
        if (_callback) _callback(status);
    });
    return true;
}

void VashelAdManager::OnVideoStatus(VashelVideoStatus status, const std::string& position) {
    switch (status) {
        case VashelVideoStatus::FAIL: ReportAt(Event::rv_ad_show_fail, position); break;
        case VashelVideoStatus::SHOW:
            AudioAdaper::Pause();
            Log::Info("UMENG 播激励视频上报打点");
            ReportAt(Event::rv_ad_show, position);
            Analytics().LogEventByUmeng(Event::ivrv_ad_show);
            CheckIn24UploadToConversionValue();
            IncreateVideoAndIntersitialShowCount(true);
            break;
        // The sound returns and the next video is requested on closing, not on SUCCESS, which only
        // says the reward was earned.
        case VashelVideoStatus::CLOSE:
            AudioAdaper::SetGameSound();
            LoadVideo();
            break;
        case VashelVideoStatus::SUCCESS:
        case VashelVideoStatus::CANCEL: break;
    }
}

bool VashelAdManager::IsReadyIntersitial() {
    const bool ready = vashelAds && vashelAds->IsReadyIntersitial();
    Log::Info("[VashelAdManager] isReadyInter : " + VashelText::Bool(ready));
    return ready;
}

bool VashelAdManager::IsReadyVideo() {
    if (vashelAds && vashelAds->IsReadyVideo()) {
        Log::Info("[VashelAdManager] IsReadyVideo = true. ");
        return true;
    }
    // Asking has a side effect: when no video is ready, the question itself starts a load, so a
    // later call may answer true. IsReadyIntersitial only asks.
    LoadVideo();
    Log::Info("[VashelAdManager] IsReadyVideo = false. ");
    return false;
}

bool VashelAdManager::IsReadyNative() { return vashelAds && vashelAds->IsReadyNative(); }

bool VashelAdManager::IsReadyBanner() { return vashelAds && vashelAds->IsReadyBanner(); }

bool VashelAdManager::ShowNative(float x, float y, float width, float height) {
    Log::Info("ShowNative()");
    Log::Info("[VashelAdManager] ShowNative with frame, before isReadyNative");
    // False means nothing was shown, and the caller may try again later.
    if (!IsReadyNative()) return false;
    Log::Info("Vashel: ShowNative, x : " + VashelText::Number(x) + " , y : " + VashelText::Number(y) +
              " , width : " + VashelText::Number(width) + " , height : " + VashelText::Number(height));
    vashelAds->ShowNative(x, y, width, height);
    return true;
}

void VashelAdManager::HideNative(bool _clean) {
    if (vashelAds) vashelAds->RemoveNative(_clean);
}

void VashelAdManager::SetNativeBoundsFist(float width, float height) {
    // The first measurement wins: once either side is non-zero, from this run or from the store,
    // later sizes are ignored. After 300 by 250 was saved, a call with 320 by 250 changes nothing.
    if (!VashelUtils::FloatEqual(NativeWidth, 0) || !VashelUtils::FloatEqual(NativeHeight, 0)) return;
    Log::Info("inner ---- SetNativeBoundsFist, width : " + VashelText::Number(width) + " , height : " + VashelText::Number(height));
    NativeWidth = width;
    NativeHeight = height;
    VashelUtils::SaveStoreStringByKeyValue(StaticStringsStore::NativeWidthSaved, VashelText::Number(width));
    VashelUtils::SaveStoreStringByKeyValue(StaticStringsStore::NativeHeightSaved, VashelText::Number(height));
}

void VashelAdManager::LoadInterstitial() {
    // Without a network no request is made and no retry is spent; the next trigger tries again.
    if (!Device::reachable()) {
        Log::Info("Vashel: Don't load interstitial for NetworkReachability.NotReachable");
        return;
    }
    if (!vashelAds) return;
    // The answer may come after the manager is destroyed, so the lambda holds a handle and tests
    // it before touching any member.
    vashelAds->LoadInterstitial([self = Handle<VashelAdManager>(this)](bool loaded) {
        if (!self) return;
        if (loaded) {
            Log::Info("加载插屏广告成功");
            // A success refills the budget, so only failures in a row use it up.
            self->m_intersRetryTimes = RETRY_TIMES_COUNT;
            return;
        }
        Log::Info("加载插屏广告失败，重新加载：" + std::to_string(self->m_intersRetryTimes));
        self->ReloadInterstitial();
    });
}

void VashelAdManager::ReloadInterstitial() {
    Log::Info("Vashel: ReLoadInterstitial, times:" + std::to_string(m_intersRetryTimes));
    // Closes the loop: a failed load comes here, and the new load comes back here if it fails too,
    // until the budget refuses.
    if (TakeRetry(m_intersRetryTimes)) LoadInterstitial();
}

void VashelAdManager::LoadVideo() {
    if (!Device::reachable()) {
        Log::Info("Vashel: Don't load video for NetworkReachability.NotReachable");
        return;
    }
    if (!vashelAds) return;
    vashelAds->LoadVideo([self = Handle<VashelAdManager>(this)](bool loaded) {
        if (!self) return;
        if (loaded) {
            self->m_videoRetryTimes = RETRY_TIMES_COUNT;
            return;
        }
        self->ReloadVideo();
    });
}

void VashelAdManager::ReloadVideo() {
    Log::Info("Vashel: ReLoadVideo, times : " + std::to_string(m_videoRetryTimes));
    // LoadVideo makes the same test, but by then a retry would have been taken; testing here keeps
    // the budget whole while offline.
    if (!Device::reachable()) {
        Log::Info("Vashel: Don't Reload video for NetworkReachability.NotReachable");
        return;
    }
    if (TakeRetry(m_videoRetryTimes)) LoadVideo();
}

void VashelAdManager::ReloadNative() {
    Log::Info("Vashel: ReloadNative. times : " + std::to_string(m_nativeRetryTimes));
    TakeRetry(m_nativeRetryTimes);
}

// Returns whether the first-day user has reached the target number of shown ads; after the first
// day it counts nothing and returns false.
bool VashelAdManager::IncreateVideoAndIntersitialShowCount(bool _video) {
    if (!VashelUtilsInner::Instance().isFirstDayLogin) return false;
    const std::string_view countKey = _video ? StaticStringsStore::VideoShowCount : StaticStringsStore::IntersitialShowCount;
    // Counted before the total is read, so the ad now showing is included.
    VashelUtils::IncrementStoreIntByKey(countKey);
    // In 64 bits: each count may stand at the largest int.
    const long long total = static_cast<long long>(VashelUtils::GetStoreIntByKey(StaticStringsStore::VideoShowCount, 0)) +
                            VashelUtils::GetStoreIntByKey(StaticStringsStore::IntersitialShowCount, 0);
    Log::Info("激励视频+插屏次数：" + std::to_string(total) + ", rv onlineCount : " +
              StaticOnlineParams::NewUserRVCountOnlineParams().DefaultValue() + " , iv onlineCount : " +
              StaticOnlineParams::NewUserAdsCountOnlineParams().DefaultValue());
    const int needed = StaticOnlineParams::NewUserAdsCountOnlineParams().IntValue();
    // With a target of 10, six videos and three interstitials give 9 and stop here; the next ad of
    // either kind makes 10 and goes on to the report.
    if (total < needed) return false;
    // Decides only about the report: shows beyond the target still return true.
    if (VashelUtils::IfFirstCheckStore(StaticStringsStore::HasTenjinUploadADSCount)) {
        Log::Info("新用户广告展示次数达到" + std::to_string(needed) + "次，上报 new_user_ads_count");
        VashelSDKManager::Instance().LogEventByTenjin(Event::new_user_ads_count);
    }
    return true;
}

void VashelAdManager::CheckIn24UploadToConversionValue() {
    Log::Info("CheckIn24UploadToConversionValue");
    if (VashelUtils::GetStoreIntByKey(StaticStringsStore::Has24UploadToConversionValue, 0) == 1) return;
    // A user who is not new leaves the flag unset, so the test is made again at the next ad shown.
    if (!VashelUtils::isNewUser()) return;
    // The conversion value exists on iOS only; this build has no such report to make.
    Log::Info("UpdateConversionValue 000011");
    VashelUtils::SaveStoreIntByKeyValue(StaticStringsStore::Has24UploadToConversionValue, 1);
}

void VashelAdManager::LoadBanner() { Log::Info("Vashel: LoadBanner"); }

void VashelAdManager::ForceReloadBanner() { Log::Info("Vashel: ForceReloadBanner"); }

void VashelAdManager::HideBanner(bool _clean) { Log::Info("in VashelAdManager, HideBanner, _clean:" + VashelText::Bool(_clean)); }
