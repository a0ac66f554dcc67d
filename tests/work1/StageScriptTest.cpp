// The stage-script kit: movers stepped in their order with the follow-up in the step that finds the limit,
// the caught sequence, the endings' "CLEAR" rule and progression events, and the Swipe table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRunState.hpp"
#include "platform/Engine.hpp"
#include "platform/RunState.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "publisher/DesignService.hpp"
#include "shell/GameSetup.hpp"
#include "work1/Work1Setup.hpp"
#include "shell/TempDataFolder.hpp"
#include "work1/AudioManager.hpp"
#include "work1/StageScript.hpp"
#include "TraceLines.hpp"

namespace {

// A stage with two pictures walking and a small drop table; the kit's blocks made reachable for the tests.
class KitStage : public StageScript {
public:
    static constexpr std::string_view kTypeName = "KitStage";
    std::string_view TypeName() const override { return kTypeName; }
    // The 5 is the stage number that Clear weighs against the stored "CLEAR". The order of the
    // Movers list is the order they step in, whatever order they are switched on. The mover fields
    // are built before this body runs, so their addresses can be handed over here.
    KitStage() : StageScript(5) {
        Movers({&first, &second, &hover, &drift});
        Drops({
            {.item = "Item/key", .tags = {"door"}, .action = [this](const std::string& tag) { log.push_back("door " + tag); }},
            {.item = "Item/scoop", .tags = {"hole", "sand"}, .keepItem = true,
             .action = [this](const std::string& tag) { log.push_back("dig " + tag); }},
            {.item = "Item/coin", .tags = {"store"}, .action = [this](const std::string&) { log.push_back("buy"); },
             .when = [this] { return storeOpen; }},
        });
    }
    using StageScript::Caught;
    using StageScript::Clear;
    using StageScript::Out;
    using StageScript::Set;
    using StageScript::Stop;

    // Each name must match an object that exists when the component is added, so SetUp creates all
    // three before the StageManager.
    Picture walker{this, "walker"};
    Picture runner{this, "runner"};
    Picture caught{this, "caught"};
    // The movers hold pointers to these counters, so a count outlives the run that made it.
    // `second` and `drift` share runnerSteps, and the tests therefore never run the two together.
    float walkerSteps = 0;
    float runnerSteps = 0;
    bool storeOpen = false;
    bool driftCut = false;
    std::vector<std::string> log;

    // The walker stops after two steps; its follow-up records where the runner is at that moment.
    Mover first{.object = &walker, .offset = {10, 0}, .steps = 2, .counter = &walkerSteps,
                .then = [this] { log.push_back("walker done, runner at " + std::to_string(int(runner->transform.localPosition.x))); }};
    // The limit of 100 lies far beyond the eight steps the test runs, so this mover stays on
    // throughout and has no follow-up.
    Mover second{.object = &runner, .offset = {0, -5}, .steps = 100, .counter = &runnerSteps, .showEachStep = true};
    // No counter: it hovers until turned off.
    Mover hover{.object = &caught, .offset = {0, 18}, .then = [this] { log.push_back("hover done"); }};
    // Cut short while `driftCut`.
    Mover drift{.object = &runner, .offset = {1, 0}, .steps = 5, .counter = &runnerSteps,
                .then = [this] { log.push_back("drift done"); }, .until = [this] { return driftCut; }};
};

class StageScriptTest : public ::testing::Test {
protected:
    // The order matters: types are registered before any component is added, and recording starts
    // before the stage exists, so its "Start" event is in the trace.
    void SetUp() override {
        RegisterGameTypes();
        RegisterWork1Types();
        Log::SetQuiet(true);
        DesignService::Initialize("test", "game key", "secret key");
        Trace::StartRecording();
        engine.CreateObject("AudioManager")->AddComponent<AudioManager>();
        engine.CreateObject("walker");
        engine.CreateObject("runner");
        engine.CreateObject("caught")->SetActive(false);
        stage = engine.CreateObject("StageManager")->AddComponent<KitStage>();  // finds its pictures
        // A frame of zero length lets the script start without advancing game time, so the tests
        // count their steps and seconds from zero.
        engine.Frame(0);  // starts the script
    }
    // Runs before the fixture's members are destroyed, so the journal is closed while the run, the
    // folder and the engine still exist.
    void TearDown() override {
        Trace::StopRecording();
        AnalyticsJournal::Close();
        Log::SetQuiet(false);
    }
    // Game time in frames of 1/60 s.
    void Advance(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
        // number doesn't lose one: 0.45 s gives 27 frames and 0.1 s gives 6.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Frame(1 / 60.f);
    }
    void FixedSteps(int n) {
        // Each frame lasts exactly one fixed step, so n frames give n mover steps and the tests
        // can count them one by one.
        for (int i = 0; i < n; ++i) engine.Frame(Time::fixedDeltaTime);
    }
    // Picks the progression statuses out of the recorded event lines, in the order they were
    // recorded. It sees only what was traced since the last StartRecording.
    std::vector<std::string> Progression() const {
        std::vector<std::string> events;
        for (const auto& line : TraceLines("event"))
            if (line["service"] == "progression") events.push_back(line["status"]);
        return events;
    }

    GameRunState run;  // a fresh run: clock, device, settings, every run-wide value
    // Members are destroyed in reverse order, so the engine and its objects go first, then this
    // folder, then the run they depend on.
    TempDataFolder folder;
    Engine engine;
    // Not owned: the component belongs to the engine's StageManager object.
    KitStage* stage = nullptr;
};

TEST_F(StageScriptTest, MoversStepInTheirOrderAndFollowUpInTheStepThatFindsTheLimit) {
    // Hidden first, so that finding it active later can only be the work of showEachStep.
    stage->runner->SetActive(false);
    stage->Set(stage->first);
    stage->Set(stage->second);
    FixedSteps(2);
    EXPECT_EQ(stage->walker->transform.localPosition.x, 20);
    EXPECT_TRUE(stage->first.on) << "the limit is only found in the next step";
    EXPECT_TRUE(stage->log.empty());
    EXPECT_TRUE(stage->runner->activeSelf()) << "a mover that shows its object each step";
    FixedSteps(1);
    EXPECT_EQ(stage->walker->transform.localPosition.x, 20) << "no move in the step that finds the limit";
    EXPECT_FALSE(stage->first.on);
    // The first mover's follow-up ran before the second mover's third step.
    EXPECT_EQ(stage->log, (std::vector<std::string>{"walker done, runner at 0"}));
    // Three steps of -5: the second mover also moved in the step where the first one found its
    // limit.
    EXPECT_EQ(stage->runner->transform.localPosition.y, -15);
    FixedSteps(5);
    EXPECT_EQ(stage->log.size(), 1u) << "the follow-up runs once";
    // The step that finds the limit doesn't count itself, so the counter rests at 2 and not 3.
    EXPECT_EQ(stage->walkerSteps, 2);
}

// With a null counter there is no limit to find, so the follow-up given to `hover` stays silent,
// both during the 300 steps and when Stop turns the mover off.
TEST_F(StageScriptTest, AMoverWithoutACounterMovesUntilTurnedOffAndHasNoFollowUp) {
    stage->Set(stage->hover);
    FixedSteps(300);
    EXPECT_EQ(stage->caught->transform.localPosition.y, 300 * 18);
    EXPECT_TRUE(stage->hover.on);
    stage->Stop(stage->hover);
    FixedSteps(3);
    EXPECT_EQ(stage->caught->transform.localPosition.y, 300 * 18);
    EXPECT_TRUE(stage->log.empty());
}

TEST_F(StageScriptTest, AMoverWhoseUntilHoldsEndsWithoutAStep) {
    struct Case {
        bool cut;
        int stepsBeforeTheFollowUp;
    };
    // Uncut, five steps move the runner and the sixth finds the limit, hence 6. When cut, the
    // condition is checked before the first move, hence 1 and a position of 0.
    for (const Case c : {Case{false, 6}, Case{true, 1}}) {
        SCOPED_TRACE(c.cut ? "cut short" : "to its limit");
        stage->log.clear();
        // Both cases use the same stage, so the count and position left by the first must be
        // cleared before the second.
        stage->runnerSteps = 0;
        stage->runner->transform.localPosition = {};
        stage->driftCut = c.cut;
        stage->Set(stage->drift);
        // Stops one step short of the expected end, which is five steps uncut and none when cut,
        // to show that the follow-up doesn't come early.
        FixedSteps(c.stepsBeforeTheFollowUp - 1);
        EXPECT_TRUE(stage->log.empty());
        FixedSteps(1);
        EXPECT_EQ(stage->log, (std::vector<std::string>{"drift done"}));
        EXPECT_FALSE(stage->drift.on);
        EXPECT_EQ(stage->runner->transform.localPosition.x, c.cut ? 0 : 5);
    }
}

TEST_F(StageScriptTest, CaughtSequenceSwapsThePicturesThenEndsInAnOut) {
    // 3 is below this stage's 5, so a clear would raise it; that makes the last check meaningful.
    folder.store().SetInt("CLEAR", 3);
    stage->StartSequence(stage->Caught(stage->walker, stage->caught, {"cl,go/go1", "GO_a", {"PICTURE9"}}));
    // The waits bracket each change: the pictures swap between 0.45 s and 0.55 s, and the out
    // comes between 1.45 s and 1.55 s.
    Advance(0.45f);
    EXPECT_TRUE(stage->walker->activeSelf());
    Advance(0.1f);
    EXPECT_FALSE(stage->walker->activeSelf());
    EXPECT_TRUE(stage->caught->activeSelf());
    EXPECT_TRUE(Traced(R"("clip":"Sound/question")"));
    EXPECT_FALSE(folder.store().HasKey("PICTURE9"));
    Advance(0.9f);
    EXPECT_FALSE(folder.store().HasKey("PICTURE9"));
    Advance(0.1f);
    EXPECT_EQ(folder.store().GetInt("PICTURE9"), 1);
    EXPECT_TRUE(Traced(R"("clip":"Sound/GO_a")"));
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start", "Fail"}));
    EXPECT_EQ(folder.store().GetInt("CLEAR"), 3) << "an out never touches CLEAR";
}

TEST_F(StageScriptTest, ClearRaisesTheStoredProgressOnlyWhenBelowThisStage) {
    struct Case {
        int stored;  // -1: none
        int clearAfter;
        bool completes;
    };
    // Covers both sides of the comparison with stage 5: nothing stored and 4 are raised to 5,
    // while an equal 5 and a higher 20 stay as they are and send no "Complete".
    for (const Case c : {Case{-1, 5, true}, Case{4, 5, true}, Case{5, 5, false}, Case{20, 20, false}}) {
        SCOPED_TRACE("stored CLEAR " + std::to_string(c.stored));
        // Removes the picture and first-clear keys of the previous case, which would otherwise
        // satisfy the checks below.
        folder.store().DeleteAll();
        if (c.stored >= 0) folder.store().SetInt("CLEAR", c.stored);
        // Starts a new recording, so Progression holds neither the stage's "Start" nor an earlier
        // case's "Complete".
        Trace::StartRecording();
        stage->Clear({"cl,go/cl2", "CL_a", {"PICTURE5", "PICTURE6"}, {"PIC_NEW"}});
        engine.Frame(0);
        EXPECT_EQ(folder.store().GetInt("CLEAR"), c.clearAfter);
        EXPECT_EQ(folder.store().GetInt("PICTURE5"), 1) << "pictures are stored on every clear";
        EXPECT_EQ(folder.store().GetInt("PICTURE6"), 1);
        EXPECT_EQ(folder.store().HasKey("PIC_NEW"), c.completes) << "first-clear keys";
        EXPECT_EQ(Progression(), c.completes ? std::vector<std::string>{"Complete"} : std::vector<std::string>{});
    }
}

// False has two meanings for the caller: nothing ran, or the action ran and keepItem left the tool
// in the bar. The log tells them apart, so each case checks both.
TEST_F(StageScriptTest, SwipeRunsTheListedActionAndSaysWhetherTheItemIsUsedUp) {
    struct Case {
        const char* item;
        const char* tag;
        bool used;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"Item/key", "door", true, {"door door"}},
        {"Item/scoop", "sand", false, {"dig sand"}},  // acts, yet the tool stays in the bar
        {"Item/scoop", "hole", false, {"dig hole"}},
        {"Item/key", "hole", false, {}},              // an unlisted pair changes nothing
        {"Item/rope", "door", false, {}},
        {"Item/coin", "store", false, {}},            // refused while its gate is closed
        {"Item/key", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " on \"" + c.tag + "\"");
        stage->log.clear();
        EXPECT_EQ(stage->Swipe(c.item, c.tag), c.used);
        EXPECT_EQ(stage->log, c.log);
    }
    // The gate is asked at each swipe, not when the table is built, so opening the store now lets
    // the same coin through, and it is used up.
    stage->storeOpen = true;
    EXPECT_TRUE(stage->Swipe("Item/coin", "store"));
}

}  // namespace
