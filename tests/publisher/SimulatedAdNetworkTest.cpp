// The simulated ad network behind the bridge: timed loads by fill mode, full-screen shows that take
// the taps and close by themselves without a window, enter-game once per run, remote configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "PublisherFixture.hpp"
#include "platform/Audio.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PointerInput.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/NorvikTools.hpp"
#include "publisher/SimulatedAdNetwork.hpp"
#include "publisher/VashelSDKAdapter.hpp"
#include "publisher/VashelSDKManager.hpp"

namespace {

using Fill = SimulatedAdNetwork::Fill;

class SimulatedAdNetworkTest : public PublisherFixture {
protected:
    // Makes the simulated network the current SDK in place of the fixture's fake one. With
    // `enterAtStart` false the game is not entered at install, so a test can issue the loads
    // itself.
    SimulatedAdNetwork& Install(Fill fill, bool enterAtStart = true) {
        SimulatedAdNetwork::Options options;
        options.fill = fill;
        // There is no window to close an advertisement in, so the overlay has to end by itself.
        options.autoClose = true;
        options.enterAtStart = enterAtStart;
        return SimulatedAdNetwork::Install(options);
    }
    // The statuses of the load answers of one format, in order.
    std::vector<std::string> LoadAnswers(const char* format) const {
        std::vector<std::string> answers;
        for (const auto& line : TraceLines("ad"))
            if (line["what"] == "load" && line["format"] == format) answers.push_back(line["status"]);
        return answers;
    }
    // Runs whole frames of 1/60 s until the game time reaches the target. The small tolerance
    // keeps a rounding error in the summed frame times from adding one more frame.
    void RunSeconds(double seconds) {
        const double until = Time::time() + seconds;
        while (Time::time() < until - 1e-6) Frames(1);
    }
    // Sets the stored counters and the pacing clock so that the gate lets an interstitial through.
    // Call it before PlayInterstitialAd.
    void OpenTheGate() {
        store->SetInt("Vashel_IV1ReachTimes", 5);
        store->SetInt("Vashel_HasFirstShowIV1", 1);
        clock = 100;
    }
    // Press and release fall in separate frames, so a tap takes two frames, about 0.03 s of game
    // time.
    void Tap(Vec2 point) {
        engine.input().Press(point);
        Frames(1);
        engine.input().Release(point);
        Frames(1);
    }
    GameObject* Overlay() { return engine.FindByName("AdOverlay"); }
};

TEST_F(SimulatedAdNetworkTest, LoadsAnswerAfterTheirDelay) {
    SimulatedAdNetwork& network = Install(Fill::Fill);
    Frames(1);  // enter-game: the ad manager asks for a video
    // Stops 0.1 s short of the delay, where no answer may exist yet. The next 0.15 s ends 0.05 s
    // past it, a margin of three frames.
    RunSeconds(SimulatedAdNetwork::kLoadSeconds - 0.1);
    EXPECT_TRUE(LoadAnswers("rewarded").empty());
    RunSeconds(0.15);
    EXPECT_EQ(LoadAnswers("rewarded"), (std::vector<std::string>{"filled"}));
    EXPECT_TRUE(network.videoCached());
    // The interstitial's answer comes later than the video's, hence the longer wait. The log text
    // checked below says that the interstitial advertisement loaded successfully.
    RunSeconds(2.5);
    EXPECT_EQ(LoadAnswers("interstitial"), (std::vector<std::string>{"filled"}));
    EXPECT_TRUE(Logged("加载插屏广告成功"));
}

TEST_F(SimulatedAdNetworkTest, NoFillMeetsTheReloadBudget) {
    SimulatedAdNetwork& network = Install(Fill::NoFill);
    RunSeconds(10);
    // Exactly four answers for each format after ten seconds: the failed loads are repeated, but
    // not without end.
    EXPECT_EQ(LoadAnswers("rewarded"), std::vector<std::string>(4, "no fill"));
    EXPECT_EQ(LoadAnswers("interstitial"), std::vector<std::string>(4, "no fill"));
    EXPECT_FALSE(network.videoCached());
}

TEST_F(SimulatedAdNetworkTest, FlakyFillRepeatsFromItsSeed) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        // Restarting the recording empties it, so LoadAnswers sees the loads of this round only.
        Trace::StopRecording();
        Trace::StartRecording();
        // Without entering the game the ad manager asks for nothing, so the sixteen loads below
        // are the only ones and both rounds ask in the same order.
        SimulatedAdNetwork& network = Install(Fill::Flaky, false);
        for (int load = 0; load < 16; ++load) {
            network.CallStatic("preloadRewardAd");
            RunSeconds(1);
            // A loaded video stays cached until it is shown, so it must be used up before the next
            // load can have an outcome of its own.
            if (network.videoCached()) network.CallStatic("showRewardVideo");  // use it up
            // The wait is the same whether or not a video was shown, so both rounds keep the same
            // timetable. The extra second lets the overlay close before the next load.
            RunSeconds(AdOverlay::kVideoSeconds + 1);
        }
        runs.push_back(LoadAnswers("rewarded"));
        // The network goes with its game object, and a frame runs before the next round installs a
        // new one.
        engine.Destroy(&network.gameObject());
        Frames(1);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[0].size(), 16u);
    // Of 16 loads, 4 to 12 must be filled. Equal rounds alone would prove little if the mode
    // always filled or never did.
    const auto filled = std::count(runs[0].begin(), runs[0].end(), "filled");
    EXPECT_GT(filled, 3);
    EXPECT_LT(filled, 13);
}

// A title screen: it reports start-up to the bridge when it starts.
class FakeTitle : public Component {
public:
    static constexpr std::string_view kTypeName = "FakeTitle";
    std::string_view TypeName() const override { return kTypeName; }
    // Runs when the engine starts the component during a frame, not when the component is added.
    void Start() override { NorvikTools::InitSuccess(); }
};

TEST_F(SimulatedAdNetworkTest, LoadedAdvertisementWaitsUntilShown) {
    SimulatedAdNetwork& network = Install(Fill::Flaky, false);
    // The fill is uncertain, so up to 20 loads are tried; the assertion after the loop stops the
    // test if none was filled.
    for (int load = 0; load < 20 && !network.videoCached(); ++load) {
        network.CallStatic("preloadRewardAd");
        RunSeconds(1);
    }
    ASSERT_TRUE(network.videoCached());
    // Further loads with a video in hand must not lose it. If each drew a new outcome, one without
    // fill could discard the cached video.
    for (int load = 0; load < 10; ++load) {
        network.CallStatic("preloadRewardAd");
        RunSeconds(1);
    }
    EXPECT_TRUE(network.videoCached());
    EXPECT_EQ(LoadAnswers("rewarded").back(), "filled");
}

// One way a run can begin, with the frame at which the game must be entered. `name` becomes the
// suffix of the test's name.
struct EnterCase {
    const char* name;
    bool enterAtStart;     // the run starts past the title (--scene, --level-file)
    int titleStartsFrame;  // -1: no title in this run
    int enteredAtFrame;    // 0: at install, before the first frame; -1: never
};

// The base class is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class EnterGameTest : public SimulatedAdNetworkTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterGameTest, OncePerRun) {
    int listenerRuns = 0;
    int64_t enteredAt = -1;
    // Added before Install, because with `enterAtStart` the game is entered during Install, at
    // frame 0, and a later listener would miss it.
    NorvikTools::onYSDK().push_back([&] {
        ++listenerRuns;
        enteredAt = Time::frameCount();
    });
    Install(Fill::Fill, GetParam().enterAtStart);
    for (int frame = 1; frame <= 30; ++frame) {
        // In the TitleReportsStartUp case the title is created before frame 3 runs, its Start
        // reports in that frame, and the game is entered in frame 4.
        if (frame == GetParam().titleStartsFrame) engine.CreateObject("Title")->AddComponent<FakeTitle>();
        // A second report long after the first must not run the listener again, which the count of
        // 1 below confirms.
        if (frame == 20 && GetParam().titleStartsFrame > 0) NorvikTools::InitSuccess();  // reported again
        Frames(1);
    }
    EXPECT_EQ(enteredAt, GetParam().enteredAtFrame);
    EXPECT_EQ(listenerRuns, GetParam().enteredAtFrame < 0 ? 0 : 1);
}

// In TitleReachedThroughSceneOption the game is already entered at install, so the title's report
// in frame 1 must change neither the frame nor the count. NoTitle neither enters at install nor
// reports, so the listener stays silent.
INSTANTIATE_TEST_SUITE_P(Runs, EnterGameTest,
                         ::testing::Values(EnterCase{"PastTheTitle", true, -1, 0},
                                           EnterCase{"TitleReportsStartUp", false, 3, 4},
                                           EnterCase{"TitleReachedThroughSceneOption", true, 1, 0},
                                           EnterCase{"NoTitle", false, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedAdNetworkTest, InterstitialOverlayClosesByItselfWithoutAWindow) {
    Install(Fill::Fill);
    // Gives the interstitial time to load; showing it earlier would find nothing to show.
    RunSeconds(3);
    OpenTheGate();
    int calls = 0;
    VashelSDKManager::Instance().PlayInterstitialAd("level_end", [&] { ++calls; });
    // The overlay is there as soon as the call returns, before another frame has run.
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(engine.roots().back(), Overlay()) << "drawn in front";
    Frames(1);
    EXPECT_TRUE(Audio::Get().paused());
    // With the one frame above, this ends about 0.18 s before the automatic close. The next 0.3 s
    // passes it by about 0.12 s, so the callback is checked on both sides of the moment.
    RunSeconds(AdOverlay::kInterstitialAutoCloseSeconds - 0.2);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.3);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Audio::Get().paused());
    EXPECT_EQ(EventCount("counting", "iv_ad_show"), 1);
}

TEST_F(SimulatedAdNetworkTest, RewardedWatchedToTheEndRewards) {
    Install(Fill::Fill);
    RunSeconds(1);
    int successes = 0, failures = 0;
    VashelSDKManager::Instance().PlayRewardAd("GetTip", [&] { ++successes; }, [&] { ++failures; });
    // The video's full length, then the delay before it closes by itself, and 0.1 s to spare.
    RunSeconds(AdOverlay::kVideoSeconds + AdOverlay::kVideoAutoCloseDelay + 0.1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(Logged("[VashelSDKAdapter]: reward ad close, isReward : True"));
}

TEST_F(SimulatedAdNetworkTest, RewardedClosedEarlyGivesNoReward) {
    Install(Fill::Fill);
    RunSeconds(1);
    int successes = 0, failures = 0;
    VashelSDKManager::Instance().PlayRewardAd("GetTip", [&] { ++successes; }, [&] { ++failures; });
    // The button can be found while it is still hidden, which lets the test tap its place too
    // early on purpose.
    GameObject* close = Overlay()->Find("AdCloseButton");
    ASSERT_NE(close, nullptr);
    // The second tap of a double tap on the hint button lands where the close button will be.
    Tap(close->transform.WorldCenter());
    ASSERT_NE(Overlay(), nullptr) << "the close button shows only a moment after the video opens";
    // Long enough for the close button to appear, but still before the end of the video, since a
    // video watched to its end would give the reward.
    RunSeconds(2);
    Tap(close->transform.WorldCenter());
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(Logged("[VashelSDKAdapter]: reward ad close, isReward : False"));
}

// Counts the clicks that reach the game underneath.
class ClickCounter : public Component {
public:
    static constexpr std::string_view kTypeName = "ClickCounter";
    std::string_view TypeName() const override { return kTypeName; }
    int clicks = 0;
    // Asks for clicks only; presses and releases on their own are not counted.
    unsigned PointerHandlers() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

TEST_F(SimulatedAdNetworkTest, OverlayTakesEveryTapAndStaysInFront) {
    GameObject* game = engine.CreateObject("GameButton");
    // Reaches 360 to each side and 640 up and down, so all the points tapped below, such as (-340,
    // -620), lie over it. A tap the overlay let through would be counted.
    game->transform.sizeDelta = {720, 1280};
    game->AddComponent<ImageComponent>();
    auto* counter = game->AddComponent<ClickCounter>();
    Install(Fill::Fill);
    RunSeconds(1);
    VashelSDKManager::Instance().PlayRewardAd("GetTip");
    // A new root would otherwise come last in the list and be drawn in front; after one frame the
    // overlay must be last again.
    engine.CreateObject("LoadedLater");  // a root made while the advertisement is up
    Frames(1);
    EXPECT_EQ(engine.roots().back(), Overlay());
    // The backdrop, the video, the offer's button and a label; not the close button.
    for (Vec2 point : {Vec2{0, 0}, Vec2{-340, -620}, Vec2{340, -620}, Vec2{0, -510}, Vec2{-200, 600}}) Tap(point);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(counter->clicks, 0);
    // Lets the video finish and close by itself. The tap that follows is the same as the first one
    // above, but now nothing covers the game.
    RunSeconds(AdOverlay::kVideoSeconds + 1);
    Tap({0, 0});
    EXPECT_EQ(counter->clicks, 1) << "the game gets its taps back";
}

TEST_F(SimulatedAdNetworkTest, ShowWithNothingLoadedFails) {
    // The game is not entered here, so the adapter is initialised by hand and no load has been
    // requested.
    Install(Fill::NoFill, false);
    VashelSDKAdapter& adapter = VashelSDKAdapter::Instance();
    adapter.Init();
    std::vector<VashelVideoStatus> statuses;
    adapter.ShowVideo([&](VashelVideoStatus status) { statuses.push_back(status); });
    EXPECT_TRUE(statuses.empty()) << "the answer comes as a message";
    // The failure arrives with the next frame and not inside ShowVideo, so a caller can finish its
    // own work before the callback runs.
    Frames(1);
    EXPECT_EQ(statuses, std::vector<VashelVideoStatus>{VashelVideoStatus::FAIL});
    EXPECT_EQ(Overlay(), nullptr);
}

class RemoteConfigTest : public SimulatedAdNetworkTest {
protected:
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a network reads it.
    void Write(const std::string& text) { std::ofstream(dataDir / "remote-config.json") << text; }
    int Errors() const {
        int errors = 0;
        // The comparison adds 1 for an error line and 0 for the others.
        for (const auto& line : TraceLines("log")) errors += line["level"] == "error";
        return errors;
    }
};

TEST_F(RemoteConfigTest, ValuesFromTheDataFolder) {
    // Covers text, a fraction, a whole number and an array. Numbers come back as text, 7.5 as
    // "7.5" and 4 as "4"; the array comes back empty with an error.
    Write(R"({"IV1_PerM": "3", "IV1_MinTimeL": 7.5, "NewUserAdsCount": 4, "Broken": [1]})");
    SimulatedAdNetwork& network = Install(Fill::Fill, false);
    EXPECT_EQ(network.ConfigValueForKey("IV1_PerM"), "3");
    EXPECT_EQ(network.ConfigValueForKey("IV1_MinTimeL"), "7.5");
    EXPECT_EQ(network.ConfigValueForKey("NewUserAdsCount"), "4");
    EXPECT_EQ(network.ConfigValueForKey("Broken"), "");
    // An absent key is also empty but logs nothing, so the error count below stays at 1.
    EXPECT_EQ(network.ConfigValueForKey("Absent"), "");
    EXPECT_EQ(Errors(), 1) << "the value that is neither text nor number";
    EXPECT_EQ(NorvikTools::ConfigValueForKey("IV1_PerM"), "3") << "the bridge asks the installed network";
}

TEST_F(RemoteConfigTest, MalformedFileIsReportedOnceAndEmpty) {
    Write("{\"IV1_PerM\": ");
    SimulatedAdNetwork& network = Install(Fill::Fill, false);
    // Reading three times shows that the failure is not reported again at each lookup.
    for (int read = 0; read < 3; ++read) EXPECT_EQ(network.ConfigValueForKey("IV1_PerM"), "");
    EXPECT_EQ(Errors(), 1);
}

// The file is optional: lookups give empty text and no error is logged, unlike with a malformed
// file.
TEST_F(RemoteConfigTest, NoFileMeansNoValues) {
    SimulatedAdNetwork& network = Install(Fill::Fill, false);
    EXPECT_EQ(network.ConfigValueForKey("IV1_PerM"), "");
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
