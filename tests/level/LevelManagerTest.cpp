// Tests of the level manager: the flow runner's lock, delays, queue order and step guard, the item
// capacity check, the level's end, the ways out of the scene and the analytics names.
#include <gtest/gtest.h>

#include <algorithm>

#include "CaseName.hpp"
#include "level/ItemObject.hpp"
#include "level/LevelManager.hpp"
#include "level/LevelTestKit.hpp"
#include "level/StageObject.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Trace.hpp"
#include "shell/GameManager.hpp"
#include "shell/SceneManager.hpp"

namespace MirvoEditor {
namespace {

using E = MirvoEvent;
using T = MirvoEventTrigger;

class LevelManagerTest : public LevelFixture {};

TEST_F(LevelManagerTest, DelayHoldsTheLockAndTapsMeanwhileAreDropped) {
    LevelData level;
    level._stageObjects = {
        MakeObject("Slow", {-200, 0}, {List(T::タップ, {Delay(2), Hide("Target")})}),
        MakeObject("Target", {0, 200}),
        MakeObject("Quick", {200, 0}, {List(T::タップ, {Hide("Other")})}),
        MakeObject("Other", {0, -200}),
    };
    Play(level);
    ASSERT_TRUE(manager->_isGameStart);

    // The tap starts the flow at once. Its first step is the 2 s delay, so the lock is held while
    // Hide("Target") is still waiting.
    Tap(Centre(FindObject("Slow")->gameObject()));
    EXPECT_TRUE(manager->_isPlayingEvent);
    Tap(Centre(FindObject("Quick")->gameObject()));
    EXPECT_TRUE(FindObject("Other")->activeSelf()) << "a tap during a flow is refused";

    Frames(60);  // 1 s
    EXPECT_TRUE(FindObject("Target")->activeSelf()) << "the step after the delay waits the whole delay";
    // 130 frames have now passed. At 60 frames a second that is about 2.17 s, just past the delay
    // of 2 s.
    Frames(70);
    EXPECT_FALSE(FindObject("Target")->activeSelf());
    EXPECT_FALSE(manager->_isPlayingEvent);
    EXPECT_TRUE(FindObject("Other")->activeSelf()) << "a refused tap is not remembered";

    // The same tap that was refused during the delay works now, which shows that the end of the
    // flow released the lock.
    Tap(Centre(FindObject("Quick")->gameObject()));
    EXPECT_FALSE(FindObject("Other")->activeSelf());
}

TEST_F(LevelManagerTest, ObjectsWithoutPicturesAreInvisibleTapAreas) {
    LevelData level;
    level._stageObjects = {MakeObject("Area", {100, 50}, {List(T::タップ, {Hide("Area")})})};
    Play(level);
    StageObject* area = FindObject("Area");
    EXPECT_EQ(area->_image->sprite, nullptr);
    // The image is fully transparent but stays on the object, so the area can be hit without being
    // seen.
    EXPECT_EQ(area->_image->color.a, 0.0f);
    EXPECT_EQ(area->gameObject().transform.Size(), (Vec2{80, 80})) << "sized by _scale";

    // The area is 80 by 80 around (100, 50), so it reaches 40 to each side; an offset of 35 in
    // both directions is still inside.
    Tap({100 + 35, 50 - 35});  // inside the corner of its rectangle
    EXPECT_FALSE(area->activeSelf());
}

// The object's one list ends in a branch back to itself, so the queue would never run empty and a
// single tap would hang the game. The guard counts steps and cuts the flow off after 101.
TEST_F(LevelManagerTest, RunawayBranchStopsAfter101StepsAndTheLevelStaysPlayable) {
    LevelData level;
    // The branch appends its own list again: move, branch, move, branch, ...
    level._stageObjects = {MakeObject(
        "Loop", {0, 0}, {List(T::タップ, {MoveBy("Loop", {1, 0}), Branch(E::オブジェクト分岐, "Loop", 0, 0)})})};
    Play(level);
    GameObject& loop = FindObject("Loop")->gameObject();

    Tap(Centre(loop));
    // Moves are the odd steps and branches the even ones, so 101 steps hold 51 moves of 1 each.
    EXPECT_EQ(loop.transform.localPosition.x, 51) << "steps 1, 3, ..., 101 are moves; the 101st completes";
    EXPECT_TRUE(
        Logged("なんらかの原因でイベントが100以上続いているため中断します\n分岐でループしている可能性があります"));
    EXPECT_FALSE(manager->_isPlayingEvent) << "the guard ends the flow normally";

    Tap(Centre(loop));
    // The second tap adds another 51, so the step count starts again with each flow and the lock
    // was released.
    EXPECT_EQ(loop.transform.localPosition.x, 102);
}

// Waiting must not reset the count. If it started again after each delay, this loop would run
// forever, because each round contains one.
TEST_F(LevelManagerTest, GuardCountsStepsRunAfterAWait) {
    LevelData level;
    level._stageObjects = {MakeObject(
        "Loop", {0, 0},
        {List(T::タップ, {Delay(0.01f), MoveBy("Loop", {1, 0}), Branch(E::オブジェクト分岐, "Loop", 0, 0)})})};
    Play(level);
    GameObject& loop = FindObject("Loop")->gameObject();
    Tap(Centre(loop));
    // Each delay of 0.01 s is shorter than a frame. The flow runs into 34 of them, so 120 frames
    // leave room for about three frames per delay.
    Frames(120);
    EXPECT_FALSE(manager->_isPlayingEvent);
    // 33 rounds of three are 99 steps with 33 moves; step 100 is a delay and step 101 the 34th
    // move.
    EXPECT_EQ(loop.transform.localPosition.x, 34) << "101 steps: 33 whole rounds of three, then delay and move";
}

TEST_F(LevelManagerTest, BranchesAndCallsAppendBehindTheStepsStillWaiting) {
    // Missing items make each step leave its own line in the log, in the order the steps run.
    LevelData level;
    // The queue starts as move, branch, sound. The branch puts list 1 of Owner at the end, giving
    // sound, fade, call, and the call then adds the step of Other behind that. If branches ran
    // their list at once, fade would be logged before sound.
    level._stageObjects = {
        MakeObject("Owner", {0, 0},
                   {List(T::タップ, {GetItem("move"), Branch(E::オブジェクト分岐, "Owner", 1, 1), GetItem("sound")}),
                    List(T::なし, {GetItem("fade"), Call("Other", 0, 0)})}),
        MakeObject("Other", {200, 0}, {List(T::なし, {GetItem("called")})}),
    };
    Play(level);
    Tap(Centre(FindObject("Owner")->gameObject()));

    std::vector<std::string> order;
    // Other lines are logged too, so just those about items are kept; their order is the order in
    // which the steps ran.
    for (const std::string& line : Logs())
        if (line.starts_with("アイテム ")) order.push_back(line);
    EXPECT_EQ(order, (std::vector<std::string>{"アイテム move は存在しません", "アイテム sound は存在しません",
                                               "アイテム fade は存在しません", "アイテム called は存在しません"}));
}

TEST_F(LevelManagerTest, StartStepsHoldTheItemBarUntilTheyEnd) {
    LevelData level;
    level._stageItems = {StageItemData("Key")};
    // The key is given right away, and the delay then keeps the start steps going for 1 s, which
    // separates getting the item from laying it out.
    level._startEventContainers = {GetItem("Key"), Delay(1)};
    Play(level);
    ItemObject* key = FindItem("Key");
    EXPECT_TRUE(key->activeSelf());
    // Waiting start steps keep the game from counting as started, even though the key is already
    // active.
    EXPECT_FALSE(manager->_isGameStart);

    Frames(30);
    EXPECT_EQ(key->gameObject().transform.WorldPosition(), (Vec2{10000, 10000})) << "not laid out yet";
    // 70 frames in all, about 1.17 s, so the delay of 1 s is over. The end of the start steps then
    // starts the game and puts the key in its place in the bar.
    Frames(40);
    EXPECT_TRUE(manager->_isGameStart);
    EXPECT_EQ(key->gameObject().transform.localPosition, (Vec3{-272, 0, 0}));
}

struct CapacityCase {
    int itemsInBar;
    // Whether the flow is expected to run with this many items already held.
    bool runs;
};

// GoogleTest finds this overload through its argument and uses it to print the case in messages,
// instead of dumping the bytes of the struct.
void PrintTo(const CapacityCase& c, std::ostream* os) { *os << c.itemsInBar << " items in the bar"; }

class CapacityTest : public LevelFixture, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(CapacityTest, FlowThatGetsAnItemNeedsRoomForIt) {
    const CapacityCase c = GetParam();
    LevelData level;
    // Makes seven items, Item0 to Item6. The start steps hand out up to six of them, so Item6 is
    // still free for the tapped object to give.
    for (int i = 0; i <= 6; ++i) level._stageItems.emplace_back("Item" + std::to_string(i));
    for (int i = 0; i < c.itemsInBar; ++i) level._startEventContainers.push_back(GetItem("Item" + std::to_string(i)));
    // Hiding comes before the item on purpose. If the room were checked when the item step is
    // reached, the object would already be gone, so a Giver that is still active proves the check
    // happens before the first step.
    level._stageObjects = {MakeObject("Giver", {0, 0}, {List(T::タップ, {Hide("Giver"), GetItem("Item6")})})};
    Play(level);

    Tap(Centre(FindObject("Giver")->gameObject()));
    EXPECT_EQ(FindItem("Item6")->activeSelf(), c.runs);
    EXPECT_EQ(FindObject("Giver")->activeSelf(), !c.runs) << "a refused flow runs none of its steps";
    EXPECT_EQ(Logged("これ以上持つことはできません"), !c.runs);
}

// The two cases sit on either side of the limit: with 5 items held the sixth still fits, with 6
// held a seventh is refused.
INSTANTIATE_TEST_SUITE_P(FiveAndSix, CapacityTest, ::testing::Values(CapacityCase{5, true}, CapacityCase{6, false}),
                         PrintedCaseName());

// What a clear does after the save, by stage number.
struct ClearCase {
    int stageNumber;
    // Whether an interstitial ad must be asked for; asking is what counts, not whether one is
    // shown.
    bool interstitial;
    std::string scene;  // requested scene, empty when a window opens instead
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << "stage " << c.stageNumber; }

class ClearTest : public LevelFixture, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTest, ClearSavesProgressThenMovesOn) {
    const ClearCase c = GetParam();
    LevelData level;
    level._stageNumber = c.stageNumber;
    level._stageObjects = {MakeObject("Exit", {0, 0}, {List(T::タップ, {Clear()})})};
    Play(level);
    // Set to 3 after the level is built, so that the reset to 1 by the clear can be seen.
    LevelManager::connectLevelNumber() = 3;

    Tap(Centre(FindObject("Exit")->gameObject()));
    EXPECT_TRUE(manager->_isGameEnd);
    EXPECT_EQ(LevelManager::connectLevelNumber(), 1);
    EXPECT_EQ(GameManager::Instance()->GetSaveData().Progress(), c.stageNumber);
    // An ad can be turned down because too little time has passed, which depends on the run.
    // Either line proves that it was asked for.
    const bool asked = Logged("PlayInterstitialAd") || Logged("time too short, can't show iv");
    EXPECT_EQ(asked, c.interstitial);

    const auto& lines = Trace::Recorded();
    // The trace keeps its lines in the order they were recorded, so comparing the positions of two
    // lines tells which event came first.
    const auto saved = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("\"kind\":\"file\"") != std::string::npos && line.find("SaveData") != std::string::npos;
    });
    // The save must be found before positions are compared, since end() is not an event.
    ASSERT_NE(saved, lines.end()) << "the save file is written";
    const auto scene = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("St30Ending") != std::string::npos;
    });
    if (c.scene.empty()) {
        EXPECT_EQ(scene, lines.end());
    } else {
        EXPECT_LT(saved, scene) << "saved before the ending is asked for";
        // Also needed for the order check above: if the ending were missing from the trace, scene
        // would be end() and the comparison would still hold.
        EXPECT_EQ(RequestedScene(), c.scene);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ClearTest,
                         ::testing::Values(ClearCase{1, false, ""}, ClearCase{5, true, ""},
                                           ClearCase{30, true, "St30Ending"}),
                         PrintedCaseName());

TEST_F(LevelManagerTest, ClearNeverLowersProgress) {
    LevelData level;
    level._stageNumber = 2;
    // The start step clears stage 2 as soon as the level plays. Progress is then raised to 9 by
    // hand, so a second clear that simply stored the stage number would show as a drop to 2.
    level._startEventContainers = {Clear()};
    Play(level);
    GameManager::Instance()->GetSaveData().SetProgress(9);
    manager->GameClear(nullptr);
    EXPECT_EQ(GameManager::Instance()->GetSaveData().Progress(), 9);
}

TEST_F(LevelManagerTest, FailLeavesProgressAndChain) {
    LevelData level;
    level._stageNumber = 4;
    Play(level);
    LevelManager::connectLevelNumber() = 2;
    manager->GameOver(nullptr);
    EXPECT_TRUE(manager->_isGameEnd);
    // A clear sets this back to 1, but a failure leaves the number of the connected part as it
    // was.
    EXPECT_EQ(LevelManager::connectLevelNumber(), 2);
    EXPECT_EQ(GameManager::Instance()->GetSaveData().Progress(), 0);
}

TEST_F(LevelManagerTest, NextStageRoutes) {
    LevelData level;
    // The route depends on the stage number, not on the position in the list: leaving stage 29
    // leads to the opening of stage 30, although the index just goes from 5 to 6.
    level._stageNumber = 29;
    Play(level);

    GameManager::Instance()->tipNum = 1;
    LevelManager::LevelNumber() = 5;  // not the last index of the game data
    manager->NextStage();
    EXPECT_EQ(LevelManager::LevelNumber(), 6);
    EXPECT_EQ(GameManager::Instance()->tipNum, 0);
    EXPECT_EQ(RequestedScene(), "St30Opening");
}

TEST_F(LevelManagerTest, NextStageFromTheLastLevelGoesBackToTheList) {
    LevelData level;
    level._stageNumber = 1;
    Play(level);
    LevelManager::connectLevelNumber() = 2;
    manager->NextStage();  // index 0 of a one-level list
    // There is no next index, so the player returns to the list, and the connected part goes back
    // to 1 so that the next level is not taken for a continuation.
    EXPECT_EQ(LevelManager::connectLevelNumber(), 1);
    EXPECT_EQ(RequestedScene(), "Select");
}

TEST_F(LevelManagerTest, RetryGoesThroughTheLoadingScreenAndKeepsTheChain) {
    LevelData level;
    level._stageNumber = 3;
    Play(level);
    LevelManager::connectLevelNumber() = 2;
    GameManager::Instance()->tipNum = 1;
    manager->GameRetry(true);
    EXPECT_TRUE(Logged("PlayInterstitialAd") || Logged("time too short, can't show iv"));
    // The loading screen learns its target from LoadSetting, so the game scene is stored there
    // while the scene requested is the loading one.
    EXPECT_EQ(LoadSetting::NextSceneID(), SceneID::Game);
    EXPECT_EQ(LoadSetting::LoadTime(), 1.0f);
    // Where no "Load" scene exists, the game scene is requested directly, so the test accepts what
    // the engine at hand has.
    EXPECT_EQ(RequestedScene(), engine.HasScene("Load") ? "Load" : "Game");
    EXPECT_EQ(LevelManager::LevelNumber(), 0);
    EXPECT_FALSE(LevelManager::_nextLevelData().has_value());
    EXPECT_EQ(LevelManager::connectLevelNumber(), 2) << "left as it is, as the level manager's rules say";
    // NextStage sets this count to 0; a retry of the same stage does not.
    EXPECT_EQ(GameManager::Instance()->tipNum, 1) << "a retry keeps the hint count";
}

TEST_F(LevelManagerTest, ConnectedStageIsLookedUpUnderLevelDatas) {
    LevelData next;
    next._stageNumber = 8;
    StoreLevel("LevelCoreTestPart2", next);
    LevelData level;
    level._stageNumber = 8;
    Play(level);

    // An unknown name must leave everything as it was: the part number stays 1, no next level is
    // stored and no scene change is pending.
    manager->NextConnectStage("NoSuchLevel");
    EXPECT_TRUE(Logged("指定したステージが存在しません"));
    EXPECT_EQ(LevelManager::connectLevelNumber(), 1);
    EXPECT_FALSE(LevelManager::_nextLevelData().has_value());
    EXPECT_FALSE(engine.sceneLoadPending());

    manager->NextConnectStage("LevelCoreTestPart2");
    // The found level is stored for the next scene and the part number goes from 1 to 2. The
    // tracking names use that number as their suffix.
    EXPECT_EQ(LevelManager::connectLevelNumber(), 2);
    ASSERT_TRUE(LevelManager::_nextLevelData().has_value());
    EXPECT_EQ(LevelManager::_nextLevelData()->_stageNumber, 8);
}

TEST_F(LevelManagerTest, NoLevelChosenBuildsNothing) {
    // The scene is put together by hand instead of with Play, since no level may be chosen here.
    // The game manager comes first and gets a frame before the level manager is added.
    GameManager::Create(engine);
    Frames(1);
    GameObject* object = engine.CreateObject("LevelManager");
    manager = object->AddComponent<LevelManager>();
    Frames(1);
    EXPECT_TRUE(Logged("ステージが設定されていません。"));
    EXPECT_TRUE(manager->Objects().empty());
    EXPECT_FALSE(manager->_isGameStart);
}

TEST_F(LevelManagerTest, PanelTogglesOnlyBetweenFlows) {
    LevelData level;
    level._stageObjects = {MakeObject("Timer", {0, 0}, {List(T::タップ, {Delay(1)})})};
    Play(level);
    GameObject* panel = engine.CreateObject("Panel_Menu");
    // The panel is created active, so the first toggle closes it.
    manager->ChangeUIActive(panel);
    EXPECT_FALSE(panel->activeSelf());

    Tap(Centre(FindObject("Timer")->gameObject()));
    manager->ChangeUIActive(panel);
    EXPECT_FALSE(panel->activeSelf()) << "refused while a flow runs";
    // 70 frames outlast the delay of 1 s, which ends the flow and makes the toggle available
    // again.
    Frames(70);
    manager->ChangeUIActive(panel);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(LevelManagerTest, HintPanelWithoutAVideoShowsTheErrorPanel) {
    LevelData level;
    Play(level);
    GameObject* hint = engine.CreateObject("Panel_Hint");
    hint->SetActive(false);
    manager->error_Panel = engine.CreateObject("ErrorPanel");
    manager->error_Panel->SetActive(false);

    // Opening the hint panel first asks for a reward video. No video is available here, so the
    // hint stays closed, the error panel opens in its place and the hint count remains 0.
    manager->ChangeUIActive(hint);
    // Gives the answer to the video request some frames to arrive before the panels are checked.
    Frames(10);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(manager->error_Panel->activeSelf());
    EXPECT_TRUE(Logged("PlayRewardAd -----  adsKey:GetTip"));
    EXPECT_EQ(GameManager::Instance()->tipNum, 0);
}

// Design event names of the hint and answer buttons, and the progression name at start.
struct TrackingCase {
    int stageNumber;
    int connectPart;  // 0: entered from the level list
    bool answer;
    std::string design;
};

class TrackingTest : public LevelFixture, public ::testing::WithParamInterface<TrackingCase> {};

TEST_P(TrackingTest, NamesCarryTheStageAndThePart) {
    const TrackingCase c = GetParam();
    LevelData level;
    level._stageNumber = c.stageNumber;
    // Both values are set before the level is built, as they would be after a connected stage; the
    // manager then takes this for a later part and not for an entry from the list.
    if (c.connectPart != 0) {
        LevelManager::_nextLevelData() = level;
        LevelManager::connectLevelNumber() = c.connectPart;
    }
    Play(level);
    if (c.answer) {
        manager->TrackingAnswer();
    } else {
        manager->TrackingHint();
    }
    // Both kinds of event share one trace, so they are sorted by service. Comparing whole vectors
    // also fails if a name is sent twice.
    std::vector<std::string> design, progression;
    for (const auto& line : TraceLines("event")) {
        if (line["service"] == "design") design.push_back(line["name"]);
        if (line["service"] == "progression") progression.push_back(line["name"]);
    }
    // The stage is padded to three digits, so 7 becomes Stage007 and 123 stays as it is. The part
    // is added as _2 or _3 for connected stages and left out for a level from the list.
    EXPECT_EQ(design, std::vector<std::string>{c.design});
    // The progression name has neither padding nor part: stage 7 gives "stage7" in both of its
    // cases.
    EXPECT_EQ(progression, std::vector<std::string>{"stage" + std::to_string(c.stageNumber)});
}

// The expected names contain a colon, which GoogleTest does not accept in a test name, so they go
// through CaseName first.
INSTANTIATE_TEST_SUITE_P(Names, TrackingTest,
                         ::testing::Values(TrackingCase{12, 0, true, "ViewAnswer:Stage012"},
                                           TrackingCase{7, 0, false, "ViewHint:Stage007"},
                                           TrackingCase{7, 2, false, "ViewHint:Stage007_2"},
                                           TrackingCase{123, 3, true, "ViewAnswer:Stage123_3"}),
                         [](const auto& info) { return CaseName(info.param.design); });

}  // namespace
}  // namespace MirvoEditor
