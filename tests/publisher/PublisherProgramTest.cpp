// The real program, headless, with the sample scene's debug advertisements: the trace shows the
// facade's steps in their order, for a filled and an empty ad network.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Starts the built game as a separate process with a play script and judges it by the trace it
// writes. SetUp gives each test an empty folder named after it; Run writes the script there,
// starts the game and hands back its status; Marks then boils the trace down to short strings and
// InOrder looks for the expected ones. Marks are worth reading only after a run that ended with 0,
// which is why each test asserts that first and prints the game's error output otherwise.
class PublisherProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("publisher-program-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game on the sample scene with a play script; answers the exit code.
    int Run(const std::string& script, const std::string& ads) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the game starts.
        std::ofstream(dir / "s.play") << script;
        const std::string command = std::string(GAME_BINARY_DIR) + "/game --headless --scene Sample --ads " + ads +
                                    " --data-dir " + (dir / "data").string() + " --play " + (dir / "s.play").string() +
                                    " --trace " + (dir / "t.jsonl").string() + " 2>" + (dir / "err.txt").string();
        // On POSIX this is a wait status and not the bare exit code, so compare it with 0 and with
        // nothing else.
        return std::system(command.c_str());
    }
    // One short mark per trace line of interest: "log:text", "event:name", "ad:what/format/status", "sound:action".
    std::vector<std::string> Marks() const {
        std::vector<std::string> marks;
        std::ifstream trace(dir / "t.jsonl");
        for (std::string text; std::getline(trace, text);) {
            const auto line = nlohmann::json::parse(text);
            const std::string kind = line["kind"];
            // A line has one kind, so it yields at most one mark; other kinds yield none.
            if (kind == "log") marks.push_back("log:" + line["text"].get<std::string>());
            if (kind == "event") marks.push_back("event:" + line["name"].get<std::string>());
            if (kind == "ad")
                marks.push_back("ad:" + line["what"].get<std::string>() + "/" + line["format"].get<std::string>() + "/" +
                                line["status"].get<std::string>());
            // Keeps the music player alone, so sound effects cannot be mistaken for the pause and
            // resume around an advertisement.
            if (kind == "sound" && line["player"] == "music") marks.push_back("sound:" + line["action"].get<std::string>());
        }
        return marks;
    }
    // Whether `expected` appears in the marks in this order (other marks may come between).
    static std::string InOrder(const std::vector<std::string>& marks, const std::vector<std::string>& expected) {
        // The position only moves forward and steps past each match, so an expected text listed
        // twice needs two separate marks. With marks a, b, a, the list a, a matches at 0 and 2,
        // while b, b fails.
        size_t at = 0;
        for (const std::string& want : expected) {
            while (at < marks.size() && marks[at] != want) ++at;
            // The search never goes back, so a mark that came too early is reported just like one
            // that never came.
            if (at == marks.size()) return "missing or out of order: " + want;
            ++at;
        }
        return "";
    }
    fs::path dir;
};

TEST_F(PublisherProgramTest, RewardedThenPacedInterstitial) {
    // The first interstitial is asked for right after the reward and is skipped by the pacing;
    // after 16 more seconds the same tap shows it. The unchanged "taps 0" at the end proves that
    // the tap made under the advertisement did not reach the game.
    const std::string script =
        "wait 1\n"
        "tap RewardButton\n"
        "wait 6\n"
        "expect-text Status taps 0 · waits 0 · reward\n"
        "tap InterstitialButton\n"
        "expect-text Status taps 0 · waits 0 · ad skipped\n"
        "wait 16\n"
        "tap InterstitialButton\n"
        "wait 1\n"
        "expect-active AdOverlay true\n"
        "tap TapButton\n"  // lands on the advertisement, not on the game
        "wait 3\n"
        "expect-text Status taps 0 · waits 0 · ad closed\n";
    ASSERT_EQ(Run(script, "fill"), 0) << std::ifstream(dir / "err.txt").rdbuf();
    const auto marks = Marks();
    EXPECT_EQ(InOrder(marks, {"log:[NorvikTools] enterGame", "log:[VashelAdManager] before loadads.",
                              "log:[VashelAnalyticsManager] Init", "ad:load/rewarded/filled"}),
              "");
    // Sound comes back before the statuses are reported, CLOSE comes before SUCCESS, and the
    // reward is logged after both. The closing entry shows that the next rewarded advertisement is
    // loaded afterwards.
    EXPECT_EQ(InOrder(marks, {"log:PlayRewardAd -----  adsKey:GetTip", "event:ad_button_click", "event:isready_rv_success",
                              "ad:show/rewarded/shown", "sound:pause", "event:rv_ad_show", "event:ivrv_ad_show",
                              "ad:result/rewarded/rewarded", "log:[VashelSDKAdapter]: reward ad close, isReward : True",
                              "sound:resume", "log:_status : CLOSE", "log:_status : SUCCESS", "log:RV get reward",
                              "ad:load/rewarded/filled"}),
              "");
    // Starting from the reward's log line skips the first advertisement's marks; its sound:pause
    // and ivrv_ad_show could otherwise stand in for the interstitial's own.
    EXPECT_EQ(InOrder(marks, {"log:RV get reward", "log:time too short, can't show iv", "log:PlayInterstitialAd",
                              "event:isready_iv_success", "ad:show/interstitial/shown", "sound:pause", "event:iv_ad_show",
                              "event:ivrv_ad_show", "ad:result/interstitial/closed", "sound:resume", "log:close iv",
                              "ad:load/interstitial/filled"}),
              "");
}

TEST_F(PublisherProgramTest, EmptyNetworkAnswersAtOnce) {
    // There is no wait between the tap and the expected text, so the refusal must arrive without
    // any loading time.
    const std::string script =
        "wait 5\n"
        "tap RewardButton\n"
        "expect-text Status taps 0 · waits 0 · no reward\n";
    ASSERT_EQ(Run(script, "nofill"), 0) << std::ifstream(dir / "err.txt").rdbuf();
    const auto marks = Marks();
    // The caller's "not get reward" comes ahead of the failure event, so the callback has already
    // run when that event is recorded.
    EXPECT_EQ(InOrder(marks, {"event:ad_button_click", "log:RV not get reward", "log:Vashel: Don't show Video for hasAdReady is NO",
                              "event:isready_rv_failure"}),
              "")
        << "the failure runs before the request returns";
    // InOrder ignores extra marks and cannot prove an absence, so the missing show is counted
    // separately.
    EXPECT_EQ(std::count(marks.begin(), marks.end(), "ad:show/rewarded/shown"), 0);
}

}  // namespace
