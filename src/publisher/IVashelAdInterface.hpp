// The ad provider as the ad manager sees it, and the statuses its show requests report.
#pragma once
#include <functional>
#include <string_view>

// Separates the ad manager from the provider behind it: ads are loaded, tested for readiness,
// shown and, for banner and native ads, removed through one abstract class. Loading reports a
// single bool to its callback, while showing a video or an interstitial reports statuses from the
// enums here. Showing a banner or native ad reports nothing back.
enum class VashelVideoStatus { SUCCESS = 0, FAIL = 1, CANCEL = 2, SHOW = 3, CLOSE = 4 };
// The numbers differ from the video statuses: SHOW is 0 here but 3 there, and CLOSE is 2 here but
// 4 there, so raw values must not be mixed.
enum class VashelIntersitialStatus { SHOW = 0, FAIL = 1, CLOSE = 2 };

constexpr std::string_view VashelVideoStatusName(VashelVideoStatus status) {
    switch (status) {
        case VashelVideoStatus::SUCCESS: return "SUCCESS";
        case VashelVideoStatus::FAIL: return "FAIL";
        case VashelVideoStatus::CANCEL: return "CANCEL";
        case VashelVideoStatus::SHOW: return "SHOW";
        case VashelVideoStatus::CLOSE: return "CLOSE";
    }
    // A value outside the enumerators reads as a failure.
    return "FAIL";
}

class IVashelAdInterface {
public:
    using LoadCallback = std::function<void(bool)>;
    using VideoCallback = std::function<void(VashelVideoStatus)>;
    using IntersitialCallback = std::function<void(VashelIntersitialStatus)>;

    // Virtual, so a provider can be deleted through a pointer to this interface.
    virtual ~IVashelAdInterface() = default;
    virtual void Init() = 0;
    virtual void LoadBanner(LoadCallback callback) = 0;
    virtual void LoadInterstitial(LoadCallback callback) = 0;
    virtual void LoadVideo(LoadCallback callback) = 0;
    virtual void LoadNative(LoadCallback callback) = 0;
    virtual void ShowVideo(VideoCallback callback) = 0;
    virtual void ShowIntersitial(IntersitialCallback callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void ShowNative(float x, float y, float width, float height) = 0;
    virtual void RemoveBanner(bool _clean) = 0;
    virtual void RemoveNative(bool _isClean) = 0;
    virtual bool IsReadyVideo() = 0;
    virtual bool IsReadyIntersitial() = 0;
    virtual bool IsReadyBanner() = 0;
    virtual bool IsReadyNative() = 0;
};
