// The scenes around the Work 1 stages: the opening on a first and a later viewing, the ending's strips
// and its to-be-continued rules, the review panel, and the title backdrop after many frames.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameRunState.hpp"
#include "platform/App.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/RunState.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "publisher/DesignService.hpp"
#include "shell/GameSetup.hpp"
#include "shell/TempDataFolder.hpp"
#include "work1/AudioManager.hpp"
#include "work1/EndingManager.hpp"
#include "work1/OpeningManager.hpp"
#include "work1/RequestReview.hpp"
#include "shell/TitleAnimationManager.hpp"
#include "work1/Work1Setup.hpp"
#include "TraceLines.hpp"

namespace {

// Loads whole scenes into a headless engine, steps them by frames of 1/60 s and compares objects,
// stored settings and trace lines with what each case expects. SetUp registers the types, fixes
// the language, starts the trace and runs the game's hook before a scene is loaded; a test then
// calls Load, lets time pass with Seconds and taps buttons by calling the components directly.
// Settings, trace and device language are reached through static calls, so the tests and the
// scenes' code see the same values. One test builds its backdrop by hand instead, to know every
// speed and width.
class FramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        RegisterWork1Types();
        Log::SetQuiet(true);
        // English is fixed here so that compared texts, such as the boss's line, do not depend on
        // the machine. A test wanting another language overrides it again before its Load.
        Device::SetLanguageOverride("en");
        Trace::StartRecording();
        AppOptions options;
        options.headless = true;
        MakeGameHooks().beforeFirstScene(engine, options);
        DesignService::Initialize("test", "game key", "secret key");
    }
    // Recording, journal and quiet logging are switched through static calls and outlive the
    // fixture object, so they are undone here for the next test.
    void TearDown() override {
        Trace::StopRecording();
        AnalyticsJournal::Close();
        Log::SetQuiet(false);
    }
    // ASSERT_TRUE needs a function returning void, so the loader's errors are passed on through
    // the failure message. It ends only this helper, not the calling test.
    void Load(const std::string& scene) {
        std::string errors;
        ASSERT_TRUE(engine.LoadSceneNow(scene, &errors)) << errors;
    }
    // The frame count is cut to a whole number: 12.8 s gives 768 frames, 1.5 s gives 90.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Frame(1 / 60.f);
    }
    static SettingsStore& Store() { return SettingsStore::Current(); }

    // Members are built in this order and destroyed in reverse, so the engine comes after the run
    // state and the folder and goes before them.
    GameRunState run;
    TempDataFolder folder;
    Engine engine;
};

TEST_F(FramesTest, FirstOpeningShowsTheButtonOnlyAfterTheBossLeftAndLeadsToStageOne) {
    Load("Opening");
    GameObject* button = engine.Find("Canvas/ReturnBtn");
    auto* opening = engine.Find("OpeningManager")->GetComponent<OpeningManager>();
    // No frame has run since Load, so the flag and the start line must come from loading alone.
    EXPECT_EQ(Store().GetInt("FirstOpen", 0), 1);
    EXPECT_EQ(TraceCount("PreOpening_Start"), 1);
    // The walk (100 steps, 2 s), the two sequences (4.8 s and 5.5 s), then the boss's 50 steps (1 s).
    Seconds(12.8f);
    // The sequences end at 2 + 4.8 + 5.5 = 12.3 s and the boss needs until 13.3 s, so 12.8 s falls
    // in the middle of his walk. The next 1.5 s lead to 14.3 s, a second past its end.
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(opening->bossAway);
    Seconds(1.5f);
    EXPECT_FALSE(opening->bossAway);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(TraceCount("PreOpening_Anim1End"), 1);
    EXPECT_EQ(TraceCount("PreOpening_Anim2End"), 1);
    opening->TapReturnBtn();
    EXPECT_EQ(TraceCount("PreOpening_TapNext"), 1);
}

TEST_F(FramesTest, LaterOpeningShowsTheButtonAtOnceAndLeadsToTheStageSelect) {
    // Stored before the load, because the button is checked with no frame in between.
    Store().SetInt("FirstOpen", 1);
    Load("Opening");
    EXPECT_TRUE(engine.Find("Canvas/ReturnBtn")->activeSelf());
    // Longer than the 12.3 s of walk and sequences: a later viewing still plays them to the end,
    // although the button is there from the start.
    Seconds(15);
    EXPECT_EQ(TraceCount("PreOpening_Start"), 0);
    EXPECT_EQ(TraceCount("PreOpening_Anim2End"), 1);
    engine.Find("OpeningManager")->GetComponent<OpeningManager>()->TapReturnBtn();
    engine.Frame(1 / 60.f);
    EXPECT_EQ(engine.activeSceneName(), "StageSelect");
    EXPECT_EQ(TraceCount("PreOpening_TapNext"), 0);
}

TEST_F(FramesTest, EndingStripsStayOneWidthApartAndTheButtonComesAfterTheBossLine) {
    Load("End");
    auto* ending = engine.Find("EndingManager")->GetComponent<EndingManager>();
    engine.Frame(0);  // the scene starts: the fade begins
    for (int step = 0; step < 1300; ++step) {
        // Called directly, so the strips move one step at a time without an engine frame running.
        ending->FixedUpdate();
        const float gap = ending->back1->transform.localPosition.x - ending->back2->transform.localPosition.x;
        // The absolute value is taken because either strip may be the one in front.
        ASSERT_NEAR(std::fabs(gap), 1440, 0.01) << "step " << step;
        // The fade may last through step 200; from step 201 on the panel has to be fully
        // transparent.
        if (ending->fadePanel_image->color.a > 0 && step > 200) FAIL() << "still fading at step " << step;
    }
    EXPECT_GE(ending->refreshCount, 4);
    // 5 + 2 + 2 = 9 s, which leaves one second to spare.
    Seconds(10);  // the boss's line (5 s), his 100 steps, the button 2 s later
    EXPECT_TRUE(engine.Find("CanvasGame/ToBeBtn")->activeSelf());
    EXPECT_EQ(engine.Find("CanvasGame/BossSerif/SerifText")->GetComponent<TextComponent>()->text,
              "Get back here! There's still a mountain of work on your desk!");
}

TEST_F(FramesTest, ToBeContinuedCompletesWorkOneOnlyOnce) {
    struct Case {
        int clear;
        int clearAfter;
        int itemNew;  // -1: left unset
        int completes;
    };
    // From 23 the tap raises CLEAR to 24, marks the new item and reports completion once. At 24
    // nothing is raised, and ITEM_NEW stays unset, so reading it gives the default -1.
    const Case cases[] = {{23, 24, 1, 1}, {24, 24, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clear);
        // Without this, ITEM_NEW and ITEM26 from the first case would still be stored in the
        // second.
        Store().DeleteAll();
        Store().SetInt("CLEAR", c.clear);
        // The recording runs on across both cases, so only the difference from this count belongs
        // to the current one.
        const int before = TraceCount("pre_stage24");
        Load("End");
        engine.Find("EndingManager")->GetComponent<EndingManager>()->TapToBeBtn();
        EXPECT_EQ(Store().GetInt("CLEAR", 0), c.clearAfter);
        EXPECT_EQ(Store().GetInt("ITEM_NEW", -1), c.itemNew);
        EXPECT_EQ(Store().GetInt("ITEM26", 0), 1);
        engine.Frame(1 / 60.f);
        EXPECT_EQ(TraceCount("pre_stage24") - before, c.completes);
        EXPECT_EQ(engine.activeSceneName(), "StageSelect");
    }
}

TEST_F(FramesTest, ReviewPanelOpensUnderTheCanvasInTheDeviceLanguage) {
    // Replaces the English of SetUp, and has to come before the scene is loaded.
    Device::SetLanguageOverride("ko");
    Load("End");
    engine.Find("EndingManager")->GetComponent<EndingManager>()->CallReviewInstance();
    engine.Frame(1 / 60.f);
    GameObject* panel = engine.Find("CanvasGame/ReviewPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    auto* line = engine.Find("CanvasGame/ReviewPanel/Frame/ReviewSerif")->GetComponent<TextComponent>();
    EXPECT_EQ(line->text, "재미있으셨다면 평가를 남겨 주세요!");
    EXPECT_EQ(line->font, "ko");
    EXPECT_EQ(line->fontSize, 45);
    panel->GetComponent<RequestReview>()->TapNoBtn();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(FramesTest, TitleBackdropLeapfrogsWithoutDriftOrGap) {
    GameObject* root = engine.CreateObject("Backdrop");
    auto* title = root->AddComponent<TitleAnimationManager>();
    title->bgScrollSpeed = -2;
    title->tileScrollSpeed = -3.5f;
    title->bgWidth = 720;
    title->objectsWidth = 1000;
    title->bg_0 = engine.CreateObject("bg_0", root);
    title->bg_1 = engine.CreateObject("bg_1", root);
    title->tile_0 = engine.CreateObject("tile_0", root);
    title->tile_1 = engine.CreateObject("tile_1", root);
    title->objects = engine.CreateObject("objects", root);
    // The second of each pair starts one width to the right of the first, at 720 against 0.
    title->bg_1->transform.localPosition.x = 720;
    title->tile_1->transform.localPosition.x = 720;
    engine.Frame(1 / 60.f);
    // Taken after a first frame, so the expected position counts only the moves made in the loop.
    const float bgStart = title->bg_0->transform.localPosition.x;
    // 36000 frames of 2 units make 72000 units, exactly 50 wraps of 1440, so even a tiny error per
    // wrap would add up visibly.
    const int frames = 60 * 60 * 10;  // ten minutes
    for (int i = 0; i < frames; ++i) {
        engine.Frame(1 / 60.f);
        for (auto [a, b] : {std::pair{title->bg_0, title->bg_1}, std::pair{title->tile_0, title->tile_1}}) {
            const float xa = a->transform.localPosition.x, xb = b->transform.localPosition.x;
            // ASSERT stops at the first bad frame instead of reporting thousands.
            ASSERT_NEAR(std::fabs(xa - xb), 720, 0.05) << "frame " << i;  // never a gap between the pair
            ASSERT_LE(std::min(xa, xb), 0.f);                              // the screen's left edge is covered
        }
        // The objects may pass their width of 1000 by up to 2 units before they wrap.
        ASSERT_GE(title->objects->transform.localPosition.x, -1000.f - 2.f);
    }
    // 2 units a frame, wrapped by 1440: where it should be after all the frames.
    const float expected = std::fmod(bgStart - 2.f * frames, 1440.f);
    float x = title->bg_0->transform.localPosition.x;
    // Only the difference modulo 1440 counts, since the strip may be a whole wrap away: 1438
    // against an expected -2 differs by 1440, which leaves 0.
    EXPECT_NEAR(std::fmod(x - expected, 1440.f), 0, 0.05);
}

TEST_F(FramesTest, TitleCarriesTheScrollingBackdrop) {
    Load("Title");
    GameObject* backdrop = engine.Find("Canvas/TitleBackdrop");
    ASSERT_NE(backdrop, nullptr);
    auto* title = backdrop->GetComponent<TitleAnimationManager>();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->bg_0 && title->bg_1 && title->tile_0 && title->tile_1 && title->objects);
    const float x = title->tile_0->transform.localPosition.x;
    engine.Frame(1 / 60.f);
    // The speed is applied per frame, not per second: a frame of 1/60 s moves the tile by the full
    // value.
    EXPECT_FLOAT_EQ(title->tile_0->transform.localPosition.x, x + title->tileScrollSpeed);
}

}  // namespace
