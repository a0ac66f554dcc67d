// Tests of the level screen's interface: the window queue and its pictures, the stage scroll, fades,
// the scroll-button lock, localisation and the last level's next button.
#include "level/UIHandler.hpp"

#include <gtest/gtest.h>

#include "level/LevelData.hpp"
#include "level/LevelManager.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameSetup.hpp"
#include "widgets/SoundButton.hpp"
#include "shell/TempDataFolder.hpp"
#include "FrameStep.hpp"
#include "TraceLines.hpp"

namespace MirvoEditor {
namespace {

// A level screen built in code: the windows with their picture children, the scroll buttons, the stage
// and the fade overlay.
class UIHandlerTest : public ::testing::Test {
protected:
    // Recording starts before any object is created, so messages the handler traces at any point
    // of a test can be found by Traced.
    void SetUp() override {
        RegisterGameTypes();
        Time::Reset();
        Log::SetQuiet(true);
        Trace::StartRecording();
        GameObject* controller = engine.CreateObject("Controller");
        ui = controller->AddComponent<UIHandler>();
        // Each picture child carries the name that Shown later looks up. Both clear windows use
        // the same child name, which works because the lookup starts from the window and not from
        // the whole scene.
        ui->_GameClearWindow = Window("ClearWindow", "Image_GameClear");
        ui->_GameClearLastWindow = Window("ClearLastWindow", "Image_GameClear");
        ui->_GameOverWindow = Window("OverWindow", "Image_GameOver");
        ui->_GetItemWindow = Window("ItemWindow", "Image_Item");
        ui->_GetCombineItemWindow = Window("CombineWindow", "Image_Item");
        ui->_RMoveButton = engine.CreateObject("Button_R");
        ui->_LMoveButton = engine.CreateObject("Button_L");
        // Right shown and left hidden matches the stage at x = 360, the view that scrolling "L"
        // ends on. The scroll test therefore starts from a consistent screen.
        ui->_LMoveButton->SetActive(false);
        stage = engine.CreateObject("Stage");
        // The y of 90 is deliberately not zero: it lets the scroll test tell an untouched y from
        // one that was reset.
        stage->transform.localPosition = {360, 90, 0};
        ui->_fadePanel = engine.CreateObject("Fade")->AddComponent<ImageComponent>();
        // Three different colour channels with alpha 0 make it visible if a fade writes more than
        // the alpha.
        ui->_fadePanel->color = {0.1f, 0.2f, 0.3f, 0};
        ui->_reviewPanel = engine.CreateObject("Review");
        ui->_reviewPanel->SetActive(false);
    }
    void TearDown() override {
        Trace::StopRecording();
        Log::SetQuiet(false);
    }
    // Builds a closed window whose picture has no sprite yet. Starting inactive means a later
    // activeSelf() can only come from the handler opening it.
    GameObject* Window(const char* name, const char* picture) {
        GameObject* window = engine.CreateObject(name);
        engine.CreateObject(picture, window)->AddComponent<ImageComponent>();
        window->SetActive(false);
        return window;
    }
    // `picture` has to be the child name that was given to Window, since neither the child nor its
    // component is checked before use.
    static const Image* Shown(GameObject* window, const char* picture) {
        return window->Find(picture)->GetComponent<ImageComponent>()->sprite;
    }
    // Steps whole frames, so a time that is not a multiple of kFrame is rounded up. The 1e-4 slack
    // keeps rounding in the float sum from adding one frame too many.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Frame(kFrame);
    }
    // Loaded while the fixture is constructed, before SetUp. The tests compare these pointers by
    // identity, not by picture content.
    const Image* A = Resources::Get().LoadImage("Work2/Item/coffee");
    const Image* B = Resources::Get().LoadImage("Work2/Item/coat");
    const Image* C = Resources::Get().LoadImage("Work2/Result/clear_coffee");

    Engine engine;
    UIHandler* ui = nullptr;
    GameObject* stage = nullptr;
};

TEST_F(UIHandlerTest, ItemWindowGrowsIntoPlace) {
    ui->GetItem(A);
    GameObject* window = ui->_GetItemWindow;
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(ui->activeWindow, window);
    EXPECT_FLOAT_EQ(window->transform.localScale.x, 0.8f);
    EXPECT_EQ(Shown(window, "Image_Item"), A);
    Run(0.25f);
    // The window grows from 0.8 to 1, so 0.95 means three quarters of the way. Linear growth
    // ending at 0.5 s would only be at 0.9 here.
    EXPECT_GT(window->transform.localScale.x, 0.95f) << "out-exponential: most of the growth comes early";
    EXPECT_LT(window->transform.localScale.x, 1.0f);
    // 0.55 s in total is past the end of the growth, so the scale must have landed exactly on 1.
    Run(0.3f);
    EXPECT_FLOAT_EQ(window->transform.localScale.x, 1.0f);
}

TEST_F(UIHandlerTest, ClearWhileTheItemWindowIsOpenWaitsAndOpensWithoutAnimation) {
    ui->GetItem(A);
    ui->GameClear(C);
    EXPECT_FALSE(ui->_GameClearWindow->activeSelf()) << "one window at a time";
    EXPECT_EQ(Shown(ui->_GameClearWindow, "Image_GameClear"), C) << "the picture is written at once";
    ASSERT_EQ(ui->nextActiveWindows.size(), 1u);

    // No frame has run since GetItem, so the item window is still at its starting scale of 0.8
    // when it closes. The clear window is at full scale in the same call, which shows that a
    // queued window skips the growth.
    ui->CloseWindow();
    EXPECT_FALSE(ui->_GetItemWindow->activeSelf());
    EXPECT_TRUE(ui->_GameClearWindow->activeSelf());
    EXPECT_EQ(ui->activeWindow, ui->_GameClearWindow);
    EXPECT_FLOAT_EQ(ui->_GameClearWindow->transform.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(ui->_GetItemWindow->transform.localScale.x, 1.0f) << "closed mid-growth, back to full size";

    ui->CloseWindow();
    EXPECT_EQ(ui->activeWindow, nullptr);
    ui->CloseWindow();  // nothing open: nothing happens
    EXPECT_EQ(ui->activeWindow, nullptr);
}

TEST_F(UIHandlerTest, QueuedWindowsOpenInArrivalOrder) {
    // With nothing open, this window opens at once and takes the active place; the two requests
    // after it have to queue.
    ui->GameOver(C);
    ui->GetItem(A);
    ui->GameClearLastStage(C);
    ui->CloseWindow();
    EXPECT_EQ(ui->activeWindow, ui->_GetItemWindow);
    ui->CloseWindow();
    EXPECT_EQ(ui->activeWindow, ui->_GameClearLastWindow);
    EXPECT_TRUE(ui->nextActiveWindows.empty());
}

TEST_F(UIHandlerTest, CombinedWindowShowsEachResultWhenItOpens) {
    // Occupies the active place, so both combine requests below wait in the queue. They share one
    // window, so each picture has to be kept with its request; writing it on arrival would leave
    // only B to be seen.
    ui->GameOver(C);
    ui->GetCombineItem(A);
    ui->GetCombineItem(B);
    EXPECT_EQ(Shown(ui->_GetCombineItemWindow, "Image_Item"), nullptr) << "written only when it opens";
    ui->CloseWindow();
    EXPECT_EQ(Shown(ui->_GetCombineItemWindow, "Image_Item"), A);
    // The same window is closed and opened again within this one call, now with the picture of the
    // second request.
    ui->CloseWindow();
    EXPECT_TRUE(ui->_GetCombineItemWindow->activeSelf());
    EXPECT_EQ(Shown(ui->_GetCombineItemWindow, "Image_Item"), B);
}

TEST_F(UIHandlerTest, SecondItemOverwritesTheItemWindowPicture) {
    ui->GetItem(A);
    // Unlike the combine window, the picture is written on arrival, so B replaces A while the
    // first opening is still on screen. The second request is still queued and not merged, so
    // closing once brings the window back, again with B.
    ui->GetItem(B);
    EXPECT_EQ(Shown(ui->_GetItemWindow, "Image_Item"), B);
    ui->CloseWindow();
    EXPECT_TRUE(ui->_GetItemWindow->activeSelf());
    EXPECT_EQ(Shown(ui->_GetItemWindow, "Image_Item"), B);
}

TEST_F(UIHandlerTest, StageScrollsToTheViewOfItsDirection) {
    struct Case {
        std::string direction;
        float x;
        bool left, right;
        bool message;
    };
    // The rows run in order on the same stage and buttons, each starting where the one before
    // ended: 360 to -360, back to 360, then to -360 again. The third row leaves the left button
    // shown, so the unknown direction "Up" can be seen to hide it while the stage ends at -360 as
    // before.
    const Case cases[] = {
        {"R", -360, true, false, false}, {"L", 360, false, true, false}, {"R", -360, true, false, false},
        {"Up", -360, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        int ended = 0;
        // The callback holds a reference to `ended`, which lives for one pass of the loop. The
        // scroll must finish within the pass, and the 0.35 s run below covers its 0.3 s.
        ui->MoveStage([&] { ++ended; }, stage, 0.3f, c.direction);
        // Checked before any frame runs: the buttons switch when the scroll starts, not when it
        // ends.
        EXPECT_EQ(ui->_LMoveButton->activeSelf(), c.left);
        EXPECT_EQ(ui->_RMoveButton->activeSelf(), c.right);
        Run(0.15f);
        EXPECT_EQ(ended, 0);
        Run(0.2f);
        EXPECT_EQ(ended, 1);
        EXPECT_FLOAT_EQ(stage->transform.localPosition.x, c.x);
        EXPECT_FLOAT_EQ(stage->transform.localPosition.y, 90) << "only x moves";
        EXPECT_EQ(Traced("意図しない文字列" + c.direction + "が画面移動ボタンに登録されています"), c.message);
    }
}

TEST_F(UIHandlerTest, FadesChangeOnlyTheOverlaysAlpha) {
    ui->FadeOut(1);
    // Halfway through a one-second fade the alpha should be near 0.5, with a tolerance for frame
    // steps. The next run brings the total to 1.1 s, past the end, so the final value can be
    // compared exactly.
    Run(0.5f);
    EXPECT_NEAR(ui->_fadePanel->color.a, 0.5f, 0.05f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(ui->_fadePanel->color.a, 1);
    EXPECT_EQ(ui->_fadePanel->color.r, 0.1f);
    // The overlay object stays active once opaque, so it keeps covering the screen.
    EXPECT_TRUE(ui->_fadePanel->gameObject().activeSelf());

    ui->FadeIn(1);
    EXPECT_GT(ui->_fadePanel->color.a, 0.95f) << "starts just under opaque";
    // A quarter of the second has passed, so about 0.75 of the opacity is left.
    Run(0.25f);
    EXPECT_NEAR(ui->_fadePanel->color.a, 0.75f, 0.05f);
    Run(0.85f);
    EXPECT_FLOAT_EQ(ui->_fadePanel->color.a, 0);

    ui->FadeOut(0);
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(ui->_fadePanel->color.a, 1) << "a zero duration lands at once";
}

TEST_F(UIHandlerTest, ButtonsAndPanelsShowAndHide) {
    // The left button is already hidden by SetUp, so the right one is what changes here.
    ui->AncharStage();
    EXPECT_FALSE(ui->_RMoveButton->activeSelf());
    EXPECT_FALSE(ui->_LMoveButton->activeSelf());
    ui->ActiveChangeObject(ui->_LMoveButton);
    EXPECT_TRUE(ui->_LMoveButton->activeSelf());
    ui->ActiveChangeObject(ui->_LMoveButton);
    EXPECT_FALSE(ui->_LMoveButton->activeSelf());

    ui->OpenReviewPanel();
    EXPECT_TRUE(ui->_reviewPanel->activeSelf());
    ui->TapOneCloseReview();
    EXPECT_FALSE(ui->_reviewPanel->activeSelf());
    // Opened again because the first closing call has hidden the panel; otherwise the second one
    // would have nothing to prove.
    ui->OpenReviewPanel();
    ui->TapOneFunReview();
    EXPECT_FALSE(ui->_reviewPanel->activeSelf());
}

// Localisation needs the game manager with the authored game data (two levels) and a level manager.
class UIHandlerLocalizeTest : public UIHandlerTest {
protected:
    void SetUp() override {
        UIHandlerTest::SetUp();
        // Set before the manager is created, so anything that reads the device language from here
        // on sees English.
        Device::SetLanguageOverride("en");
        // This is static state, so it has to be in place before the component is added and its
        // first frame runs.
        LevelManager::LevelNumber() = -1;  // the level manager builds nothing
        GameManager::Create(engine);
        levelManager = engine.CreateObject("LevelManager")->AddComponent<LevelManager>();
        engine.Frame(kFrame);
        next = engine.CreateObject("Button_Next");
        ui->_nextImage1 = next->AddComponent<ImageComponent>();
        button = next->AddComponent<SoundButton>();
        BoundCall stageCall;
        // The button starts out bound to the next-stage call. That gives the last-level test
        // something to see replaced, and the ordinary level something to see kept.
        stageCall.name = "LevelManager.NextStage";
        stageCall.operation = ComponentTypes::FindOperation(stageCall.name);
        stageCall.target = levelManager;
        button->onClick = {stageCall};
        ui->_levelText = engine.CreateObject("Level")->AddComponent<TextComponent>();
        ui->_hintText = engine.CreateObject("Hint")->AddComponent<TextComponent>();
        ui->_hintButtonImage = engine.CreateObject("HintButton")->AddComponent<ImageComponent>();
    }
    void TearDown() override {
        // The language override is process-wide and would otherwise carry over into later tests.
        Device::ResetForTests();
        UIHandlerTest::TearDown();
    }
    // Constructed with the fixture, so the folder is in place before SetUp creates the game
    // manager.
    TempDataFolder folder;
    LevelManager* levelManager = nullptr;
    GameObject* next = nullptr;
    SoundButton* button = nullptr;
};

TEST_F(UIHandlerLocalizeTest, FillsTextsAndPicturesFromTheBundle) {
    LevelData level;
    level._stageNumber = 1;
    // The languages are told apart by position: English is the second entry, index 1.
    level._hintTexts = {"ja hint", "en hint", "cn hint", "tw hint", "ko hint"};
    ui->Localize(level);
    EXPECT_EQ(ui->_levelText->text, "Stage 1");
    EXPECT_EQ(ui->_hintText->text, "en hint");
    EXPECT_EQ(ui->_hintText->font, GameManager::Instance()->GetLocalizeResource()->font);
    EXPECT_EQ(ui->_nextImage1->sprite, Resources::Get().LoadImage("Localize/nextStageBtn_en"));
    // The image is resized to the picture chosen for the language, so the button is not stretched
    // to an earlier size.
    EXPECT_EQ(ui->_hintButtonImage->gameObject().transform.Size(), ui->_hintButtonImage->sprite->nativeSize());
    ASSERT_EQ(button->onClick.size(), 1u);
    EXPECT_EQ(button->onClick[0].name, "LevelManager.NextStage") << "not the last level";
}

TEST_F(UIHandlerLocalizeTest, LastLevelsNextButtonLeadsBackToTheLevelList) {
    LevelData level;
    // Taken from the game data, so the test still means the last level if levels are added.
    level._stageNumber = GameManager::Instance()->GetGameData().levelCount();
    ui->Localize(level);
    EXPECT_EQ(ui->_nextImage1->sprite, Resources::Get().LoadImage("Localize/otherStageBtn_en"));
    // Still one call: the exit call replaces the next-stage call. If it were appended, one tap
    // would run both.
    ASSERT_EQ(button->onClick.size(), 1u);
    EXPECT_EQ(button->onClick[0].name, "LevelManager.GameExit");
    EXPECT_EQ(button->onClick[0].target, levelManager);
    EXPECT_NE(button->onClick[0].operation, nullptr);
}

}  // namespace
}  // namespace MirvoEditor
