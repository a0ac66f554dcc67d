// Play scripts: parsing errors name the file and line; a tap by name reaches only what is on the screen.
#include <gtest/gtest.h>

#include "GameRunState.hpp"
#include "platform/Audio.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/PlayScript.hpp"
#include "platform/RunState.hpp"

// Checks play scripts in two stages, comparing error texts word for word: parsing, which gives
// either a script or a message with file and line, and running, where a script is stepped between
// engine frames until it finishes or fails. The screen fixture sets up a few clickable objects,
// and its Run helper turns a whole script into one string, empty on success. The sound test has
// its own loop, since it must start sounds between the first step and the checks.
TEST(PlayScriptTest, BadLinesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap 1,2\njump 3", "s.txt:2: unknown command \"jump\""},
        {"# comment\n\nwait soon", "s.txt:3: wait takes a number of seconds from 0 to 86400, not \"soon\""},
        {"frames 2.5", "s.txt:1: frames takes a whole number, not \"2.5\""},
        {"frames 1e10", "s.txt:1: frames takes a whole number, not \"1e10\""},
        {"wait inf", "s.txt:1: wait takes a number of seconds from 0 to 86400, not \"inf\""},
        {"wait nan", "s.txt:1: wait takes a number of seconds from 0 to 86400, not \"nan\""},
        {"wait-scene Game inf", "s.txt:1: wait-scene takes a timeout in seconds, not \"inf\""},
        {"wait 1e30", "s.txt:1: wait takes a number of seconds from 0 to 86400, not \"1e30\""},
        {"wait-scene Game 1e30", "s.txt:1: wait-scene takes a timeout in seconds, not \"1e30\""},
        {"tap 5000,0", "s.txt:1: the point 5000,0 is far off the canvas (x from -1080 to 1080, y from -1920 to 1920)"},
        {"drag 0,0 0,-1920.5", "s.txt:1: the point 0,-1920.5 is far off the canvas (x from -1080 to 1080, y from -1920 to 1920)"},
        {"press -1081,0", "s.txt:1: the point -1081,0 is far off the canvas (x from -1080 to 1080, y from -1920 to 1920)"},
        {"drag A", "s.txt:1: usage: drag FROM TO"},
        {"expect-active Door maybe", "s.txt:1: expect-active takes true or false, not \"maybe\""},
        {"wait-scene Game -1", "s.txt:1: wait-scene takes a timeout in seconds, not \"-1\""},
        {"expect-text Label", "s.txt:1: usage: expect-text NAME TEXT"},
        {"expect-pref CLEAR sixteen", "s.txt:1: expect-pref takes an integer or none, not \"sixteen\""},
        {"expect-image Item1", "s.txt:1: usage: expect-image NAME PATH|none"},
        {"expect-sound", "s.txt:1: usage: expect-sound NAME"},
        {"expect-position Boss 540", "s.txt:1: expect-position takes a point X,Y, not \"540\""},
        {"expect-position Boss 5,5 -1", "s.txt:1: expect-position takes a tolerance of 0 or more, not \"-1\""},
        {"expect-visible", "s.txt:1: usage: expect-visible NAME"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PlayScript::Parse(c.text, "s.txt", &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(PlayScriptTest, AcceptsEveryCommand) {
    std::string error;
    // Varies the form as well as the commands: a comment behind a command, a carriage return
    // before the line feed, a negative fraction, and a text of two words. The script is parsed and
    // not stepped, so the names need not exist and no screenshot or dump is written.
    const char* text =
        "tap Door  # a comment\r\n"
        "tap -10.5,200\n"
        "drag Item 0,0\npress 1,1\nmove 2,2\nrelease 3,3\nwait 0.5\nframes 3\n"
        "wait-scene Game 5\nexpect-scene Game\nexpect-active Door true\n"
        "expect-text Label two words\nexpect-image Item1 cl,go/cl1\nexpect-pref CLEAR none\nexpect-pref PICTURE3 1\n"
        "screenshot a.png\ndump tree.json\n";
    EXPECT_TRUE(PlayScript::Parse(text, "s.txt", &error)) << error;
}

namespace {

class ClickCounter : public Component {
public:
    static constexpr std::string_view kTypeName = "ClickCounter";
    std::string_view TypeName() const override { return kTypeName; }
    // Declares clicks as the pointer event this component takes.
    unsigned PointerHandlers() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    int clicks = 0;
};

// A view scrolled one screen to the right holds the door; a cover sits over the lamp in the middle.
class ScreenReachTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = engine.CreateObject("View");
        // Shifts what the view holds: the door at 80 within it comes to 720 + 80 = 800, the
        // position that the error messages quote.
        view->transform.localPosition = {720, 0, 0};
        door = Clickable("Door", {80, -40}, view);
        lamp = Clickable("Lamp", {0, 300}, nullptr);
        // Same place and size as the lamp but created after it, which puts it in front, so a tap
        // there goes to the cover.
        cover = Clickable("Cover", {0, 300}, nullptr);
        Clickable("Desk", {-200, 0}, nullptr);
    }
    // Makes a 100 by 100 object with an image and a click counter, and returns the counter.
    // Without a parent it becomes a root.
    ClickCounter* Clickable(const char* name, Vec2 pos, GameObject* parent) {
        GameObject* o = engine.CreateObject(name, parent);
        o->transform.localPosition = {pos.x, pos.y, 0};
        o->transform.sizeDelta = {100, 100};
        o->AddComponent<ImageComponent>();
        return o->AddComponent<ClickCounter>();
    }
    // Returns the parse error, the run error, or an empty string when the script finished. The
    // engine is the fixture's, so clicks and positions carry over from one call to the next within
    // a test.
    std::string Run(const std::string& text) {
        std::string error;
        auto script = PlayScript::Parse(text, "t.play", &error);
        if (!script) return error;
        // Two seconds of frames at most, so a script that waits for something that does not come
        // ends with a message instead of hanging the test.
        for (int frame = 0; frame < 120; ++frame) {
            // Steps before the frame, so a script without waits can finish before any frame has
            // run.
            const PlayScript::Status status = script->Step(engine, {});
            if (status == PlayScript::Status::Failed) return script->error();
            if (status == PlayScript::Status::Finished) return "";
            engine.Frame(1 / 60.f);
        }
        return "script did not finish";
    }
    Engine engine;
    GameObject* view = nullptr;
    ClickCounter *door = nullptr, *lamp = nullptr, *cover = nullptr;
};

TEST_F(ScreenReachTest, NamedObjectOffTheScreenEndsTheRun) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap Door", "t.play:1: \"Door\" is at (800, -40), outside the screen"},
        {"frames 1\ndrag Desk View/Door", "t.play:2: \"View/Door\" is at (800, -40), outside the screen"},
        {"press Door", "t.play:1: \"Door\" is at (800, -40), outside the screen"},
        {"tap Nowhere", "t.play:1: no active object named \"Nowhere\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.text), c.error) << c.text;
    // Counted after all the failing scripts: a refused tap or press by name must not have reached
    // the door on its way to the error.
    EXPECT_EQ(door->clicks, 0);
    EXPECT_EQ(Run("tap 800,-40"), "") << "a point is tapped as written, on the screen or not";
    EXPECT_EQ(door->clicks, 1);
}

TEST_F(ScreenReachTest, ScrolledIntoViewItIsTappedThroughTheEngine) {
    // Scrolls the view back, which puts the door at (80, -40) on the screen.
    view->transform.localPosition = {0, 0, 0};
    EXPECT_EQ(Run("tap Door\ntap Lamp"), "");
    EXPECT_EQ(door->clicks, 1);
    EXPECT_EQ(lamp->clicks, 0) << "the cover in front takes the tap, as it would a player's";
    EXPECT_EQ(cover->clicks, 1);
}

// Expectations of what the player sees and hears say what they found instead.
TEST_F(ScreenReachTest, SeeingAndHearingExpectationsSayWhatDiffered) {
    view->transform.localPosition = {0, 0, 0};
    GameObject* ghost = engine.CreateObject("Ghost");
    // Active and in place but fully transparent, so it has to be reported as drawing nothing.
    ghost->AddComponent<ImageComponent>()->color.a = 0;
    ghost->transform.sizeDelta = {100, 100};
    GameObject* hidden = engine.CreateObject("Hidden", view);
    hidden->transform.sizeDelta = {100, 100};
    hidden->AddComponent<ImageComponent>();
    // Switched off for the whole table: the position rows still find the door, as a position can
    // be read on an inactive object, while the visibility row names the inactive parent.
    view->SetActive(false);
    struct Case {
        const char* text;
        const char* error;
    };
    // Without a stated tolerance, 0.4 off on each axis passes and 2 off fails; the same 2 off
    // passes once the script allows 2.
    const Case cases[] = {
        {"expect-position View/Door 80,-40", ""},
        {"expect-position View/Door 79.6,-40.4", ""},
        {"expect-position View/Door 78,-40", "t.play:1: expected View/Door at (78, -40), it is at (80, -40)"},
        {"expect-position View/Door 78,-40 2", ""},
        {"expect-visible Lamp", ""},
        {"expect-visible Cover", ""},
        {"expect-visible Ghost", "t.play:1: expected Ghost on the screen, but it draws nothing (no image or text, or fully transparent)"},
        {"expect-visible View/Hidden", "t.play:1: expected View/Hidden on the screen, but its parent View is inactive"},
        {"expect-visible Nowhere", "t.play:1: no object named \"Nowhere\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.text), c.error) << c.text;
    // The view must be active again here, or the inactive parent would be reported instead of the
    // position.
    view->SetActive(true);
    view->transform.localPosition = {720, 0, 0};
    EXPECT_EQ(Run("expect-visible View/Door"), "t.play:1: expected View/Door on the screen, but it is at (800, -40), outside the screen");
    view->transform.localPosition = {300, 0, 0};  // the door spans 330 … 430
    EXPECT_EQ(Run("expect-visible View/Door"), "") << "half on the screen is seen";
    // Comes last because the cover stays covered; it is still active and at its place, so the
    // window is the one reason left.
    cover->gameObject().SetCovered(true);
    EXPECT_EQ(Run("expect-visible Cover"), "t.play:1: expected Cover on the screen, but a window in front covers it");
}

// A sound check hears what started since the previous one, in order: each clip once.
TEST(PlayScriptSoundTest, EachCheckHearsWhatStartedSinceThePreviousOne) {
    Log::SetQuiet(true);
    // Declared before the engine, so it is still there while the engine ends.
    GameRunState run;
    Engine engine;
    Audio& audio = Audio::Get();
    audio.Open(true);
    audio.PlayEffect("Sound/set");  // before the script: not heard by it
    // Takes the first step before starting any sound, then starts three and runs the script to its
    // end. A leading "frames 1" holds the checks back until the sounds have started.
    auto play = [&](const std::string& text) {
        std::string error;
        auto script = PlayScript::Parse(text, "t.play", &error);
        EXPECT_TRUE(script) << error;
        // A script that fails on its first step returns here, before any of the sounds below are
        // played.
        if (script->Step(engine, {}) == PlayScript::Status::Failed) return script->error();
        audio.PlayMusic("Sound/BGM_normal");
        audio.PlayEffect("Sound/s_OK");
        audio.PlayEffect("Sound/set");
        while (script->Step(engine, {}) == PlayScript::Status::Running) engine.Frame(1 / 60.f);
        return script->error();
    };
    // The effect s_OK started between the two expected sounds; a check may pass over sounds that
    // it was not asked for.
    EXPECT_EQ(play("frames 1\nexpect-sound Sound/BGM_normal\nexpect-sound Sound/set\n"), "");
    // The first check uses up s_OK, so the second hears just what started after it, which is set.
    EXPECT_EQ(play("frames 1\nexpect-sound Sound/s_OK\nexpect-sound Sound/s_OK\n"),
              "t.play:3: expected sound Sound/s_OK since the previous sound check, it heard Sound/set");
    // Here s_OK started before set, so the first check has already passed it and nothing is left
    // for the second.
    EXPECT_EQ(play("frames 1\nexpect-sound Sound/set\nexpect-sound Sound/s_OK\n"),
              "t.play:3: expected sound Sound/s_OK since the previous sound check, none started")
        << "the music already plays, so it does not start again";
    // Without a leading "frames 1" the check runs in the first step, and the sounds of the earlier
    // scripts do not count for a new one.
    EXPECT_EQ(play("expect-sound Sound/set\n"), "t.play:1: expected sound Sound/set since the previous sound check, none started")
        << "nothing has started before the first frame";
    // Audio is one shared object, so it is closed here rather than left open for the next test.
    audio.Close();
    Log::SetQuiet(false);
}

}  // namespace
