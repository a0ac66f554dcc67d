// The native bridge's listener slots of the current run, one per kind of event the native SDK reports.
#pragma once
#include <string>

#include "publisher/NorvikListener.hpp"
#include "platform/RunState.hpp"

// Connects the native SDK's events with the game code that waits for them. Listeners are added to
// a slot through its accessor; when a message arrives, NorvikAndroidAdManager::SendMessage finds
// the accessor for it and invokes the slot, which runs the listeners in the order added. The slots
// live in the current run's state, so listeners have to be added again in a new run. A listener
// stays until its slot is cleared, and one added twice runs twice for each event.
class NorvikUniversalFunc {
public:
    using Action = NorvikListener<>;
    using StringAction = NorvikListener<const std::string&>;

    // Kept by the run, so a new run starts from these.
    struct RunValues {
        // On Android nine messages lead to the eight interstitial slots, because two of them
        // report a failed show.
        Action onSetInterstitialListener_onAdLoaded;
        Action onSetInterstitialListener_onAdFailedToLoad;
        Action onSetInterstitialListener_onShowSuccess;
        // Runs for both NorvikInterstitialAdFailedToPlay and NorvikInterstitialAdsShowFail, so a
        // listener cannot tell which of them arrived.
        Action onSetInterstitialListener_onShowFailed;
        Action onSetInterstitialListener_onAdClosed;
        Action onSetInterstitialListener_onAdClicked;
        Action onSetInterstitialListener_onVideoStart;
        Action onSetInterstitialListener_onVideoEnd;
        // The reward slots are separate events with no order or pairing enforced here; a listener
        // that needs two of them, such as rewarded and closed, has to keep its own state.
        Action onSetRewardListener_onRewardedVideoAdLoaded;
        Action onSetRewardListener_onRewardedVideoAdFailedToLoad;
        Action onSetRewardListener_onRewardedVideoStarted;
        Action onSetRewardListener_onRewardedVideoCompleted;
        Action onSetRewardListener_onRewardedVideoAdPlayFail;
        // The one slot with an argument. The string is handed on as SendMessage received it, and
        // the listener has to interpret it.
        StringAction onSetRewardListener_onRewardedVideoAdClosed;
        Action onSetRewardListener_onRewardedVideoAdPlayClicked;
        // Carries no argument: the text sent with NorvikVideoAdDidRewardedSuccess is dropped on
        // the way, unlike that of the close.
        Action onSetRewardListener_onRewardedVideoAdRewarded;
        // NorvikAndroidAdManager has no method that loads or shows a banner, yet it passes five
        // banner messages on to these slots.
        Action onSetBannerListener_onAdLoaded;
        Action onSetBannerListener_onAdFailedToLoad;
        Action onSetBannerListener_onAdShow;
        Action onSetBannerListener_onAdClicked;
        Action onSetBannerListener_onAdCloseClicked;
        // The native group has no slot for closing; RemoveNative takes the advertisement away
        // without a matching event here.
        Action onSetNativeListener_onAdLoaded;
        Action onSetNativeListener_onAdFailedToLoad;
        Action onSetNativeListener_onAdShow;
        Action onSetNativeListener_onAdClicked;
        // The native banner has slots of its own, apart from both the banner and the native group,
        // and only for the result of loading.
        Action onSetNativeBannerListener_onAdLoaded;
        Action onSetNativeBannerListener_onAdLoadFail;
    };
    // Returns the run's own slot by reference, so += on the result changes the stored list. The
    // reference belongs to the run that was current at the call; ask again instead of keeping it.
    // NorvikAndroidAdManager stores the address of this accessor, so its signature must stay a
    // function without parameters that returns Action&.
    static Action& onSetInterstitialListener_onAdLoaded() { return RunState::Current().Part<RunValues>().onSetInterstitialListener_onAdLoaded; }
    static Action& onSetInterstitialListener_onAdFailedToLoad() { return RunState::Current().Part<RunValues>().onSetInterstitialListener_onAdFailedToLoad; }
    static Action& onSetInterstitialListener_onShowSuccess() { return RunState::Current().Part<RunValues>().onSetInterstitialListener_onShowSuccess; }
    // Both failure messages resolve to this accessor in kMessages.
    static Action& onSetInterstitialListener_onShowFailed() { return RunState::Current().Part<RunValues>().onSetInterstitialListener_onShowFailed; }
    static Action& onSetInterstitialListener_onAdClosed() { return RunState::Current().Part<RunValues>().onSetInterstitialListener_onAdClosed; }
    static Action& onSetInterstitialListener_onAdClicked() { return RunState::Current().Part<RunValues>().onSetInterstitialListener_onAdClicked; }
    static Action& onSetInterstitialListener_onVideoStart() { return RunState::Current().Part<RunValues>().onSetInterstitialListener_onVideoStart; }
    static Action& onSetInterstitialListener_onVideoEnd() { return RunState::Current().Part<RunValues>().onSetInterstitialListener_onVideoEnd; }

    // The reward accessors below follow the same pattern and return Action&, except the one for
    // the close.
    static Action& onSetRewardListener_onRewardedVideoAdLoaded() { return RunState::Current().Part<RunValues>().onSetRewardListener_onRewardedVideoAdLoaded; }
    static Action& onSetRewardListener_onRewardedVideoAdFailedToLoad() { return RunState::Current().Part<RunValues>().onSetRewardListener_onRewardedVideoAdFailedToLoad; }
    static Action& onSetRewardListener_onRewardedVideoStarted() { return RunState::Current().Part<RunValues>().onSetRewardListener_onRewardedVideoStarted; }
    static Action& onSetRewardListener_onRewardedVideoCompleted() { return RunState::Current().Part<RunValues>().onSetRewardListener_onRewardedVideoCompleted; }
    static Action& onSetRewardListener_onRewardedVideoAdPlayFail() { return RunState::Current().Part<RunValues>().onSetRewardListener_onRewardedVideoAdPlayFail; }
    // The argument is the SDK's "isRewardStr": "True" when the reward was earned.
    static StringAction& onSetRewardListener_onRewardedVideoAdClosed() { return RunState::Current().Part<RunValues>().onSetRewardListener_onRewardedVideoAdClosed; }
    static Action& onSetRewardListener_onRewardedVideoAdPlayClicked() { return RunState::Current().Part<RunValues>().onSetRewardListener_onRewardedVideoAdPlayClicked; }
    static Action& onSetRewardListener_onRewardedVideoAdRewarded() { return RunState::Current().Part<RunValues>().onSetRewardListener_onRewardedVideoAdRewarded; }

    // A new slot in any group needs a field in RunValues, an accessor like this one and, to be
    // reached on Android, an entry in kMessages.
    static Action& onSetBannerListener_onAdLoaded() { return RunState::Current().Part<RunValues>().onSetBannerListener_onAdLoaded; }
    static Action& onSetBannerListener_onAdFailedToLoad() { return RunState::Current().Part<RunValues>().onSetBannerListener_onAdFailedToLoad; }
    static Action& onSetBannerListener_onAdShow() { return RunState::Current().Part<RunValues>().onSetBannerListener_onAdShow; }
    static Action& onSetBannerListener_onAdClicked() { return RunState::Current().Part<RunValues>().onSetBannerListener_onAdClicked; }
    static Action& onSetBannerListener_onAdCloseClicked() { return RunState::Current().Part<RunValues>().onSetBannerListener_onAdCloseClicked; }

    static Action& onSetNativeListener_onAdLoaded() { return RunState::Current().Part<RunValues>().onSetNativeListener_onAdLoaded; }
    static Action& onSetNativeListener_onAdFailedToLoad() { return RunState::Current().Part<RunValues>().onSetNativeListener_onAdFailedToLoad; }
    static Action& onSetNativeListener_onAdShow() { return RunState::Current().Part<RunValues>().onSetNativeListener_onAdShow; }
    static Action& onSetNativeListener_onAdClicked() { return RunState::Current().Part<RunValues>().onSetNativeListener_onAdClicked; }

    // Listeners added to the plain banner or native slots do not hear native banner events; they
    // have to be added here.
    static Action& onSetNativeBannerListener_onAdLoaded() { return RunState::Current().Part<RunValues>().onSetNativeBannerListener_onAdLoaded; }
    static Action& onSetNativeBannerListener_onAdLoadFail() { return RunState::Current().Part<RunValues>().onSetNativeBannerListener_onAdLoadFail; }
};
