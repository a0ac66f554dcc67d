// Loading with the bounded reload budget, the start-up loads, and the new-user show counting.
#include <gtest/gtest.h>

#include <string>

#include "PublisherFixture.hpp"
#include "platform/Device.hpp"
#include "platform/Time.hpp"
#include "publisher/VashelAdManager.hpp"
#include "publisher/VashelSDKManager.hpp"
#include "publisher/VashelUtilsInner.hpp"

namespace {

// Loads are started through VashelAdManager, failed or completed by native messages, and counted
// by the SDK method they end in. One Kind row holds the names for videos or interstitials, so the
// same budget tests run for both. The remaining tests follow the start-up loads over simulated
// frames and count shows on the first day, where the stored counters and a configurable threshold
// decide when a report goes out.
struct Kind {
    const char* name;
    const char* loadMethod;
    const char* loadedMessage;
    const char* failedMessage;
    // A plain function pointer; the lambdas in the table capture nothing and so convert to it.
    void (*load)();
};

const Kind kKinds[] = {
    {"Video", "preloadRewardAd", "NorvikVideoAdLoaded", "NorvikVideoAdLoadFail", [] { VashelAdManager::Instance().LoadVideo(); }},
    {"Interstitial", "preLoadInteraction", "NorvikInterstitialAdLoad", "NorvikInterstitialAdLoadFail",
     [] { VashelAdManager::Instance().LoadInterstitial(); }},
};

class ReloadBudgetTest : public PublisherFixture, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        VashelAdManager::Instance().Init();
        // Init has already requested a video; clearing the record makes Loads start from 0 for
        // both kinds. No frames run in these tests, so the delayed interstitial of Init does not
        // add to the count.
        sdk.calls.clear();
    }
    int Loads() const { return sdk.Count(GetParam().loadMethod); }
    // A failure message may start the next load itself, so rounds counts failures, not loads.
    void FailEveryLoad(int rounds) {
        for (int i = 0; i < rounds; ++i) Native(GetParam().failedMessage);
    }
};

// The budget covers reloads and not the first attempt: 1 + 3 = 4 loads per trigger. A second
// trigger after the budget ran out brings the total to 4 + 4 = 8.
TEST_P(ReloadBudgetTest, FourAttemptsThenSilenceUntilATrigger) {
    GetParam().load();
    FailEveryLoad(3);
    EXPECT_EQ(Loads(), 4) << "the first attempt and three reloads";
    FailEveryLoad(1);
    EXPECT_EQ(Loads(), 4) << "the fourth failure starts nothing";

    GetParam().load();  // the next trigger finds the budget full again
    FailEveryLoad(4);
    EXPECT_EQ(Loads(), 8);
}

TEST_P(ReloadBudgetTest, SuccessRestoresTheBudget) {
    GetParam().load();
    FailEveryLoad(2);  // two reloads spent
    Native(GetParam().loadedMessage);
    GetParam().load();
    FailEveryLoad(4);
    // The first trigger gives 1 + 2 loads, the second a full 1 + 3. Had the success not restored
    // the budget, only one reload would remain and the total would be 5.
    EXPECT_EQ(Loads(), 3 + 4);
}

// The reachability check comes before the SDK call, so nothing is recorded at all.
TEST_P(ReloadBudgetTest, OfflineSkipsLoads) {
    Device::SetReachable(false);
    GetParam().load();
    EXPECT_EQ(Loads(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReloadBudgetTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

class AdLoadingTest : public PublisherFixture {};

// The loop stops just short of the two second delay to show that nothing was requested early; the
// twelve frames after it carry the time past the delay.
TEST_F(AdLoadingTest, InitLoadsAVideoThenAnInterstitialTwoSecondsLater) {
    VashelAdManager::Instance().Init();
    EXPECT_EQ(sdk.Count("preloadRewardAd"), 1);
    EXPECT_EQ(sdk.Count("preLoadInteraction"), 0);
    while (Time::time() < 1.9) Frames(1);
    EXPECT_EQ(sdk.Count("preLoadInteraction"), 0);
    Frames(12);
    EXPECT_EQ(sdk.Count("preLoadInteraction"), 1);
    VashelAdManager::Instance().Init();
    EXPECT_EQ(sdk.Count("preloadRewardAd"), 1) << "Init works once";
}

// The logged number is what is left of the budget, so the first reload shows 3 and not 1.
TEST_F(AdLoadingTest, RetryLogLines) {
    VashelAdManager::Instance().Init();
    Native("NorvikVideoAdLoadFail");
    EXPECT_TRUE(Logged("Vashel: ReLoadVideo, times : 3"));
    VashelAdManager::Instance().LoadInterstitial();
    Native("NorvikInterstitialAdLoadFail");
    EXPECT_TRUE(Logged("加载插屏广告失败，重新加载：3"));
    EXPECT_TRUE(Logged("Vashel: ReLoadInterstitial, times:3"));
    Native("NorvikInterstitialAdLoad");
    EXPECT_TRUE(Logged("加载插屏广告成功"));
}

class ShowCountTest : public PublisherFixture {
protected:
    void SetUp() override { EnterGame(); }  // the first launch: a first-day login
    // True once the combined number of shows has reached the threshold.
    bool Count(bool video) { return VashelAdManager::Instance().IncreateVideoAndIntersitialShowCount(video); }
};

// Shows alternate between the two kinds, so it is their sum that counts: 5 interstitials and 4
// videos stay below the threshold and the tenth show reaches it. The result stays true from then
// on, while the report is not repeated.
TEST_F(ShowCountTest, TenthShowSendsTheReportOnce) {
    ASSERT_TRUE(VashelUtilsInner::Instance().isFirstDayLogin);
    for (int show = 1; show <= 9; ++show) EXPECT_FALSE(Count(show % 2 == 0)) << "show " << show;
    EXPECT_EQ(EventCount("attribution", "new_user_ads_count"), 0);
    EXPECT_TRUE(Count(true));
    EXPECT_EQ(EventCount("attribution", "new_user_ads_count"), 1);
    EXPECT_TRUE(Count(false));
    EXPECT_TRUE(Count(true));
    EXPECT_EQ(EventCount("attribution", "new_user_ads_count"), 1) << "never again";
    EXPECT_EQ(store->GetInt("Vashel_VideoShowCount") + store->GetInt("Vashel_IntersitialShowCount"), 12);
    EXPECT_EQ(EventCount("counting", "new_user_ads_count"), 0) << "attribution only";
}

TEST_F(ShowCountTest, ThresholdFromTheRemoteConfiguration) {
    // Remote values arrive as text; "2" takes the place of the threshold of ten, and two
    // interstitials without a video are enough.
    sdk.config = {{"NewUserAdsCount", "2"}};
    EXPECT_FALSE(Count(false));
    EXPECT_TRUE(Count(false));
    EXPECT_EQ(EventCount("attribution", "new_user_ads_count"), 1);
    EXPECT_TRUE(Logged("激励视频+插屏次数：2, rv onlineCount : 6 , iv onlineCount : 2"));
}

// Outside the first day the method returns before it writes, so the counter key is not even
// created.
TEST_F(ShowCountTest, NothingCountedAfterTheFirstDay) {
    VashelUtilsInner::Instance().isFirstDayLogin = false;
    EXPECT_FALSE(Count(true));
    EXPECT_FALSE(store->HasKey("Vashel_VideoShowCount"));
}

// No callbacks are passed, so the counting has to hang on the start message alone.
TEST_F(ShowCountTest, ShowsThroughTheFacadeAreCounted) {
    sdk.videoReady = true;
    VashelSDKManager::Instance().PlayRewardAd("GetTip");
    Native("NorvikVideoAdPlayStart");
    EXPECT_EQ(store->GetInt("Vashel_VideoShowCount"), 1);
    EXPECT_EQ(store->GetInt("Vashel_Has24UploadToConversionValue"), 1) << "a new user's first show";
    EXPECT_TRUE(Logged("UpdateConversionValue 000011"));
}

TEST_F(ShowCountTest, ConversionValueOnlyForNewUsers) {
    // 25 hours ago is just past the first 24, so the stored flag must not appear.
    store->SetString("Vashel_FirstLoginTime", VashelUtils::DateTimeText(today - std::chrono::hours(25)));
    VashelAdManager::Instance().CheckIn24UploadToConversionValue();
    EXPECT_FALSE(store->HasKey("Vashel_Has24UploadToConversionValue"));
}

}  // namespace
