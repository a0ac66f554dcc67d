// The native bridge's static listener slots, one per kind of event the native SDK reports.
#pragma once
#include <string>

#include "publisher/NorvikListener.hpp"

class NorvikUniversalFunc {
public:
    using Action = NorvikListener<>;
    using StringAction = NorvikListener<const std::string&>;

    static inline Action onSetInterstitialListener_onAdLoaded;
    static inline Action onSetInterstitialListener_onAdFailedToLoad;
    static inline Action onSetInterstitialListener_onShowSuccess;
    static inline Action onSetInterstitialListener_onShowFailed;
    static inline Action onSetInterstitialListener_onAdClosed;
    static inline Action onSetInterstitialListener_onAdClicked;
    static inline Action onSetInterstitialListener_onVideoStart;
    static inline Action onSetInterstitialListener_onVideoEnd;

    static inline Action onSetRewardListener_onRewardedVideoAdLoaded;
    static inline Action onSetRewardListener_onRewardedVideoAdFailedToLoad;
    static inline Action onSetRewardListener_onRewardedVideoStarted;
    static inline Action onSetRewardListener_onRewardedVideoCompleted;
    static inline Action onSetRewardListener_onRewardedVideoAdPlayFail;
    // The argument is the SDK's "isRewardStr": "True" when the reward was earned.
    static inline StringAction onSetRewardListener_onRewardedVideoAdClosed;
    static inline Action onSetRewardListener_onRewardedVideoAdPlayClicked;
    static inline Action onSetRewardListener_onRewardedVideoAdRewarded;

    static inline Action onSetBannerListener_onAdLoaded;
    static inline Action onSetBannerListener_onAdFailedToLoad;
    static inline Action onSetBannerListener_onAdShow;
    static inline Action onSetBannerListener_onAdClicked;
    static inline Action onSetBannerListener_onAdCloseClicked;

    static inline Action onSetNativeListener_onAdLoaded;
    static inline Action onSetNativeListener_onAdFailedToLoad;
    static inline Action onSetNativeListener_onAdShow;
    static inline Action onSetNativeListener_onAdClicked;

    static inline Action onSetNativeBannerListener_onAdLoaded;
    static inline Action onSetNativeBannerListener_onAdLoadFail;

    // Empties every slot (a new run in tests).
    static void ClearAll();
};
