// The ad provider over the native bridge.
#include "publisher/VashelSDKAdapter.hpp"

#include <memory>

#include "platform/Log.hpp"
#include "publisher/NorvikAndroidAdManager.hpp"
#include "publisher/NorvikUniversalFunc.hpp"
#include "publisher/VashelText.hpp"
#include "platform/RunState.hpp"

namespace {

// One adapter per run: its listeners sit in the run's native bridge slots.
struct Adapter {
    // The listeners capture the adapter's address, so it must live as long as the bridge slots
    // that hold them.
    std::unique_ptr<VashelSDKAdapter> adapter;
};
std::unique_ptr<VashelSDKAdapter>& Single() { return RunState::Current().Part<Adapter>().adapter; }

// Runs a copy of a stored callback: the callback may store its successor while it runs.
template <class Callback, class... Args>
void RunStored(const Callback& stored, Args... args) {
    if (!stored) return;
    // Storing a successor would replace the callable while it is still executing; the local copy
    // keeps its captures alive until the call returns.
    const Callback callback = stored;
    callback(args...);
}

}  // namespace

// Made on first use. Instance itself registers no listeners, so Init has to run before load and
// show results can reach the stored callbacks.
VashelSDKAdapter& VashelSDKAdapter::Instance() {
    if (!Single()) Single() = std::make_unique<VashelSDKAdapter>();
    return *Single();
}

void VashelSDKAdapter::Init() {
    Log::Info("[VashelSDKAdapter] init android");
    // Registered before this method touches the ad manager, so an event raised while that is being
    // set up already has its listener.
    RegisterEvents();
    NorvikAndroidAdManager::Instance();
}

// Each listener reads its callback member when the event arrives, not at registration, so one
// registration serves every later load and show. The listeners are added with +=, so run this once
// per adapter.
void VashelSDKAdapter::RegisterEvents() {
    using F = NorvikUniversalFunc;
    F::onSetInterstitialListener_onAdLoaded() += [this] { RunStored(m_intersitialLoadCallback, true); };
    F::onSetInterstitialListener_onAdFailedToLoad() += [this] { RunStored(m_intersitialLoadCallback, false); };
    F::onSetInterstitialListener_onShowSuccess() += [this] {
        Log::Info("[VashelSDKAdapter]: Interstitial ad show.");
        RunStored(m_intersitialShowCallback, VashelIntersitialStatus::SHOW);
    };
    F::onSetInterstitialListener_onShowFailed() += [this] { RunStored(m_intersitialShowCallback, VashelIntersitialStatus::FAIL); };
    F::onSetInterstitialListener_onAdClosed() += [this] {
        Log::Info("[VashelSDKAdapter]: Interstitial ad close.");
        RunStored(m_intersitialShowCallback, VashelIntersitialStatus::CLOSE);
    };

    F::onSetRewardListener_onRewardedVideoAdLoaded() += [this] { RunStored(m_videoLoadCallback, true); };
    F::onSetRewardListener_onRewardedVideoAdFailedToLoad() += [this] { RunStored(m_videoLoadCallback, false); };
    F::onSetRewardListener_onRewardedVideoStarted() += [this] { RunStored(m_videoShowCallback, VashelVideoStatus::SHOW); };
    F::onSetRewardListener_onRewardedVideoAdPlayFail() += [this] { RunStored(m_videoShowCallback, VashelVideoStatus::FAIL); };
    // A closed video reports twice, first CLOSE and then the outcome. Only the exact text "True"
    // gives SUCCESS; any other text, "true" included, gives CANCEL.
    F::onSetRewardListener_onRewardedVideoAdClosed() += [this](const std::string& isReward) {
        Log::Info("[VashelSDKAdapter]: reward ad close, isReward : " + isReward);
        if (!m_videoShowCallback) return;
        // One copy serves both calls. If the CLOSE handler starts another video, the outcome still
        // goes to the callback of the video that just closed, not to the new one.
        const VideoCallback callback = m_videoShowCallback;
        callback(VashelVideoStatus::CLOSE);
        callback(isReward == "True" ? VashelVideoStatus::SUCCESS : VashelVideoStatus::CANCEL);
    };

    // Shared by the plain and the native banner events, which use the same callback and flag. The
    // flag is set after the callback has run, so the callback still sees its previous value.
    auto bannerLoaded = [this] {
        RunStored(m_bannerLoadCallback, true);
        m_bannerLoaded = true;
    };
    F::onSetBannerListener_onAdLoaded() += bannerLoaded;
    F::onSetNativeBannerListener_onAdLoaded() += bannerLoaded;
    F::onSetBannerListener_onAdFailedToLoad() += [this] { RunStored(m_bannerLoadCallback, false); };
    F::onSetNativeBannerListener_onAdLoadFail() += [this] {
        Log::Info("[VashelSDKAdapter] onNativeBannerAdLoadFail.");
        RunStored(m_bannerLoadCallback, false);
    };

    F::onSetNativeListener_onAdLoaded() += [this] {
        Log::Info("[VashelSDKAdapter] onNativeAdLoaded ----");
        RunStored(m_nativeLoadCallback, true);
    };
    F::onSetNativeListener_onAdFailedToLoad() += [this] {
        Log::Info("[VashelSDKAdapter] onNativeAdLoadFail ----");
        RunStored(m_nativeLoadCallback, false);
    };
}

// Only stores the callback and asks the bridge for nothing; it runs when a banner event arrives.
void VashelSDKAdapter::LoadBanner(LoadCallback callback) { m_bannerLoadCallback = std::move(callback); }

void VashelSDKAdapter::LoadInterstitial(LoadCallback callback) {
    // Stored before the request, so a result raised during the call already finds it. There is one
    // slot per kind: a new load replaces the callback of an earlier one, and a late result goes to
    // the newer callback.
    m_intersitialLoadCallback = std::move(callback);
    NorvikAndroidAdManager::Instance().Loadinterstitial();
}

void VashelSDKAdapter::LoadVideo(LoadCallback callback) {
    m_videoLoadCallback = std::move(callback);
    NorvikAndroidAdManager::Instance().LoadVideo();
}

// Like LoadBanner, this keeps the callback without making a request.
void VashelSDKAdapter::LoadNative(LoadCallback callback) {
    Log::Info("[VashelSDKAdapter]  LoadNative -------");
    m_nativeLoadCallback = std::move(callback);
}

void VashelSDKAdapter::ShowVideo(VideoCallback callback) {
    // Set before the show starts, for the same reason as in the loads. It stays stored after the
    // video closes, until the next ShowVideo replaces it.
    m_videoShowCallback = std::move(callback);
    NorvikAndroidAdManager::Instance().ShowVideo();
}

// Returns without an outcome; SHOW, FAIL and CLOSE reach the callback through the interstitial
// listeners.
void VashelSDKAdapter::ShowIntersitial(IntersitialCallback callback) {
    m_intersitialShowCallback = std::move(callback);
    NorvikAndroidAdManager::Instance().Showinterstitial();
}

void VashelSDKAdapter::ShowNative(float x, float y, float width, float height) {
    NorvikAndroidAdManager::Instance().ShowNative(x, y, width, height);
}

// The flag is ignored: the native advertisement is removed the same way for both values.
void VashelSDKAdapter::RemoveNative(bool) { NorvikAndroidAdManager::Instance().RemoveNative(); }

// Only logs; the banner callback and the loaded flag stay as they are.
void VashelSDKAdapter::RemoveBanner(bool _clean) {
    Log::Info("in VashelSDKAdapter, RemoveBanner , _clean : " + VashelText::Bool(_clean));
}

// Asks the ad manager on each call, so the answer does not depend on which load callbacks have
// run.
bool VashelSDKAdapter::IsReadyVideo() { return NorvikAndroidAdManager::Instance().IsReadyVideo(); }

bool VashelSDKAdapter::IsReadyIntersitial() { return NorvikAndroidAdManager::Instance().IsReadyinterstitial(); }
