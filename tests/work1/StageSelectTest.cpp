// The Work 1 stage select: which buttons open and carry the cleared mark for a stored "CLEAR", the page it
// opens on, and the fixed-step page turn with its blocker.
#include <gtest/gtest.h>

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
#include "publisher/AnalyticsJournal.hpp"
#include "shell/GameSetup.hpp"
#include "shell/TempDataFolder.hpp"
#include "work1/StageSelectManager.hpp"
#include "work1/Work1Setup.hpp"

namespace {

class StageSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        RegisterWork1Types();
        Log::SetQuiet(true);
        Device::SetLanguageOverride("en");
        AppOptions options;
        options.headless = true;
        MakeGameHooks().beforeFirstScene(engine, options);
    }
    void TearDown() override {
        AnalyticsJournal::Close();
        Log::SetQuiet(false);
    }
    void Open(int clear) {
        if (clear >= 0) SettingsStore::Current().SetInt("CLEAR", clear);
        std::string errors;
        ASSERT_TRUE(engine.LoadSceneNow("StageSelect", &errors)) << errors;
        select = engine.Find("StageSelectManager")->GetComponent<StageSelectManager>();
        ASSERT_NE(select, nullptr);
    }
    GameObject* Find(const std::string& path) { return engine.Find("Canvas/SafeArea/" + path); }
    // "o" open, "m" open and marked, "-" shut, stage by stage. Open cards lose the scene's grey; shut ones
    // keep it (and still take taps, to answer them with the "?").
    std::string Buttons() {
        std::string states;
        for (int i = 1; i <= 24; ++i) {
            GameObject* button = Find("StageBtnPanel/StageBtn" + std::to_string(i));
            const bool open = button->GetComponent<ImageComponent>()->color.r == 1.f;
            const bool marked = button->Find("ClearMark")->activeSelf();
            states += marked ? (open ? 'm' : '?') : (open ? 'o' : '-');
        }
        return states;
    }
    float StripX() { return Find("StageBtnPanel")->transform.localPosition.x; }
    std::string PageText() { return Find("PagePlate/PageNo")->GetComponent<TextComponent>()->text; }

    GameRunState run;
    TempDataFolder folder;
    Engine engine;
    StageSelectManager* select = nullptr;
};

TEST_F(StageSelectTest, OpensUpToOnePastTheStoredClearOnItsPage) {
    // `marked` stages marked, then the next one open (when there is one), the rest shut.
    const auto buttons = [](int marked) {
        std::string states(24, '-');
        // With 5 marked this gives five 'm', one 'o' and eighteen '-'; with 24 there is no index
        // left for the 'o'.
        for (int i = 0; i < 24; ++i) states[i] = i < marked ? 'm' : i == marked ? 'o' : '-';
        return states;
    };
    struct Case {
        int clear;  // -1: never stored
        int marked;
        int page;
        float x;
        bool left, right;
    };
    // The page is the one holding the next stage to play, six to a page: after 17 that is stage
    // 18, on page 3. After 24 there is no next stage and the last page is shown. The strip's x is
    // 1080 - 720 * (page - 1), so page 3 lies at -360.
    const Case cases[] = {
        {-1, 0, 1, 1080, false, true},
        {5, 5, 1, 1080, false, true},
        {6, 6, 2, 360, true, true},
        {17, 17, 3, -360, true, true},
        {24, 24, 4, -1080, true, false},
        {30, 24, 1, 1080, false, true},  // above 24: the strip stays where the scene has it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clear);
        Open(c.clear);
        EXPECT_EQ(Buttons(), buttons(c.marked));
        EXPECT_EQ(select->viewNo, c.page);
        EXPECT_FLOAT_EQ(StripX(), c.x);
        EXPECT_EQ(PageText(), std::to_string(c.page) + " / 4");
        EXPECT_EQ(Find("LeftBtn")->activeSelf(), c.left);
        EXPECT_EQ(Find("RightBtn")->activeSelf(), c.right);
        // Open buttons lose the scene's grey; shut ones keep it.
        EXPECT_EQ(Find("StageBtnPanel/StageBtn1")->GetComponent<ImageComponent>()->color.r, 1.f);
        // Stage 24 is shut, and therefore grey, until 23 stages are cleared.
        EXPECT_EQ(Find("StageBtnPanel/StageBtn24")->GetComponent<ImageComponent>()->color.r < 1.f, c.marked < 23);
    }
}

// Calls FixedUpdate directly to look at single steps. Ten of them move the strip by 720; the page
// number, page text and blocker wait for the eleventh, unlike the stage screen, whose blocker
// drops in the tenth.
TEST_F(StageSelectTest, PageTurnMovesTheStripInTenStepsAndFinishesInTheEleventh) {
    Open(-1);
    select->TapRightBtn();
    for (int step = 1; step <= 10; ++step) {
        select->FixedUpdate();
        EXPECT_FLOAT_EQ(StripX(), 1080 - 72.f * step);
        EXPECT_TRUE(Find("BlockPanel")->activeSelf());
        EXPECT_EQ(select->viewNo, 1);
    }
    // This step moves nothing: the strip is already at 1080 - 720 = 360.
    select->FixedUpdate();
    EXPECT_FLOAT_EQ(StripX(), 360);
    EXPECT_FALSE(Find("BlockPanel")->activeSelf());
    EXPECT_EQ(select->viewNo, 2);
    EXPECT_EQ(PageText(), "2 / 4");
    EXPECT_TRUE(Find("LeftBtn")->activeSelf());

    // Back again, by the engine's own fixed steps.
    select->TapLeftBtn();
    // Half a second of game time has to hold at least the eleven fixed steps a page turn takes.
    for (int frame = 0; frame < 30; ++frame) engine.Frame(1 / 60.f);
    EXPECT_FLOAT_EQ(StripX(), 1080);
    EXPECT_EQ(select->viewNo, 1);
    EXPECT_FALSE(Find("LeftBtn")->activeSelf());
}

TEST_F(StageSelectTest, ButtonsLoadTheirScenes) {
    // A stored 20 opens the stages up to 21, so stage 16 is among the open ones.
    Open(20);
    select->TapSelectNo(16);
    EXPECT_TRUE(Find("LoadPanel")->activeSelf());
    // The tap only asks for the scene. No frame has run since, so the load is still pending behind
    // the load panel.
    EXPECT_TRUE(engine.sceneLoadPending());
}

}  // namespace
