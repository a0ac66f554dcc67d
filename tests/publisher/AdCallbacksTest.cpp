// Exactly-once callbacks of the advertising facade on every path, with the sound pause around shows.
#include <gtest/gtest.h>

#include <string>

#include "PublisherFixture.hpp"
#include "platform/Audio.hpp"
#include "publisher/VashelInterstitialTimer.hpp"
#include "publisher/VashelSDKManager.hpp"

namespace {

// Shows are requested through VashelSDKManager, and Native then plays the part of the advertising
// network by delivering its messages by name. A test first sets up the fake state (EnterGame, the
// readiness flags of sdk, the stored gate keys, the clock), then makes the request, then sends the
// messages in the order a real show would. The callbacks only count themselves and note whether
// the sound was on, so each step can check both how often and when they ran. Leaving out EnterGame
// stands for a request made before initialisation.
class AdCallbacksTest : public PublisherFixture {
protected:
    // Past the first N points of an installation, and long after the last advertisement.
    void OpenTheGate() {
        store->SetInt("Vashel_IV1ReachTimes", 5);
        store->SetInt("Vashel_HasFirstShowIV1", 1);
        clock = 100;
    }
    // The lambda samples the sound at the moment it runs; a check made after the close could not
    // tell whether the pause ended before or after the callback.
    void RequestInterstitial() {
        VashelSDKManager::Instance().PlayInterstitialAd("level_end", [this] {
            ++interstitialCalls;
            callbackSawSoundOn = !Audio::Get().paused();
        });
    }
    void RequestReward() {
        VashelSDKManager::Instance().PlayRewardAd(
            "GetTip", [this] { ++successes; rewardSawSoundOn = !Audio::Get().paused(); },
            [this] { ++failures; });
    }
    // Start of the interval between interstitials; it tells a finished show, which moves it to the
    // current clock, from a refused or failed one, which leaves it at 0.
    double startedTime() { return VashelInterstitialTimer::Instance().startedTime; }

    int interstitialCalls = 0;
    int successes = 0;
    int failures = 0;
    bool rewardSawSoundOn = false;
    bool callbackSawSoundOn = false;
};

// The interstitial is ready, so the refusal can come only from the gate. Neither isready event is
// sent, yet the caller still gets its callback and can go on.
TEST_F(AdCallbacksTest, InterstitialRefusedByTheGate) {
    EnterGame();
    sdk.interstitialReady = true;
    RequestInterstitial();  // the first point of an installation
    EXPECT_EQ(interstitialCalls, 1);
    EXPECT_EQ(sdk.Count("showInteractionVideoAd"), 0);
    EXPECT_EQ(EventCount("counting", "isready_iv_success") + EventCount("counting", "isready_iv_failure"), 0);
}

TEST_F(AdCallbacksTest, InterstitialNotReady) {
    EnterGame();
    OpenTheGate();
    // Start-up may already have loaded something, so the count is compared with this baseline, not
    // with a fixed number.
    const int loadsBefore = sdk.Count("preLoadInteraction");
    RequestInterstitial();
    EXPECT_EQ(interstitialCalls, 1) << "at once";
    EXPECT_EQ(EventCount("counting", "isready_iv_failure"), 1);
    EXPECT_EQ(sdk.Count("preLoadInteraction"), loadsBefore + 1) << "a new load starts";
    // The request was already answered above, so a close arriving now must not raise the counter
    // to 2.
    Native("NorvikInterstitialAdClose");
    EXPECT_EQ(interstitialCalls, 1) << "a stray close reaches no stored callback";
}

// Once the show has been handed to the network, the answer is held back until a message arrives;
// the failure message releases it exactly once.
TEST_F(AdCallbacksTest, InterstitialFailsToShow) {
    EnterGame();
    OpenTheGate();
    sdk.interstitialReady = true;
    RequestInterstitial();
    EXPECT_EQ(interstitialCalls, 0) << "waits for the network";
    EXPECT_EQ(sdk.Count("showInteractionVideoAd"), 1);
    Native("NorvikInterstitialAdFailedToPlay");
    EXPECT_EQ(interstitialCalls, 1);
    EXPECT_EQ(EventCount("counting", "iv_ad_show_failed"), 1);
    EXPECT_EQ(startedTime(), 0) << "a failed show does not restart the interval";
    EXPECT_FALSE(Audio::Get().paused());
}

TEST_F(AdCallbacksTest, InterstitialShowsThenCloses) {
    EnterGame();
    OpenTheGate();
    sdk.interstitialReady = true;
    RequestInterstitial();
    Native("NorvikInterstitialAdShow");
    EXPECT_EQ(interstitialCalls, 0) << "never while the advertisement is on screen";
    EXPECT_TRUE(Audio::Get().paused());
    EXPECT_EQ(EventCount("counting", "iv_ad_show"), 1);
    EXPECT_EQ(EventCount("counting", "ivrv_ad_show"), 1);
    // The clock moves from 100 to 130 between show and close, so the value 130 below proves that
    // the interval starts at the close, not at the show.
    clock = 130;
    Native("NorvikInterstitialAdClose");
    EXPECT_EQ(interstitialCalls, 1);
    EXPECT_TRUE(callbackSawSoundOn) << "the callback runs after the sound pause ended";
    EXPECT_EQ(startedTime(), 130);
}

// Without EnterGame the request must still be answered at once, or the caller would wait for a
// message that no network is going to send.
TEST_F(AdCallbacksTest, InterstitialBeforeInitBehavesAsNotReady) {
    OpenTheGate();
    sdk.interstitialReady = true;  // the SDK has one, but the ad manager has no provider yet
    RequestInterstitial();
    EXPECT_EQ(interstitialCalls, 1);
    EXPECT_EQ(sdk.Count("showInteractionVideoAd"), 0);
}

// No native message is sent here, so the failure has to come from within the request itself.
TEST_F(AdCallbacksTest, RewardNotReadyFailsBeforeReturning) {
    EnterGame();
    RequestReward();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(EventCount("counting", "isready_rv_failure"), 1);
    EXPECT_EQ(startedTime(), 0) << "no interval restart";
}

TEST_F(AdCallbacksTest, RewardBeforeInitFails) {
    sdk.videoReady = true;
    RequestReward();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(sdk.Count("showRewardVideo"), 0);
}

// The video was ready, so the failure callback is due to the play message alone, and the success
// callback must stay silent.
TEST_F(AdCallbacksTest, RewardFailsToPlay) {
    EnterGame();
    sdk.videoReady = true;
    RequestReward();
    Native("NorvikVideoAdPlayFail");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(EventCount("counting", "rv_ad_show_fail"), 1);
}

struct CloseCase {
    const char* name;
    // Text the network sends with the close message; rewarded below says which callback it has to
    // lead to.
    const char* isReward;
    bool rewarded;
};

// AdCallbacksTest already brings in the gtest base class, so only the parameter interface is added
// here.
class RewardCloseTest : public AdCallbacksTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(RewardCloseTest, ExactlyOneAnswer) {
    EnterGame();
    sdk.videoReady = true;
    RequestReward();
    Native("NorvikVideoAdPlayStart");
    EXPECT_TRUE(Audio::Get().paused());
    EXPECT_EQ(successes + failures, 0) << "nothing while the video plays";
    // Taken after the video has started, so the one extra load counted below belongs to the close.
    const int loadsBefore = sdk.Count("preloadRewardAd");
    clock = 42;
    Native("NorvikVideoAdPlayClosed", GetParam().isReward);
    EXPECT_EQ(successes, GetParam().rewarded ? 1 : 0);
    EXPECT_EQ(failures, GetParam().rewarded ? 0 : 1);
    EXPECT_FALSE(Audio::Get().paused());
    EXPECT_EQ(sdk.Count("preloadRewardAd"), loadsBefore + 1) << "a new video is requested on close";
    EXPECT_EQ(startedTime(), 42);
    if (GetParam().rewarded) {
        EXPECT_TRUE(rewardSawSoundOn) << "the close is handled before the reward runs";
    }
}

// Of these four texts just "True" pays the reward; the match is case sensitive, and a lower case
// or empty text ends in the failure callback.
INSTANTIATE_TEST_SUITE_P(IsReward, RewardCloseTest,
                         ::testing::Values(CloseCase{"True", "True", true}, CloseCase{"LowerCaseTrue", "true", false},
                                           CloseCase{"False", "False", false}, CloseCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// CLOSE has to be logged before SUCCESS: the close handling, which lifts the sound pause, comes
// first and the reward second. rfind with position 0 compares the start of the line only, so other
// log lines are left out.
TEST_F(AdCallbacksTest, RewardStatusOrderInTheLog) {
    EnterGame();
    sdk.videoReady = true;
    RequestReward();
    Native("NorvikVideoAdPlayStart");
    Native("NorvikVideoAdPlayClosed", "True");
    std::vector<std::string> statuses;
    for (const std::string& log : Logs())
        if (log.rfind("_status : ", 0) == 0 || log.rfind("RV ", 0) == 0) statuses.push_back(log);
    EXPECT_EQ(statuses, (std::vector<std::string>{"_status : SHOW", "_status : CLOSE", "_status : SUCCESS", "RV get reward"}));
}

// The placement is given once, with the request, and must reach the later show event as well,
// which is triggered by a native message without any argument. Events without an ad_position are
// skipped.
TEST_F(AdCallbacksTest, ShowEventsCarryThePlacement) {
    EnterGame();
    sdk.videoReady = true;
    RequestReward();
    Native("NorvikVideoAdPlayStart");
    const auto events = TraceLines("event");
    std::vector<std::string> positions;
    for (const auto& event : events)
        if (event.contains("params") && event["params"].contains("ad_position"))
            positions.push_back(event["name"].get<std::string>() + "@" + event["params"]["ad_position"].get<std::string>());
    EXPECT_EQ(positions, (std::vector<std::string>{"ad_button_click@GetTip", "isready_rv_success@GetTip", "rv_ad_show@GetTip"}));
}

}  // namespace
