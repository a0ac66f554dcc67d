// Tests of stage objects: branch binding, state changes, scroll reactions, animation, drawing order
// and the object steps' effects.
#include <gtest/gtest.h>

#include "CaseName.hpp"
#include "level/LevelManager.hpp"
#include "level/LevelTestKit.hpp"
#include "level/StageObject.hpp"
#include "level/StageObjectData.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"

namespace MirvoEditor {
namespace {

using E = MirvoEvent;
using T = MirvoEventTrigger;

// Plays small levels and checks where the live stage objects stand and what they show. The tests
// build LevelData, call Play, and then drive the level by taps, by frames, by moving the stage and
// raising its scroll event, or by direct calls on an object or the manager. Moves often serve as
// markers: the axis and distance travelled tell which list ran and how often. State changed during
// play is read from the live object's ObjectData, because the authored level is a separate copy.
class StageObjectTest : public LevelFixture {};

TEST_F(StageObjectTest, BranchesAreBoundToTheirOwnObjectAndState) {
    // Door: state 1 holds the branch; state 2 has lists at the same indices that must not be chosen.
    StageObjectData door = MakeObject("Door", {0, 0});
    door._stageObjectEventResource.resize(3);
    // List 0 branches to list 1 when true and list 2 when false. Ending at x 10 means true, x -10
    // means false, and y 50 means a list of state 2 was taken.
    door._stageObjectEventResource[1]._eventResources = {
        List(T::なし, {Branch(E::プレイヤー分岐, "", 1, 2, 0)}),
        List(T::なし, {MoveBy("Door", {10, 0})}),
        List(T::なし, {MoveBy("Door", {-10, 0})}),
    };
    door._stageObjectEventResource[2]._eventResources = {
        List(T::なし, {MoveBy("Door", {0, 50})}),
        List(T::なし, {MoveBy("Door", {0, 50})}),
        List(T::なし, {MoveBy("Door", {0, 50})}),
    };
    LevelData level;
    // Door is switched to state 2 before the call into state 1. A branch that looked at the
    // current state, not the one holding it, would therefore land on y 50.
    level._stageObjects = {MakeObject("Switch", {200, 0}, {List(T::タップ, {State("Door", 2), Call("Door", 1, 0)})}),
                           door};
    Play(level);

    const EventResourceContainer& bound =
        FindObject("Door")->ObjectData()._stageObjectEventResource[1]._eventResources[0]._events[0];
    // Branch wrote 99 and "unbound" here, so state 1 and "Door" can only come from the binding at
    // construction.
    EXPECT_EQ((*bound._intResources)[0], 1);
    EXPECT_EQ((*bound._stringResources)[0], "Door");
    EXPECT_EQ((*level._stageObjects[1]._stageObjectEventResource[1]._eventResources[0]._events[0]._intResources)[0], 99)
        << "the authored level is not changed";

    Tap(Centre(FindObject("Switch")->gameObject()));
    EXPECT_EQ(FindObject("Door")->State(), 2);
    EXPECT_EQ(FindObject("Door")->gameObject().transform.localPosition, (Vec3{10, 0, 0}))
        << "the called branch picks among the lists of Door's state 1, true for the protagonist in state 0";
}

TEST_F(StageObjectTest, ItemBranchTakesTheFalseListOnceTheItemIsUsedUp) {
    LevelData level;
    level._stageItems = {StageItemData("Coin")};
    // The coin is handed over when the level starts, so the first tap already finds it.
    level._startEventContainers = {GetItem("Coin")};
    // The delete step has no builder. It is made with its kind's default lists and gets its item
    // name below, which relies on those defaults providing string slot 0.
    level._stageObjects = {MakeObject("Slot", {0, 0},
                                      {List(T::タップ, {Branch(E::アイテム分岐, "Coin", 1, 2)}),
                                       List(T::なし, {MoveBy("Slot", {1, 0}), EventResourceContainer(E::アイテム削除)}),
                                       List(T::なし, {MoveBy("Slot", {0, 1})})})};
    (*level._stageObjects[0]._stageObjectEventResource[0]._eventResources[1]._events[1]._stringResources)[0] = "Coin";
    Play(level);
    GameObject& slot = FindObject("Slot")->gameObject();
    Tap(Centre(slot));
    Tap(Centre(slot));
    // The first tap takes the true list, adding 1 to x and removing the coin, and the second takes
    // the false list, adding 1 to y. A coin that was not removed would give (2, 0), and one never
    // seen (0, 2).
    EXPECT_EQ(slot.transform.localPosition, (Vec3{1, 1, 0}));
}

TEST_F(StageObjectTest, ChangeStateTakesFramesSizeAndPivotOrReportsAMissingState) {
    const Image* closed = Picture("closed", {100, 200}, {0.5f, 0.5f});
    const Image* open = Picture("open", {40, 80}, {0.25f, 0});
    StageObjectData door = MakeObject("Door", {0, 0});
    door._stageObjectEventResource.resize(3);
    door._stageObjectEventResource[0]._sprites = {closed};
    door._stageObjectEventResource[1]._sprites = {open};
    LevelData level;
    level._stageObjects = {door};
    Play(level);
    StageObject* object = FindObject("Door");
    // MakeObject sets 80 by 80, so this size shows that the picture decides.
    EXPECT_EQ(object->gameObject().transform.Size(), (Vec2{100, 200}));

    // The door has states 0 to 2. A request outside them is refused whole: it is logged, and both
    // state and picture stay.
    object->ChangeState(5);
    EXPECT_TRUE(Logged("Door は5のステートを持っていません"));
    EXPECT_EQ(object->State(), 0);
    EXPECT_EQ(object->_image->sprite, closed);

    object->ChangeState(1);
    EXPECT_EQ(object->_image->sprite, open);
    EXPECT_EQ(object->gameObject().transform.Size(), (Vec2{40, 80}));
    // The pivot comes from the file Picture wrote beside the image and changes together with the
    // size.
    EXPECT_EQ(object->gameObject().transform.pivot, (Vec2{0.25f, 0}));
}

// Screen-transition lists fire when the object's x and the stage's x after the scroll share a sign.
struct ScrollCase {
    float objectX;
    float stageX;
    bool fires;
};

// The test framework finds this by argument type when it prints a parameter, so it has to stay in
// the same namespace as ScrollCase.
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << "object at " << c.objectX << " stage at " << c.stageX; }

class ScrollSignTest : public LevelFixture, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollSignTest, SameSideFiresAndZeroNever) {
    const ScrollCase c = GetParam();
    LevelData level;
    level._stageObjects = {MakeObject("Watcher", {c.objectX, 0}, {List(T::画面遷移, {MoveBy("Watcher", {0, 1})})})};
    Play(level);
    // The stage is placed by hand and the event raised directly, so only the sign rule is tested,
    // without a real scroll.
    stage->transform.localPosition.x = c.stageX;
    manager->MoveStageEvent();
    EXPECT_EQ(FindObject("Watcher")->gameObject().transform.localPosition.y, c.fires ? 1 : 0);
}

// Signs match for -100 with -360 and for 100 with 360. They differ for 100 with -360, and a zero
// on either side matches nothing, not even a negative partner.
INSTANTIATE_TEST_SUITE_P(Signs, ScrollSignTest,
                         ::testing::Values(ScrollCase{-100, -360, true}, ScrollCase{0, -360, false},
                                           ScrollCase{100, -360, false}, ScrollCase{100, 360, true},
                                           ScrollCase{-100, 0, false}),
                         PrintedCaseName());

TEST_F(StageObjectTest, AfterAScrollALaterListRunsOnlyIfTheEarlierFlowHasEnded) {
    LevelData level;
    level._stageObjects = {
        MakeObject("Slow", {-100, 0}, {List(T::画面遷移, {Delay(1), MoveBy("Slow", {0, 1})})}),
        MakeObject("Second", {-200, 0}, {List(T::画面遷移, {MoveBy("Second", {0, 1})})}),
        MakeObject("Hidden", {-300, 0}, {List(T::画面遷移, {MoveBy("Hidden", {0, 1})})}),
    };
    level._stageObjects[2]._isSpawn = false;
    Play(level);
    // All three objects have a negative x, so the sign rule lets each of them through and cannot
    // explain one staying put.
    stage->transform.localPosition.x = -360;
    manager->MoveStageEvent();
    // This is 1.5 seconds, enough for Slow's one-second delay to end. Second still has not moved,
    // so its list was skipped and not queued for later.
    Frames(90);
    EXPECT_EQ(FindObject("Slow")->gameObject().transform.localPosition.y, 1);
    EXPECT_EQ(FindObject("Second")->gameObject().transform.localPosition.y, 0);

    // Removes the delay from the live data, not the authored level, so Slow's flow now ends within
    // the call and Second gets its turn.
    FindObject("Slow")->ObjectData()._stageObjectEventResource[0]._eventResources[0]._events.erase(
        FindObject("Slow")->ObjectData()._stageObjectEventResource[0]._eventResources[0]._events.begin());
    manager->MoveStageEvent();
    EXPECT_EQ(FindObject("Second")->gameObject().transform.localPosition.y, 1) << "the first flow had no delay";
    EXPECT_EQ(FindObject("Hidden")->gameObject().transform.localPosition.y, 0) << "hidden objects take no part";
}

TEST_F(StageObjectTest, NonLoopingAnimationStopsOnItsLastFrame) {
    const Image* f0 = Picture("f0");
    const Image* f1 = Picture("f1", {120, 100});
    const Image* f2 = Picture("f2", {140, 100});
    StageObjectData clock = MakeObject("Clock", {0, 0});
    auto& state = clock._stageObjectEventResource[0];
    state._sprites = {f0, f1, f2};
    state._isAnimate = true;
    state.animationTime = 0.2f;
    state.isLooping = false;
    LevelData level;
    level._stageObjects = {clock};
    Play(level);
    StageObject* object = FindObject("Clock");
    std::vector<const Image*> shown;
    for (int i = 0; i < 4; ++i) {
        // Each 0.25 second frame passes the 0.2 second animation time once, moving on by one
        // picture. The short frame inside Play is too brief to count.
        Frames(1, 0.25f);
        shown.push_back(object->_image->sprite);
    }
    // A looping animation would show f0 again in third place.
    EXPECT_EQ(shown, (std::vector<const Image*>{f1, f2, f2, f2}));
    // The three pictures differ in width, so 140 proves the size follows the picture shown.
    EXPECT_EQ(object->gameObject().transform.Size(), (Vec2{140, 100}));
}

TEST_F(StageObjectTest, LowestLayerIsFrontmostAndTiesKeepListOrder) {
    EventResourceContainer relayer(E::レイヤ変更);
    relayer._stringResources = {"FrontB"};
    relayer._intResources = {5};
    LevelData level;
    // Back stands apart at x -250 because it lies behind the others, and a tap on its centre must
    // reach it.
    level._stageObjects = {MakeObject("Back", {-250, 0}, {List(T::タップ, {relayer})}), MakeObject("FrontA", {0, 0}),
                           MakeObject("FrontB", {0, 0}), MakeObject("Middle", {0, 0})};
    level._stageObjects[0]._layer = 9;
    level._stageObjects[3]._layer = 4;
    Play(level);
    const auto order = [&] {
        std::vector<std::string> names;
        for (const GameObject* child : stage->children()) names.push_back(child->name());
        return names;
    };
    // Children run from rearmost to frontmost, so layers 9, 4, 0, 0 are in falling order, and
    // FrontA stays ahead of FrontB as in the level's list.
    EXPECT_EQ(order(), (std::vector<std::string>{"Back", "Middle", "FrontA", "FrontB"}));

    Tap(Centre(FindObject("Back")->gameObject()));
    EXPECT_EQ(FindObject("FrontB")->ObjectData()._layer, 5);
    // With layer 5, FrontB moves between Back at 9 and Middle at 4.
    EXPECT_EQ(order(), (std::vector<std::string>{"Back", "FrontB", "Middle", "FrontA"}));
    EXPECT_EQ(level._stageObjects[2]._layer, 0) << "only the private copy changes";
}

TEST_F(StageObjectTest, ObjectStepsTakeEffectBeforeTheNextStep) {
    EventResourceContainer flip(E::オブジェクト反転);
    flip._stringResources = {"Box"};
    EventResourceContainer tapThrough(E::レイキャスト);
    tapThrough._stringResources = {"Box"};
    tapThrough._intResources = {2};
    EventResourceContainer tint(E::カラー変更);
    tint._stringResources = {"Box"};
    tint._colorResources = {Color{1, 0, 0, 1}};
    LevelData level;
    level._stageObjects = {MakeObject("Box", {100, 100})};
    Play(level);
    GameObject& box = FindObject("Box")->gameObject();
    // The uneven scale makes the flips visible, since two flips of an even one would leave no
    // trace.
    box.transform.localScale = {1, 2, 1};

    // Steps that name no object do nothing at all.
    const std::vector<EventResourceContainer> steps = {
        MoveBy("Box", {10, -5}), flip, flip, tapThrough, tint, Hide("Nobody"), State("Nobody", 3)};
    // An assertion that stops the test, as the checks below mean nothing if the flow was not
    // accepted.
    ASSERT_TRUE(manager->OnPlayEventFlow(steps));
    EXPECT_FALSE(manager->_isPlayingEvent) << "a flow without delays ends in the same call";
    EXPECT_EQ(box.transform.localPosition, (Vec3{110, 95, 0}));
    // Two flips bring x back to 1, but y ends at 1 and not 2, so a flip does more than change the
    // sign of x.
    EXPECT_EQ(box.transform.localScale, (Vec3{1, 1, 1}));
    EXPECT_FALSE(FindObject("Box")->_image->raycastTarget) << "any value but 1 switches hit testing off";
    EXPECT_EQ(FindObject("Box")->_image->color, (Color{1, 0, 0, 1}));
    // A missing object passes silently, while a missing state on an existing object is logged.
    EXPECT_FALSE(LoggedPart("Nobody"));
}

}  // namespace
}  // namespace MirvoEditor
