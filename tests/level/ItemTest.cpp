// Tests of items and the protagonist: bar slots, combining, drops through the pointer path, and the
// protagonist taking items while a flow runs.
#include <gtest/gtest.h>

#include "level/ItemObject.hpp"
#include "level/LevelManager.hpp"
#include "level/LevelTestKit.hpp"
#include "level/PlayerObject.hpp"
#include "level/StageObject.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PointerInput.hpp"

namespace MirvoEditor {
namespace {

using E = MirvoEvent;
using T = MirvoEventTrigger;

// Levels are built in memory, started with Play and driven by taps, drags and frames, after which
// the tests look at what is active, where items sit and which state the protagonist is in.
// Pictures act as the keys of a drop: an item carries one, and object lists and protagonist states
// name the one they accept. Slot positions are read after a frame has run, not straight after the
// action that changes them.
class ItemTest : public LevelFixture {
protected:
    float SlotX(std::string_view item) const { return FindItem(item)->gameObject().transform.localPosition.x; }
};

TEST_F(ItemTest, SlotsFollowAuthoringOrderNotTheOrderObtained) {
    LevelData level;
    level._stageItems = {StageItemData("A"), StageItemData("B"), StageItemData("C")};
    // C is obtained before A, the reverse of the authored order, so the two orders give different
    // slots.
    level._startEventContainers = {GetItem("C"), GetItem("A")};
    level._stageObjects = {MakeObject("Giver", {0, 0}, {List(T::タップ, {GetItem("B")})})};
    Play(level);
    Frames(1);
    // Slots start at -272 and lie 136 apart. A and C take the first two; once B arrives it takes
    // -136 and C moves on to 0.
    EXPECT_EQ(SlotX("A"), -272);
    EXPECT_EQ(SlotX("C"), -136);

    Tap(Centre(FindObject("Giver")->gameObject()));
    Frames(1);
    EXPECT_EQ(SlotX("A"), -272);
    EXPECT_EQ(SlotX("B"), -136);
    EXPECT_EQ(SlotX("C"), 0);
}

// The start events put the inBar items in the bar, and result is the name the combining step asks
// for. The resultShown flag is about Mask, whatever that name is, and materialsLeave covers each
// item in inBar. An empty log means that no combining message may appear.
struct CombineCase {
    std::string name;
    std::vector<std::string> inBar;
    std::string result;
    bool resultShown;
    bool materialsLeave;
    std::string log;
};

class CombineTest : public LevelFixture, public ::testing::WithParamInterface<CombineCase> {};

TEST_P(CombineTest, MaterialsInTheBarBecomeTheResult) {
    const CombineCase c = GetParam();
    LevelData level;
    level._stageItems = {StageItemData("Tape"), StageItemData("Paper"), StageItemData("Mask")};
    for (const std::string& item : c.inBar) level._startEventContainers.push_back(GetItem(item));
    level._stageObjects = {MakeObject("Bench", {0, 0}, {List(T::タップ, {Combine(c.result, {"Tape", "Paper"})})})};
    Play(level);

    Tap(Centre(FindObject("Bench")->gameObject()));
    EXPECT_EQ(FindItem("Mask")->activeSelf(), c.resultShown);
    // Only the items given at the start are checked, so the OnlyOne case says nothing about Paper.
    for (const std::string& item : c.inBar) EXPECT_EQ(FindItem(item)->activeSelf(), !c.materialsLeave) << item;
    if (c.log.empty()) {
        EXPECT_FALSE(LoggedPart("合成アイテム"));
    } else {
        EXPECT_TRUE(Logged(c.log));
    }
}

// In the Misspelt case the name Mazk matches no item, so Mask stays hidden and the message is
// logged, yet both materials still leave the bar. The last argument names each test after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombineTest,
    ::testing::Values(CombineCase{"Both", {"Tape", "Paper"}, "Mask", true, true, ""},
                      CombineCase{"OnlyOne", {"Tape"}, "Mask", false, false, ""},
                      CombineCase{
                          "Misspelt", {"Tape", "Paper"}, "Mazk", false, true, "合成アイテム Mazk は存在しません"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ItemTest, AnItemWithoutAPictureMatchesNoTrigger) {
    // Unset trigger images are not the picture of an item that has none: neither the object's drop list
    // nor the protagonist's states (whose triggers are unset by default) take it.
    LevelData level;
    level._stageItems = {StageItemData("Blank")};
    level._stageObjects = {MakeObject("Door", {-200, 200}, {List(T::ドラッグ, {Hide("Door")})})};
    level._playerData._startPosition = {200, -300};
    level._playerData._playerStateData = {std::make_shared<PlayerStateData>(), std::make_shared<PlayerStateData>()};
    level._playerData._playerStateData[0]->_playerSprites = {Picture("man", {100, 200})};
    level._playerData._playerStateData[1]->_playerSprites = {Picture("man", {100, 200})};
    // Starting in state 1 makes a wrong match visible: a state that accepted the item could move
    // him to state 0.
    EventResourceContainer toState1(E::主人公ステート変更);
    toState1._intResources = {1};
    level._startEventContainers = {GetItem("Blank"), toState1};
    Play(level);
    Frames(1);
    GameObject& blank = FindItem("Blank")->gameObject();

    Drag(Centre(blank), Centre(FindObject("Door")->gameObject()));
    EXPECT_TRUE(FindObject("Door")->activeSelf());
    // A frame passes before the second drag, which reads the item's centre again.
    Frames(1);
    Drag(Centre(blank), Centre(manager->Player()->gameObject()));
    EXPECT_EQ(manager->Player()->State(), 1);
    EXPECT_TRUE(FindItem("Blank")->activeSelf()) << "a refused item stays in the bar";
}

class DropTest : public LevelFixture {
protected:
    // A door on the stage that opens for the key, a timer whose tap holds the flow lock for 5 s, and a
    // protagonist whose states 0 and 2 both take the key.
    void PlayDropLevel(bool disposable) {
        // The same image pointer is given to the item, the door's list and two of the states, so
        // the key matches all of them.
        key = Picture("key");
        const Image* man = Picture("man", {100, 200});
        LevelData level;
        level._stageItems = {StageItemData("Key")};
        level._stageItems[0]._sprite = key;
        level._stageItems[0]._isDisposable = disposable;
        level._stageObjects = {
            MakeObject("Door", {-200, 200}, {List(T::ドラッグ, {Hide("Door")}, key)}),
            MakeObject("Timer", {200, 200}, {List(T::タップ, {Delay(5)})}),
        };
        level._playerData._startPosition = {200, -300};
        // Any default states go first, so that the three added below have indexes 0 to 2.
        level._playerData._playerStateData.clear();
        for (int i = 0; i < 3; ++i) {
            auto state = std::make_shared<PlayerStateData>();
            state->_playerSprites = {man};
            // State 1, where the level starts, accepts nothing. With 0 and 2 both accepting the
            // key, the outcome tells a search from the first state apart from one that goes on
            // from the current state.
            state->_triggerSprite = i == 1 ? nullptr : key;
            level._playerData._playerStateData.push_back(state);
        }
        EventResourceContainer toState1(E::主人公ステート変更);
        toState1._intResources = {1};
        level._startEventContainers = {GetItem("Key"), toState1};
        Play(level);
        Frames(1);
    }
    GameObject& KeyObject() const { return FindItem("Key")->gameObject(); }
    GameObject& Door() const { return FindObject("Door")->gameObject(); }
    // Null until PlayDropLevel has run.
    const Image* key = nullptr;
};

TEST_F(DropTest, DisposableItemDroppedOnAMatchingObjectRunsItsListAndLeavesTheBar) {
    PlayDropLevel(true);
    Drag(Centre(KeyObject()), Centre(Door()));
    EXPECT_FALSE(FindObject("Door")->activeSelf());
    EXPECT_FALSE(FindItem("Key")->activeSelf());
}

TEST_F(DropTest, KeptItemStaysAndJumpsBackToItsSlot) {
    PlayDropLevel(false);
    Drag(Centre(KeyObject()), Centre(Door()));
    EXPECT_FALSE(FindObject("Door")->activeSelf());
    ASSERT_TRUE(FindItem("Key")->activeSelf());
    // The jump back is checked after a frame, and -272 is the first slot, the key being the only
    // item.
    Frames(1);
    EXPECT_EQ(KeyObject().transform.localPosition, (Vec3{-272, 0, 0}));
}

TEST_F(DropTest, HeldItemFollowsThePointerUntilAFlowRuns) {
    PlayDropLevel(false);
    PointerInput& input = engine.input();
    // Pressed and moved by hand so that the pointer is still down while the frames run.
    input.Press(Centre(KeyObject()));
    input.Move({0, 0});
    Frames(1);
    EXPECT_EQ(KeyObject().transform.WorldPosition(), (Vec2{0, 0}));

    // One second outlasts the single frame below, so the flow is still running when the position
    // is checked.
    const std::vector<EventResourceContainer> wait = {Delay(1)};
    ASSERT_TRUE(manager->OnPlayEventFlow(wait));
    Frames(1);
    EXPECT_EQ(KeyObject().transform.localPosition, (Vec3{-272, 0, 0})) << "a running flow pulls it back";
    input.Release({0, 0});
}

TEST_F(DropTest, OnlyTheProtagonistTakesItemsWhileAFlowRuns) {
    PlayDropLevel(true);
    PlayerObject* player = manager->Player();
    ASSERT_EQ(player->State(), 1);
    EXPECT_FALSE(player->_image->raycastTarget) << "taps pass through him";

    // The five-second delay keeps the flow lock through both drags, as only one frame is run
    // between them.
    Tap(Centre(FindObject("Timer")->gameObject()));
    ASSERT_TRUE(manager->_isPlayingEvent);
    Drag(Centre(KeyObject()), Centre(Door()));
    EXPECT_TRUE(FindObject("Door")->activeSelf()) << "the door's flow is refused";
    // The key is disposable, so its staying shows that a refused drop does not use it up.
    EXPECT_TRUE(FindItem("Key")->activeSelf());

    Frames(1);
    Drag(Centre(KeyObject()), Centre(player->gameObject()));
    // State 2 accepts the key too, and is the next one after state 1, but the search takes state
    // 0.
    EXPECT_EQ(player->State(), 0) << "the first state whose trigger is the key";
    EXPECT_FALSE(FindItem("Key")->activeSelf());
    EXPECT_FALSE(player->_image->raycastTarget);
}

TEST_F(DropTest, TapOnAnItemOffersItToWhatLiesUnderTheBar) {
    PlayDropLevel(false);
    // The slot is at x -272, so the door now lies beneath the key and a tap without movement
    // reaches both.
    Door().transform.localPosition = {-272, -560, 0};  // under the key's slot
    Tap(Centre(KeyObject()));
    EXPECT_FALSE(FindObject("Door")->activeSelf());
}

}  // namespace
}  // namespace MirvoEditor
