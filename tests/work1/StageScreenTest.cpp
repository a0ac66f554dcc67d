// The Work 1 stage screen on the stage 16 scene: the fixed-step scroll and its blocker, the got-an-item
// dialog before the bar, the lowest free slot without compaction, the next-stage rule and skipping.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameRunState.hpp"
#include "platform/App.hpp"
#include "platform/Audio.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/RunState.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameSetup.hpp"
#include "work1/Work1Setup.hpp"
#include "shell/TempDataFolder.hpp"
#include "work1/AudioManager.hpp"
#include "work1/DragItemCont.hpp"
#include "work1/ItemlistManager.hpp"
#include "work1/UIManager.hpp"
#include "TraceLines.hpp"

namespace {

// Loads a real stage scene headless and drives its screen through the UI manager's tap methods,
// checking objects, stored progress and trace lines. Start prepares types, language and trace,
// loads the scene and runs one frame before ui is looked up. Slot and Held read the item bar by
// slot number, and PickUp goes through the dialog as a player would. The ui pointer belongs to the
// loaded scene, so a test that loads another one must look it up again.
class StageScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Start("Stage16"); }
    void Start(const std::string& scene) {
        RegisterGameTypes();
        RegisterWork1Types();
        Log::SetQuiet(true);
        Device::SetLanguageOverride("en");
        Trace::StartRecording();
        AppOptions options;
        options.headless = true;
        options.scene = "Stage16";  // a run that starts at the stage, past the title
        MakeGameHooks().beforeFirstScene(engine, options);
        std::string errors;
        ASSERT_TRUE(engine.LoadSceneNow(scene, &errors)) << errors;
        engine.Frame(1 / 60.f);
        ui = engine.Find("Canvas/SafeArea/UIManager")->GetComponent<UIManager>();
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        Trace::StopRecording();
        AnalyticsJournal::Close();
        Log::SetQuiet(false);
    }
    GameObject* Slot(int i) { return engine.Find("Canvas/SafeArea/Itemlist/Item" + std::to_string(i)); }
    // An inactive slot counts as empty and gives "-", whatever name its component still holds.
    std::string Held(int i) {
        GameObject* slot = Slot(i);
        return slot->activeSelf() ? slot->GetComponent<DragItemCont>()->myName : "-";
    }
    // Both steps are needed, because opening the dialog alone puts nothing in the bar.
    void PickUp(const std::string& item) {
        ui->OpenDialog(item);
        ui->TapOKbtn();
    }

    GameRunState run;  // a fresh run: clock, device, settings, every run-wide value
    TempDataFolder folder;
    Engine engine;
    UIManager* ui = nullptr;
};

TEST_F(StageScreenTest, ButtonsSpeakTheDeviceLanguageAndTraditionalChineseSharesTheHintButtons) {
    struct Case {
        int languageNo;
        const char* menu;
        const char* hint;
        const char* hintInResult;
        const char* retry;
    };
    // Case 3 is the mixed one: menu and retry have their own tw pictures, while both hint buttons
    // use the cn ones.
    for (const Case c : {Case{0, "menuBtn_jp", "hintBtn_jp", "hintBtn_inResult_jp", "retryBtn_jp"},
                         Case{2, "menuBtn_cn", "hintBtn_cn", "hintBtn_inResult_cn", "retryBtn_cn"},
                         Case{3, "menuBtn_tw", "hintBtn_cn", "hintBtn_inResult_cn", "retryBtn_tw"},
                         Case{4, "menuBtn_ko", "hintBtn_ko", "hintBtn_inResult_ko", "retryBtn_ko"}}) {
        SCOPED_TRACE(c.menu);
        ui->languageNo = c.languageNo;
        // The scene has already started in English, so the pictures are set again by hand after
        // the number changes.
        ui->inStageLocalize();
        EXPECT_EQ(ui->menuBtn_Img->sprite->path(), std::string("Localize/") + c.menu);
        EXPECT_EQ(ui->hintBtn_Img->sprite->path(), std::string("Localize/") + c.hint);
        EXPECT_EQ(ui->hintBtnResultSprite, c.hintInResult);
        // The retry button belongs to the menu, so its picture is checked only after the menu has
        // been tapped.
        ui->TapMenuBtn();
        EXPECT_EQ(ui->retryBtn1_Img->sprite->path(), std::string("Localize/") + c.retry);
    }
}

TEST_F(StageScreenTest, ScrollTakesTenFixedStepsOf72WithTheBlockerUpUntilTheTenth) {
    GameObject* background = engine.Find("Canvas/Background");
    GameObject* blocker = ui->blockPanel;
    const float start = background->transform.localPosition.x;
    ui->TapRightBtn();
    for (int step = 1; step <= 10; ++step) {
        // A frame exactly one fixed step long, so each pass of the loop moves the scroll once: 10
        // steps of 72 make 720.
        engine.Frame(Time::fixedDeltaTime);
        EXPECT_FLOAT_EQ(background->transform.localPosition.x, start - 72.0f * step) << "step " << step;
        // The blocker is up after steps 1 to 9 and already down after the tenth, in the same step
        // that ends the scroll.
        EXPECT_EQ(blocker->activeSelf(), step < 10) << "step " << step;
        if (step == 4) ui->TapRightBtn();  // a second tap during the scroll does not lengthen it
    }
    EXPECT_FLOAT_EQ(background->transform.localPosition.x, start - 720);
    // At the right end only the way back is offered; the scroll to the left below reverses both
    // buttons.
    EXPECT_FALSE(ui->rightBtn->activeSelf());
    EXPECT_TRUE(ui->leftBtn->activeSelf());
    // An eleventh step must not move anything. It would also show a scroll lengthened by the
    // second tap at step 4.
    engine.Frame(Time::fixedDeltaTime);
    EXPECT_FLOAT_EQ(background->transform.localPosition.x, start - 720);

    ui->TapLeftBtn();
    for (int step = 0; step < 10; ++step) engine.Frame(Time::fixedDeltaTime);
    EXPECT_FLOAT_EQ(background->transform.localPosition.x, start);
    EXPECT_TRUE(ui->rightBtn->activeSelf());
    EXPECT_FALSE(ui->leftBtn->activeSelf());
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(StageScreenTest, AnItemReachesTheBarOnlyWhenTheDialogIsConfirmed) {
    ui->OpenDialog("Item/m72_shaver_pop");
    EXPECT_TRUE(ui->dialogPanel->activeSelf());
    EXPECT_EQ(ui->dialogText->text, "Got an item!");
    EXPECT_EQ(ui->itemImage->sprite, Resources::Get().LoadImage("Item/m72_shaver_pop"));
    // The dialog is open, but the slot has to stay empty until OK is tapped.
    EXPECT_EQ(Held(1), "-");
    ui->TapOKbtn();
    EXPECT_FALSE(ui->dialogPanel->activeSelf());
    EXPECT_EQ(Held(1), "Item/m72_shaver_pop");
    EXPECT_EQ(Slot(1)->GetComponent<ImageComponent>()->sprite, Resources::Get().LoadImage("Item/m72_shaver_pop"));
    EXPECT_TRUE(Traced(R"("clip":"Sound/s_get")"));
    EXPECT_TRUE(Traced(R"("clip":"Sound/s_OK")"));
}

TEST_F(StageScreenTest, ItemsTakeTheLowestFreeSlotAndTheBarIsNeverCompacted) {
    PickUp("Item/a");
    PickUp("Item/b");
    PickUp("Item/c");
    // Switching the slot off is enough to free it, since a slot counts as held only while active.
    Slot(2)->SetActive(false);  // b used up
    // The three results are joined: "Item/a", "-" for the empty second slot, "Item/c".
    EXPECT_EQ(Held(1) + Held(2) + Held(3), "Item/a-Item/c") << "the gap stays";
    PickUp("Item/d");
    // The new item fills the gap at slot 2 and does not go behind c into slot 4.
    EXPECT_EQ(Held(2), "Item/d");
    PickUp("Item/e");
    PickUp("Item/f");
    EXPECT_EQ(Held(4) + " " + Held(5), "Item/e Item/f");
    PickUp("Item/g");  // a sixth item while five are held is not added
    for (int i = 1; i <= 5; ++i) EXPECT_NE(Held(i), "Item/g");
}

TEST_F(StageScreenTest, BarPositionsAreTakenInOrderAndFreedByTheirTags) {
    auto* bar = engine.Find("Canvas/SafeArea/Itemlist")->GetComponent<ItemlistManager>();
    ASSERT_NE(bar, nullptr);
    // Gives the slot's x as a whole number and its tag, for instance "-272 space1".
    auto place = [&](int i) { return std::to_string(int(Slot(i)->transform.localPosition.x)) + " " + Slot(i)->tag(); };
    // Positions go by order of display, not by slot number: slot 3 comes first and gets the
    // leftmost place, slot 1 the next, 136 further right.
    bar->DisplayItem(3);
    bar->DisplayItem(1);
    EXPECT_EQ(place(3), "-272 space1");
    EXPECT_EQ(place(1), "-136 space2");
    EXPECT_TRUE(Slot(3)->activeSelf());
    // Frees the first position by its tag alone; slot 3 is not moved, yet slot 5 gets that place
    // next.
    bar->SpaceUpdate("space1");
    bar->SpaceUpdate("shelf");  // not a bar position
    bar->DisplayItem(5);
    EXPECT_EQ(place(5), "-272 space1");
    // Slots run from 1 to 5, so 0 and 6 must use up no position: slot 2 then takes space3 and slot
    // 4 space4, at 136.
    bar->DisplayItem(0);
    bar->DisplayItem(6);
    for (int i : {2, 4}) bar->DisplayItem(i);
    EXPECT_EQ(place(4), "136 space4");
    // Slot 3 lost its claim when space1 was freed, so it is placed again, in the last free
    // position.
    bar->DisplayItem(3);
    EXPECT_EQ(place(3), "272 space5");
    // A value that no bar position has, so any move by the next call would show.
    Slot(2)->transform.localPosition.x = 999;
    bar->DisplayItem(2);  // all five positions taken: shown where it is, untagged anew
    EXPECT_EQ(place(2), "999 space3");
}

TEST_F(StageScreenTest, NextStageLeadsOnAndSkippingStoresOnlyAboveTheProgress) {
    struct Case {
        const char* scene;
        int stored;
        const char* next;
        int clearAfter;
    };
    // Progress 3 is raised to 16 by skipping stage 16, while 16 stays as it is and reports no
    // completion. Stage 23 is followed by Stage0, not by a Stage24.
    for (const Case c : {Case{"Stage16", 3, "Stage17", 16}, Case{"Stage16", 16, "Stage17", 16},
                         Case{"Stage23", 22, "Stage0", 23}}) {
        SCOPED_TRACE(c.scene);
        folder.store().SetInt("CLEAR", c.stored);
        // Set to something other than 0, so that the reset by skipping can be seen.
        MirvoEditor::GameManager::Instance()->tipNum = 1;
        // Only the name is changed; the loaded scene remains stage 16, and skipping works from the
        // name.
        ui->stageName = c.scene;
        // Starts the trace afresh, so a completion reported in an earlier case is not found in
        // this one.
        Trace::StartRecording();
        ui->SkipStage();
        EXPECT_EQ(folder.store().GetInt("CLEAR"), c.clearAfter);
        EXPECT_EQ(Traced(R"("status":"Complete")"), c.stored < c.clearAfter) << "completion only when raised";
        EXPECT_EQ(MirvoEditor::GameManager::Instance()->tipNum, 0);
        // The next scene is asked for by name; scenes not built yet are logged and nothing changes.
        EXPECT_TRUE(engine.sceneLoadPending() || Traced("no scene named \\\"" + std::string(c.next) + "\\\""));
    }
}

TEST_F(StageScreenTest, TheScreenFitsTheSafeAreaAndDocksTheItemBarAboveItsBottom) {
    Device::SetSafeArea({60, 40});
    GameObject* safeArea = engine.Find("Canvas/SafeArea");
    ui->ResizeUI();
    // The insets of 60 and 40 take 100 off the height, which leaves 1180.
    EXPECT_FLOAT_EQ(safeArea->transform.Size().y, 1180);
    EXPECT_FLOAT_EQ(safeArea->transform.WorldCenter().y, 0) << "half the lost height at each end";
    GameObject* bar = engine.Find("Canvas/SafeArea/Itemlist");
    // Half of 1180 is 590, so the bottom edge lies at -590 and the bar 190 above it, at -400.
    EXPECT_FLOAT_EQ(bar->transform.localPosition.y, 190 - 590);
    // Ends the test before index 1 is read from a list too short for it.
    ASSERT_GT(safeArea->children().size(), 1u);
    EXPECT_EQ(safeArea->children()[1], bar) << "the bar is the fitted screen's second child";
}

// The same screen under the last stage's name: no loading cover and no start sound, and leaving for the
// stage select brings the usual music back unless sound is paused.
TEST_F(StageScreenTest, TheLastStageStartsWithoutCoverAndRestoresTheMusicOnLeaving) {
    // This sound comes from the stage 16 scene that SetUp loaded.
    EXPECT_TRUE(Traced(R"("clip":"Sound/s_stageStart")")) << "any other stage starts with its sound";
    const auto root = std::filesystem::path(folder.path()) / "resources";
    // The folders must exist first, as opening an output file does not create them.
    std::filesystem::create_directories(root / "scenes");
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/scenes/Stage16.json");
    std::stringstream text;
    text << in.rdbuf();
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the scene is loaded.
    std::ofstream(root / "scenes/Stage24.json") << text.str();
    // Put in front of the other resource roots, so the copy is the Stage24 that gets loaded.
    Resources::Get().AddRootFront(root);
    // Drops the start sound of stage 16 from the trace; otherwise the check for its absence below
    // would find it.
    Trace::StartRecording();
    ASSERT_TRUE(engine.LoadSceneNow("Stage24"));
    engine.Frame(1 / 60.f);
    // The pointer from SetUp belongs to the scene just replaced.
    ui = engine.Find("Canvas/SafeArea/UIManager")->GetComponent<UIManager>();
    EXPECT_FALSE(ui->sceneLoadPanel->activeSelf());
    EXPECT_FALSE(Traced(R"("clip":"Sound/s_stageStart")"));
    for (const bool paused : {true, false}) {
        AudioManager::instance()->pause = paused;
        // Silence before each tap, so that music heard afterwards can only come from the tap. No
        // frame runs between the two passes, so both use the same screen.
        Audio::Get().StopMusic();
        ui->TapOtherStageBtn();
        EXPECT_EQ(Audio::Get().currentMusic(), paused ? "" : "Sound/BGM_normal") << (paused ? "paused" : "not paused");
    }
}

}  // namespace
