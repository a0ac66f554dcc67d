// The native bridge's listener slots.
#include "publisher/NorvikUniversalFunc.hpp"

void NorvikUniversalFunc::ClearAll() {
    for (Action* slot : {&onSetInterstitialListener_onAdLoaded, &onSetInterstitialListener_onAdFailedToLoad,
                         &onSetInterstitialListener_onShowSuccess, &onSetInterstitialListener_onShowFailed,
                         &onSetInterstitialListener_onAdClosed, &onSetInterstitialListener_onAdClicked,
                         &onSetInterstitialListener_onVideoStart, &onSetInterstitialListener_onVideoEnd,
                         &onSetRewardListener_onRewardedVideoAdLoaded, &onSetRewardListener_onRewardedVideoAdFailedToLoad,
                         &onSetRewardListener_onRewardedVideoStarted, &onSetRewardListener_onRewardedVideoCompleted,
                         &onSetRewardListener_onRewardedVideoAdPlayFail, &onSetRewardListener_onRewardedVideoAdPlayClicked,
                         &onSetRewardListener_onRewardedVideoAdRewarded, &onSetBannerListener_onAdLoaded,
                         &onSetBannerListener_onAdFailedToLoad, &onSetBannerListener_onAdShow,
                         &onSetBannerListener_onAdClicked, &onSetBannerListener_onAdCloseClicked,
                         &onSetNativeListener_onAdLoaded, &onSetNativeListener_onAdFailedToLoad,
                         &onSetNativeListener_onAdShow, &onSetNativeListener_onAdClicked,
                         &onSetNativeBannerListener_onAdLoaded, &onSetNativeBannerListener_onAdLoadFail})
        slot->Clear();
    // This slot is a StringAction, a different type from Action, so it cannot stand in the list of
    // Action pointers above.
    onSetRewardListener_onRewardedVideoAdClosed.Clear();
}
