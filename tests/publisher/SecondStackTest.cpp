// The second advertising stack: its gates, the initialisation signal only prototype game data gives, the
// first start's sample and first-open event, the A/B check against the remote configuration, duplicate
// managers, and the attribution reconnects.
#include <gtest/gtest.h>

#include "PublisherFixture.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "publisher/AdManager.hpp"
#include "publisher/AttributionService.hpp"
#include "publisher/SDKManager.hpp"

namespace {

using SDKManagement::ABTestSample;
using SDKManagement::AdManager;
using SDKManagement::SDKManager;

// Runs the second stack on the simulated services of the base fixture. SetUp installs the question
// "is this prototype game data?" and then creates the SDKManager; each test adds its own
// AdManager, so it can first prepare the store, the remote configuration or the flag.
class SecondStackTest : public PublisherFixture {
protected:
    void SetUp() override {
        // The lambda captures the fixture and reads the flag when it is called, so a test may
        // still change prototype after SetUp has run.
        SDKManager::isPrototype() = [this] { return prototype; };
        SDKManager::Create();
    }
    void TearDown() override {
        // The hook is static and outlives the test, while the lambda points into this fixture.
        // Clearing it keeps a later caller from reaching a destroyed object.
        SDKManager::isPrototype() = nullptr;
        SDKManager::isDevelopmentBuild() = false;
        // The gates are static too, so they go back to their defaults for the next test; the
        // chained assignment turns both options on.
        SDKManager::isTrackingOption() = SDKManager::isAdEnableOption() = true;
    }
    AdManager* NewAdManager() { return engine.CreateObject("AdManager")->AddComponent<AdManager>(); }
    void RunSeconds(double seconds) {
        // The end is taken from the game clock, and the small tolerance keeps rounding in the
        // summed frame times from adding one frame too many.
        const double end = Time::time() + seconds;
        while (Time::time() + 1e-6 < end) engine.Frame(1.0f / 60);
    }
    // The remote configuration's "Sample".
    void RemoteSample(const std::string& value) { sdk.config.insert_or_assign(std::string(AdManager::KeySample), value); }
    bool prototype = true;
};

TEST_F(SecondStackTest, GatesAnswerTrueInReleaseBuildsWhateverTheOptionsSay) {
    struct Case {
        bool dev, tracking, ads;
        bool isTracking, isAdEnable;
    };
    // Outside a development build both gates answer true even with both options off, as in the
    // first row. In a development build each gate follows its own option: tracking off and ads on
    // gives false and true.
    const Case cases[] = {{false, false, false, true, true}, {true, true, true, true, true},
                          {true, false, true, false, true}, {true, true, false, true, false}};
    for (const Case& c : cases) {
        SDKManager::isDevelopmentBuild() = c.dev;
        SDKManager::isTrackingOption() = c.tracking;
        SDKManager::isAdEnableOption() = c.ads;
        EXPECT_EQ(SDKManager::IsTracking(), c.isTracking);
        EXPECT_EQ(SDKManager::IsAdEnable(), c.isAdEnable);
    }
}

TEST_F(SecondStackTest, OnlyPrototypeGameDataInitialises) {
    // Set before the AdManager exists, so the whole second that follows runs without the
    // initialisation signal.
    prototype = false;
    AdManager* manager = NewAdManager();
    RunSeconds(1);
    EXPECT_FALSE(SDKManager::GetInstance().isInitialized());
    EXPECT_FALSE(manager->isInitialized);
    EXPECT_FALSE(store->HasKey("FirstInit")) << "the first-start work waits for the signal";
    EXPECT_TRUE(SDKManager::GetInstance().sdkData.has_value()) << "the settings are read all the same";
}

TEST_F(SecondStackTest, FirstStartStoresASampleAndSendsFirstOpenOnce) {
    EnterGame();
    AdManager* manager = NewAdManager();
    Frames(2);
    EXPECT_TRUE(SDKManager::GetInstance().isInitialized());
    EXPECT_TRUE(manager->isInitialized);
    EXPECT_EQ(store->GetInt("FirstInit"), 1);
    ASSERT_TRUE(store->HasKey("Sample"));
    // The stored sample is one of four numbers, 0 to 3, matching the four cases of the A/B test.
    EXPECT_GE(store->GetInt("Sample"), 0);
    EXPECT_LE(store->GetInt("Sample"), 3);
    // FirstInit is already 1 by now, so this second pass must not send the first-open event again;
    // the count below stays at 1.
    manager->InitializeSDKs();  // a second start of the stack
    Frames(2);
    EXPECT_EQ(EventCount("design", "CommonEvent:FirstOpen"), 1);
}

TEST_F(SecondStackTest, ABTestFollowsTheRemoteSample) {
    struct Case {
        const char* remote;  // nullptr: the remote configuration has no "Sample"
        int stored;          // -1: none stored
        ABTestSample expected;
    };
    // A remote "0" hands the choice to the stored sample, which counts from 0: stored 2 gives
    // Case3, while none stored or 9 falls to Case4. A remote "1" to "3" names the case directly
    // and overrides the store, so "3" with 0 stored gives Case3. An unknown "7" or no remote value
    // gives Case4.
    const Case cases[] = {{"0", 2, ABTestSample::Case3}, {"0", -1, ABTestSample::Case4}, {"0", 9, ABTestSample::Case4},
                          {"1", 2, ABTestSample::Case1}, {"2", -1, ABTestSample::Case2}, {"3", 0, ABTestSample::Case3},
                          {"7", 1, ABTestSample::Case4}, {nullptr, 1, ABTestSample::Case4}};
    AdManager* manager = NewAdManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote ? c.remote : "none");
        sdk.config.clear();
        if (c.remote) RemoteSample(c.remote);
        store->DeleteKey("Sample");
        if (c.stored >= 0) store->SetInt("Sample", c.stored);
        // The manager is shared by all rows, so the result of the previous row is wiped before the
        // next one is judged.
        manager->TestSample = ABTestSample::Case4;
        manager->ABTest();
        EXPECT_EQ(manager->TestSample, c.expected);
    }
}

TEST_F(SecondStackTest, ABCheckGivesUpWhenTheRemoteConfigurationIsNeverReady) {
    RemoteSample("1");
    AdManager* manager = NewAdManager();  // the analytics never start, so their configuration is never ready
    // Twelve seconds outlast all the looks the check takes at the configuration.
    RunSeconds(12);
    EXPECT_EQ(manager->TestSample, ABTestSample::Case4);
    EnterGame();  // ready too late: the check ended after its eleventh look
    RunSeconds(2);
    EXPECT_EQ(manager->TestSample, ABTestSample::Case4);
}

TEST_F(SecondStackTest, ABCheckAdoptsTheSampleOnceTheConfigurationIsReady) {
    RemoteSample("2");
    AdManager* manager = NewAdManager();
    // The check has looked in vain for a while but has not given up; the second after EnterGame
    // leaves room for one more look, which finds "2".
    RunSeconds(3.5);
    EnterGame();
    RunSeconds(1);
    EXPECT_EQ(manager->TestSample, ABTestSample::Case2);
}

TEST_F(SecondStackTest, ASecondAdManagerDestroysItselfAndTheFirstKeepsWorking) {
    AdManager* first = NewAdManager();
    // The first manager gets a frame to become the instance before a rival appears.
    Frames(1);
    AdManager* second = NewAdManager();
    // The handle is taken while the object is alive and turns false once it is destroyed; the raw
    // pointer could not be asked that afterwards.
    Handle<GameObject> secondObject = &second->gameObject();
    Frames(1);
    EXPECT_FALSE(secondObject) << "destroyed";
    EXPECT_EQ(AdManager::Instance().get(), first);
    EXPECT_TRUE(first->isInitialized);
}

TEST_F(SecondStackTest, ConsentAnswersConnectTheAttributionClientAndResumesReconnectOnlyAfterThat) {
    AdManager* manager = NewAdManager();
    Frames(1);
    // A full trip to the background and back before any consent shows that a resume alone does not
    // connect.
    engine.ApplicationFocus(false);
    engine.ApplicationFocus(true);
    EXPECT_FALSE(AttributionService::connected()) << "never connected through this stack";
    manager->SetGDPR();
    EXPECT_TRUE(AttributionService::connected());
    EXPECT_TRUE(SDKManager::GetInstance().attributionEnabled());
    // The first connection is not logged as a reconnect, so a later line with this text can come
    // only from a resume.
    EXPECT_FALSE(Logged("[AttributionService] reconnected"));
    engine.ApplicationFocus(false);
    EXPECT_FALSE(Logged("[AttributionService] reconnected")) << "going to the background connects nothing";
    engine.ApplicationFocus(true);
    EXPECT_TRUE(Logged("[AttributionService] reconnected")) << "coming back connects again";
}

}  // namespace
