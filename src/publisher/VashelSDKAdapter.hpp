// The only ad provider: maps the native bridge's events onto the status callbacks of the last load
// and show request of each kind.
#pragma once
#include "publisher/IVashelAdInterface.hpp"

class VashelSDKAdapter : public IVashelAdInterface {
public:
    enum class VashelBannerAlign { BannerCenterTopAlign = 10, BannerCenterBottomAlign = 34 };

    // The single adapter, made on first use.
    static VashelSDKAdapter& Instance();

    bool m_bannerHasShowed = false;
    bool m_bannerLoaded = false;
    // Each new request of a kind replaces the stored callback of that kind.
    LoadCallback m_bannerLoadCallback;
    LoadCallback m_intersitialLoadCallback;
    LoadCallback m_videoLoadCallback;
    LoadCallback m_nativeLoadCallback;
    VideoCallback m_videoShowCallback;
    IntersitialCallback m_intersitialShowCallback;

    // Registers the event handlers on the bridge's slots and makes the Android wrapper.
    void Init() override;
    void LoadBanner(LoadCallback callback) override;
    void LoadInterstitial(LoadCallback callback) override;
    void LoadVideo(LoadCallback callback) override;
    void LoadNative(LoadCallback callback) override;
    void ShowVideo(VideoCallback callback) override;
    void ShowIntersitial(IntersitialCallback callback) override;
    void ShowBanner() override {}
    void ShowNative(float x, float y, float width, float height) override;
    void RemoveBanner(bool _clean) override;
    void RemoveNative(bool _isClean) override;
    bool IsReadyVideo() override;
    bool IsReadyIntersitial() override;
    bool IsReadyBanner() override { return m_bannerLoaded; }
    bool IsReadyNative() override { return true; }

private:
    void RegisterEvents();
};
