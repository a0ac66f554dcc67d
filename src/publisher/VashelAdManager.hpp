// The ad manager: loads interstitials and rewarded videos with a bounded retry, shows them through the
// provider with the sound paused, reports every show and counts shows for the new-user reports.
#pragma once
#include <string>
#include <string_view>

#include "platform/Sequence.hpp"
#include "publisher/IVashelAdInterface.hpp"
#include "publisher/VashelSingletonComponent.hpp"
#include "publisher/VashelVideoPlace.hpp"
#include "platform/RunState.hpp"

class VashelAdManager : public VashelSingletonComponent<VashelAdManager> {
public:
    static constexpr std::string_view kTypeName = "VashelAdManager";
    std::string_view TypeName() const override { return kTypeName; }

    // Kept by the run, so a new run starts from these.
    struct RunValues {
        bool isCurrCanShowBanner = true;
    };
    static bool& isCurrCanShowBanner() { return RunState::Current().Part<RunValues>().isCurrCanShowBanner; }
    static constexpr int RETRY_TIMES_COUNT = 3;
    // Automatic reloads left per kind.
    int m_bannerRetryTimes = RETRY_TIMES_COUNT;
    int m_intersRetryTimes = RETRY_TIMES_COUNT;
    int m_videoRetryTimes = RETRY_TIMES_COUNT;
    int m_nativeRetryTimes = RETRY_TIMES_COUNT;
    bool m_initialized = false;
    float NativeWidth = 0;
    float NativeHeight = 0;
    // The provider; none before Init, when every advertisement is not ready.
    IVashelAdInterface* vashelAds = nullptr;

    // Once: takes the adapter as provider and starts loading a video, then an interstitial.
    void Init();

    // `callback` gets FAIL at once when nothing is ready, else FAIL or CLOSE from the provider.
    void ShowInterstitial(IVashelAdInterface::IntersitialCallback callback, const std::string& _extraParam);
    // `_callback` gets FAIL at once (and the answer is false) when nothing is ready, else the provider's
    // statuses.
    bool ShowVideo(IVashelAdInterface::VideoCallback _callback, const VashelVideoPlace& _videoPlace);

    bool IsReadyIntersitial();
    bool IsReadyVideo();
    bool IsReadyNative();
    bool IsReadyBanner();

    bool ShowNative(float x, float y, float width, float height);
    void HideNative(bool _clean);
    void SetNativeBoundsFist(float width, float height);

    void LoadInterstitial();
    void LoadVideo();
    void ReloadInterstitial();
    void ReloadVideo();
    void ReloadNative();

    // Counts a show while the first-day flag holds; answers whether the new-user count is reached.
    bool IncreateVideoAndIntersitialShowCount(bool _video);
    void CheckIn24UploadToConversionValue();

    // Banners are switched off: these only log.
    void ShowBanner() {}
    void LoadBanner();
    void ReLoadBanner() {}
    void ForceReloadBanner();
    void HideBanner(bool _clean);
    void LoadNative() {}

private:
    Sequence LoadAds();
    void OnInterstitialStatus(VashelIntersitialStatus status, const IVashelAdInterface::IntersitialCallback& callback,
                              const std::string& _extraParam);
    void OnVideoStatus(VashelVideoStatus status, const std::string& position);
};
