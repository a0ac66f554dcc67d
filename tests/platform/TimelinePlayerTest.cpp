// The timeline player: clips over time with easing, sounds through the player's audio source, signals
// bound like scene bindings, the stop notification at the end, on a stop and when the scene is left;
// and the reader's errors for broken timelines.
#include "platform/TimelinePlayer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Audio.hpp"
#include "platform/AudioSource.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "platform/Timeline.hpp"

namespace {

namespace fs = std::filesystem;

// Counts the signals it hears, in order.
class SignalLog : public Component {
public:
    static constexpr std::string_view kTypeName = "SignalLog";
    std::string_view TypeName() const override { return kTypeName; }
    // Static because the scene loader creates the component and the tests hold no pointer to it.
    // The list therefore survives from one test to the next, and SetUp has to clear it.
    static inline std::vector<std::string> heard;
    void A() { heard.push_back("A@" + std::to_string(Time::time())); }
    void B() { heard.push_back("B"); }
};

// The static initialiser runs once per process, so the folder is added to the resource roots a
// single time, however often Write calls this. It also creates both subfolders, which must exist
// because an ofstream does not create missing directories.
const fs::path& Root() {
    static const fs::path root = [] {
        const fs::path dir = fs::temp_directory_path() / "timeline-player-test";
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "timelines");
        Resources::Get().AddRootFront(dir);
        return dir;
    }();
    return root;
}

// The temporary stream is destroyed at the end of its statement, so the text is on disk before the
// cache is cleared. The clearing matters because tests reuse the same file names: without it, a
// text read earlier could be served in place of the new one.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(Root() / file) << text;
    Resources::Get().ClearTextCache();
}

// A stage with an actor and a caption, and a player whose signals "a" and "b" reach SignalLog.
constexpr const char* kScene = R"({"objects": [
  {"name": "Actor", "components": [{"type": "Image"}]},
  {"name": "Caption", "active": false, "components": [{"type": "Text", "text": "hi"}]},
  {"name": "Director", "components": [
     {"type": "SignalLog"},
     {"type": "TimelinePlayer", "timeline": "Timelines/Test", "playOnAwake": false, "audioSource": "Director"},
     {"type": "AudioSource", "loop": true, "playOnAwake": false, "volume": 0}],
   "children": [
     {"name": "OnA", "components": [{"type": "SignalReceiver", "signal": "a", "reaction": [{"call": "SignalLog.A"}]}]},
     {"name": "OnB", "components": [{"type": "SignalReceiver", "signal": "b", "reaction": [{"call": "SignalLog.B"}]}]}]}]})";

// A clip without "from" starts at the value it finds: the second move begins at (100, -50), where
// the first one ended. The caption is hidden at 1.4 s although its fade runs until 1.5 s, and
// three signals are due: a and b at 1 s, then a at 1.5 s.
constexpr const char* kTimeline = R"({"duration": 2, "tracks": [
  {"target": "Actor", "clips": [
     {"at": 0, "for": 1, "do": "move", "from": [0, 0], "to": [100, -50]},
     {"at": 1, "for": 1, "do": "move", "to": [200, 0], "ease": "OutQuad"},
     {"at": 0, "for": 2, "do": "rotate", "to": 90, "ease": "InQuad"},
     {"at": 0.5, "for": 0.5, "do": "scale", "from": [0, 0], "to": [2, 1]},
     {"at": 1, "for": 1, "do": "tint", "to": [1, 0, 0, 0.5]}]},
  {"target": "Caption", "clips": [{"at": 0.5, "do": "show"}, {"at": 0.5, "for": 1, "do": "fade", "from": 0, "to": 1}, {"at": 1.4, "do": "hide"}]},
  {"clips": [{"at": 0, "do": "music", "clip": "Sound/BGM_normal"}, {"at": 1, "do": "signal", "name": "a"},
             {"at": 1, "do": "signal", "name": "b"}, {"at": 1.5, "do": "signal", "name": "a"}]}]})";

class TimelinePlayerTest : public ::testing::Test {
protected:
    // The order matters: component types and the bindings "A" and "B" must be registered and the
    // files written before the scene is loaded, since the scene refers to all of them. The three
    // pointers can be looked up only after that.
    void SetUp() override {
        RegisterPlatformTypes();
        ComponentTypes::Register<SignalLog>().Bind("A", &SignalLog::A).Bind("B", &SignalLog::B);
        SignalLog::heard.clear();
        Time::Reset();
        Audio::Get().Open(true);
        Write("scenes/TimelineStage.json", kScene);
        Write("scenes/Elsewhere.json", R"({"objects": []})");
        Write("timelines/Test.json", kTimeline);
        std::string errors;
        ASSERT_TRUE(engine.LoadSceneNow("TimelineStage", &errors)) << errors;
        player = engine.Find("Director")->GetComponent<TimelinePlayer>();
        actor = engine.Find("Actor");
        caption = engine.Find("Caption");
        player->OnStopped([this](TimelinePlayer&) { stops.push_back(Time::time()); });
    }
    // googletest calls this before the fixture's members are destroyed, so audio is already closed
    // when the engine goes away.
    void TearDown() override { Audio::Get().Close(); }
    // Takes an absolute time since the reset in SetUp, not a duration; a time already reached runs
    // no frame. The small tolerance keeps rounding in the summed frame times from adding one frame
    // too many.
    void RunTo(double seconds) {
        while (Time::time() + 1e-6 < seconds) engine.Frame(1.0f / 60);
    }

    std::vector<double> stops;  // outlives the engine, whose end stops a playing timeline
    Engine engine;
    // These three point into the loaded stage, which the engine owns. They must not be used once
    // another scene has been loaded.
    TimelinePlayer* player = nullptr;
    GameObject* actor = nullptr;
    GameObject* caption = nullptr;
};

TEST_F(TimelinePlayerTest, ClipsFollowTheirTimesAndEases) {
    Audio::Get().PlayMusic("Sound/BGM_st25");
    player->Play();
    struct Sample {
        double t;
        float x, y, rotation, scaleX, alpha;
        bool captionShown;
        float captionAlpha;
    };
    // Linear move to (100, -50) in the first second, out-quad to (200, 0) in the next; rotation in-quad;
    // the scale starts at 0.5 s from its given "from"; the tint starts at 1 s from the colour it finds.
    const Sample samples[] = {
        {0.25, 25, -12.5f, 90 * 0.125f * 0.125f, 1, 1, false, 0},
        {0.75, 75, -37.5f, 90 * 0.375f * 0.375f, 1, 1, true, 0.25f},
        {1.5, 175, -12.5f, 90 * 0.75f * 0.75f, 2, 0.75f, false, 1},
        {2.0, 200, 0, 90, 2, 0.5f, false, 1},
    };
    // The samples must be in rising time, because RunTo cannot go back. At 1.5 s the second move
    // is half done, and out-quad gives 1 - 0.5 * 0.5 = 0.75, so x = 100 + 0.75 * 100 = 175 and y =
    // -50 + 0.75 * 50 = -12.5. At 0.25 s the rotation is an eighth through its 2 s, which in-quad
    // squares.
    for (const Sample& s : samples) {
        RunTo(s.t);
        SCOPED_TRACE("t = " + std::to_string(s.t));
        EXPECT_NEAR(actor->transform.localPosition.x, s.x, 1.5f);
        EXPECT_NEAR(actor->transform.localPosition.y, s.y, 1.5f);
        EXPECT_NEAR(actor->transform.localRotationZ, s.rotation, 1.0f);
        EXPECT_NEAR(actor->transform.localScale.x, s.scaleX, 0.05f);
        EXPECT_NEAR(actor->GetComponent<ImageComponent>()->color.a, s.alpha, 0.02f);
        EXPECT_EQ(caption->activeSelf(), s.captionShown);
        // The caption's alpha is compared only while it is shown, so the alpha values in the other
        // rows have no effect. At 0.75 s the fade is a quarter of the way through its one second,
        // which gives 0.25.
        if (s.captionShown) {
            EXPECT_NEAR(caption->GetComponent<TextComponent>()->color.a, s.captionAlpha, 0.03f);
        }
    }
    EXPECT_NEAR(actor->GetComponent<ImageComponent>()->color.g, 0, 0.01f) << "tinted red at the end";
}

TEST_F(TimelinePlayerTest, SignalsRunTheirReceiversOnceInOrderAndTheEndStopsOnce) {
    player->Play();
    // Runs a full second past the 2 s duration, so that a signal fired again or a second stop
    // notification would show up in the counts below.
    RunTo(3);
    ASSERT_EQ(SignalLog::heard.size(), 3u);
    EXPECT_EQ(SignalLog::heard[1], "B") << "signals at the same time fire in their order";
    EXPECT_EQ(SignalLog::heard[2].substr(0, 2), "A@");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_NEAR(stops[0], 2.0, 0.02);
    EXPECT_FALSE(player->playing());
}

TEST_F(TimelinePlayerTest, MusicPlaysThroughTheSourceAndGivesWayWhenItStops) {
    // Gives the timeline something to interrupt; without music playing beforehand there would be
    // nothing to come back after Stop.
    Audio::Get().PlayMusic("Sound/BGM_st25");
    player->Play();
    RunTo(0.1);
    EXPECT_EQ(Audio::Get().currentMusic(), "Sound/BGM_normal");
    player->Stop();
    EXPECT_EQ(Audio::Get().currentMusic(), "Sound/BGM_st25") << "the music from before the timeline comes back";
}

TEST_F(TimelinePlayerTest, StopAndLeavingTheSceneNotifyOnceAndFreezeTheClips) {
    player->Play();
    RunTo(0.5);
    player->Stop();
    // Read after the stop, so it is the frozen position. The run to 1.5 s passes the times of all
    // three signals and of the second move, so a timeline still running would change both x and
    // the signal log.
    const float x = actor->transform.localPosition.x;
    RunTo(1.5);
    EXPECT_EQ(actor->transform.localPosition.x, x);
    EXPECT_TRUE(SignalLog::heard.empty());
    player->Stop();
    EXPECT_EQ(stops.size(), 1u) << "a second stop is no stop";

    // The clock already stands at 1.5 s, so running to 1.8 s plays only 0.3 s of the new 2 s run.
    // The timeline is therefore still playing when the scene is replaced, which is what makes the
    // second notification due.
    player->Play();
    RunTo(1.8);
    ASSERT_TRUE(engine.LoadSceneNow("Elsewhere"));
    EXPECT_EQ(stops.size(), 2u) << "leaving the scene while it plays stops it";
}

// The message is a fragment to look for in the errors, not their full text. The name becomes part
// of the test's name, so it must be unique and made of letters and digits.
struct BrokenCase {
    const char* name;
    const char* timeline;
    const char* message;
};
// Found by googletest through argument-dependent lookup, so a failing case is printed by its name
// and not as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenTimelineTest : public ::testing::TestWithParam<BrokenCase> {};

// Joins the errors before searching, so the expected message may stand in any of them and further
// errors beside it do not fail the case.
TEST_P(BrokenTimelineTest, IsRefusedNamingTheField) {
    std::vector<std::string> errors;
    EXPECT_FALSE(Timeline::Parse(GetParam().timeline, "Timelines/Broken", errors));
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    EXPECT_NE(all.find(GetParam().message), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Timelines, BrokenTimelineTest,
    ::testing::Values(
        BrokenCase{"NotJson", "{", "Timelines/Broken: not valid JSON"},
        BrokenCase{"NoDuration", R"({"tracks": []})", "Timelines/Broken, duration: expected a number of seconds above 0"},
        BrokenCase{"UnknownAction", R"({"duration": 1, "tracks": [{"target": "A", "clips": [{"at": 0, "do": "spin"}]}]})",
                   "tracks[0].clips[0].do: expected one of"},
        BrokenCase{"MoveWithoutTarget", R"({"duration": 1, "tracks": [{"clips": [{"at": 0, "do": "move", "to": [1, 2]}]}]})",
                   "tracks[0].clips[0]: acts on an object, but the track has no target"},
        BrokenCase{"MoveWithOneNumber", R"({"duration": 1, "tracks": [{"target": "A", "clips": [{"at": 0, "do": "move", "to": 3}]}]})",
                   "tracks[0].clips[0].to: expected a list of 2 numbers"},
        BrokenCase{"UnknownEase", R"({"duration": 1, "tracks": [{"target": "A", "clips": [{"at": 0, "do": "fade", "to": 0, "ease": "Wobble"}]}]})",
                   "tracks[0].clips[0].ease: expected an ease name"},
        BrokenCase{"NegativeStart", R"({"duration": 1, "tracks": [{"target": "A", "clips": [{"at": -1, "do": "show"}]}]})",
                   "tracks[0].clips[0].at: expected seconds, 0 or more"},
        BrokenCase{"SignalWithoutName", R"({"duration": 1, "tracks": [{"clips": [{"at": 0, "do": "signal"}]}]})",
                   "tracks[0].clips[0].name: expected a signal name"},
        BrokenCase{"MissingSound", R"({"duration": 1, "tracks": [{"clips": [{"at": 0, "do": "effect", "clip": "Sound/none"}]}]})",
                   "tracks[0].clips[0].clip: no sound \"Sound/none\""},
        BrokenCase{"StrayKey", R"({"duration": 1, "tracks": [{"target": "A", "clips": [{"at": 0, "do": "show", "speed": 2}]}]})",
                   "tracks[0].clips[0].speed: is not a field of a clip"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimelinePlayerTest, UnresolvedTargetsAndUnheardSignalsAreNamed) {
    Write("timelines/Test.json", R"({"duration": 1, "tracks": [
      {"target": "Nobody", "clips": [{"at": 0, "do": "show"}]},
      {"target": "Director", "clips": [{"at": 0, "do": "fade", "to": 0}]},
      {"clips": [{"at": 0, "do": "signal", "name": "nobody-listens"}]}]})");
    // The scene and its player already exist here, yet the rewritten timeline counts because
    // Prepare reads it afresh. It goes on after the first problem and reports one for each of the
    // three tracks, in track order.
    std::vector<std::string> errors;
    EXPECT_FALSE(player->Prepare(errors));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Timelines/Test, tracks[0].target: no object at path \"Nobody\"");
    EXPECT_EQ(errors[1], "Timelines/Test, tracks[1]: Director has no Image or Text to fade or tint");
    EXPECT_EQ(errors[2], "Timelines/Test: signal \"nobody-listens\" has no SignalReceiver under Director");
    // Logging is muted only around Play, which is expected to refuse this timeline, and switched
    // back on at once so that later tests log normally.
    Log::SetQuiet(true);
    player->Play();
    Log::SetQuiet(false);
    EXPECT_FALSE(player->playing()) << "a broken timeline does not play";
}

}  // namespace
