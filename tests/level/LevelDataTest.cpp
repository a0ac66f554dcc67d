// Tests of the level records: defaults, the default lists of a new step per kind, copy depths and the menu tables.
#include <gtest/gtest.h>

#include <functional>

#include "level/DragEventResources.hpp"
#include "level/EditorVersion.hpp"
#include "level/LayerNumber.hpp"
#include "level/LevelData.hpp"
#include "level/StepKinds.hpp"
#include "platform/Resources.hpp"

namespace MirvoEditor {
namespace {

using E = MirvoEvent;

// Two distinct images to tell sharing from copying.
const Image imageA{};
// The tests compare these two images by address, so their contents do not matter. Both have static
// storage and outlive each test, so the pointers stored in the records stay valid.
const Image imageB{};

// Expected values are written out as literals, not read from the record types' own constants, so a
// changed default fails here and has to be confirmed on purpose.
TEST(LevelDataDefaults, NewRecordsCarryTheAuthoredDefaults) {
    const LevelData level;
    EXPECT_EQ(level._version, "1.0.6");
    EXPECT_EQ(level._stageNumber, 0);
    EXPECT_EQ(level._stageColor, Color::White());
    EXPECT_EQ(level._backGround, nullptr);
    EXPECT_EQ(level._stageSelectImage, nullptr);
    EXPECT_TRUE(level._stageItems.empty());
    EXPECT_TRUE(level._stageObjects.empty());
    EXPECT_TRUE(level._startEventContainers.empty());
    // Each text starts as the code of its own language, so the index selects the language: 0 is
    // jp, 1 is us, 4 is ko. FilledLevel depends on this order when it puts an English hint at 1
    // and a Korean answer at 4. Reordering the list would move texts to other languages.
    const std::vector<std::string> placeholders = {"jp", "us", "zh-cn", "zh-tw", "ko"};
    EXPECT_EQ(level._hintTexts, placeholders) << "one entry per LocalizeTarget";
    EXPECT_EQ(level._answerTexts, placeholders);

    // ASSERT stops the test here if the list is empty, because the next line dereferences entry 0.
    ASSERT_EQ(level._playerData._playerStateData.size(), 1u);
    const PlayerStateData& state = *level._playerData._playerStateData[0];
    // One frame without an image differs from having no frames: the vector has size 1 and its
    // single entry is null.
    EXPECT_EQ(state._playerSprites, std::vector<const Image*>{nullptr});
    EXPECT_FLOAT_EQ(state._animationTime, 0.3f);
    EXPECT_FALSE(state._isAnimate);
    EXPECT_TRUE(state._stateChangeSound.empty());

    const StageItemData item;
    EXPECT_TRUE(item._isDisposable);
    EXPECT_EQ(item._name, "Item");
    EXPECT_EQ(StageItemData("Key")._name, "Key");

    const EventResources list;
    EXPECT_EQ(list.Trigger(), MirvoEventTrigger::なし);
    EXPECT_EQ(list.TriggerSprite(), nullptr);
    EXPECT_TRUE(list.Events().empty());
    // The editor version and the version a new level carries are separate values, "1.0.5" and
    // "1.0.6" here, so raising one does not raise the other.
    EXPECT_EQ(EditorVersion::version, "1.0.5");
}

TEST(LevelDataDefaults, NewStageObjectHasOneStateWithOneEmptyFrame) {
    const StageObjectData object;
    EXPECT_EQ(object._name, "Object");
    // The layer named 10 has the value 0, as LayerValuesCountFromTheFront checks, so a new
    // object's _layer is 0.
    EXPECT_EQ(object._layer, static_cast<int>(LayerNumber::レイヤー１０));
    EXPECT_EQ(object._scale, Vec2(100, 100));
    EXPECT_TRUE(object._isSpawn);
    EXPECT_FALSE(object._isReverse);
    EXPECT_TRUE(object._isDraw);
    ASSERT_EQ(object.StageObjectEventResource().size(), 1u);
    const StageObjectEventResources& state = object.StageObjectEventResource()[0];
    EXPECT_EQ(state._sprites, std::vector<const Image*>{nullptr});
    EXPECT_FALSE(state._isAnimate);
    EXPECT_FLOAT_EQ(state.animationTime, 0.0f);
    // Looping is on although _isAnimate is off and the time is 0; the two flags are independent,
    // so looping alone says nothing about whether the state animates.
    EXPECT_TRUE(state.isLooping);
    EXPECT_TRUE(state.EventResources().empty());
    // The single default frame is null, so the first state's sprite is null too. The call has to
    // cope with a state whose frame holds no image.
    EXPECT_EQ(object.FirstStateSprite(), nullptr);

    // Each constructor overrides just what it is given: "Door" keeps position (0, 0), and the
    // object built from a position keeps the name "Object".
    const StageObjectData named("Door"), placed(Vec2{10, -20}), both("Desk", Vec2{5, 6});
    EXPECT_EQ(named._name, "Door");
    EXPECT_EQ(named._position, Vec2(0, 0));
    EXPECT_EQ(placed._name, "Object");
    EXPECT_EQ(placed._position, Vec2(10, -20));
    EXPECT_EQ(both._name, "Desk");
    EXPECT_EQ(both._position, Vec2(5, 6));
    // The constructor that takes both arguments must still create the first state, since other
    // tests index state 0 right after construction.
    EXPECT_EQ(both.StageObjectEventResource().size(), 1u);
}

// Names and values run in opposite directions. The three points checked fit value = 10 minus the
// number in the name: 10 gives 0, 5 gives 5 and 1 gives 9. Code that stores or compares _layer
// works with the value, so mixing it up with the number in the name picks the wrong layer.
TEST(LevelDataDefaults, LayerValuesCountFromTheFront) {
    EXPECT_EQ(static_cast<int>(LayerNumber::レイヤー１０), 0);
    EXPECT_EQ(static_cast<int>(LayerNumber::レイヤー５), 5);
    EXPECT_EQ(static_cast<int>(LayerNumber::レイヤー１), 9);
}

// The lists a new step of each kind holds; every list a row does not fill must be absent.
struct DefaultLists {
    std::vector<E> kinds;
    // Runs on a default-built step, whose lists are all absent, so a list the function leaves
    // alone is expected to be absent as well.
    std::function<void(EventResourceContainer&)> fill;
};

// For each kind the test builds the expected lists by hand and compares all seven with those of a
// freshly built step. The lists are optionals, and an absent optional does not equal one holding
// an empty vector, so a constructor that creates an empty list instead of none fails.
TEST(EventResourceContainerDefaults, EachKindGetsItsListsAndNoOthers) {
    using V = std::vector<int>;
    using F = std::vector<float>;
    using S = std::vector<std::string>;
    // Braces here give entries, not sizes: V{0} is one entry of 0, F{1} is one entry of 1, F{0, 0}
    // is two entries, and S{""} is one empty string rather than an empty list.
    const std::vector<DefaultLists> table = {
        {{E::オブジェクト生成, E::オブジェクト削除, E::アイテム取得, E::アイテム削除, E::オブジェクト反転, E::ステージ変更},
         [](auto& s) { s._stringResources = S{""}; }},
        {{E::オブジェクト移動}, [](auto& s) {
             s._intResources = V{0};
             s._floatResources = F{1};
             s._stringResources = S{""};
             // The outer braces are the list and the inner ones a single Vec2, so this is one
             // vector (0, 0), not two numbers.
             s._vectorResources = std::vector<Vec2>{{0, 0}};
         }},
        {{E::アイテム合成}, [](auto& s) { s._stringResources = S{"", "", ""}; }},
        {{E::ゲームクリア, E::ゲームオーバー}, [](auto& s) { s._spriteResources = std::vector<const Image*>{nullptr}; }},
        {{E::イベント遅延, E::フェードイン, E::フェードアウト}, [](auto& s) { s._floatResources = F{1}; }},
        {{E::ステート変更, E::レイヤ変更, E::レイキャスト}, [](auto& s) {
             s._intResources = V{0};
             s._stringResources = S{""};
         }},
        {{E::音再生}, [](auto& s) { s._clipResources = S{""}; }},
        {{E::オブジェクト回転}, [](auto& s) {
             s._floatResources = F{0, 0};
             s._stringResources = S{""};
         }},
        {{E::アイテム分岐, E::オブジェクト分岐}, [](auto& s) {
             // Item and object branches start with three integers, while state and player branches
             // start with four. The player branch has one string where the other three have two,
             // so the four branch kinds cannot share one row.
             s._intResources = V{0, 0, 0};
             s._stringResources = S{"", ""};
         }},
        {{E::ステート分岐}, [](auto& s) {
             s._intResources = V{0, 0, 0, 0};
             s._stringResources = S{"", ""};
         }},
        {{E::プレイヤー分岐}, [](auto& s) {
             s._intResources = V{0, 0, 0, 0};
             s._stringResources = S{""};
         }},
        {{E::主人公ステート変更}, [](auto& s) { s._intResources = V{0}; }},
        {{E::別フロー呼び出し}, [](auto& s) {
             s._intResources = V{0, 0};
             s._stringResources = S{""};
         }},
        {{E::カラー変更}, [](auto& s) {
             s._stringResources = S{""};
             s._colorResources = std::vector<Color>{Color::White()};
         }},
        {{E::主人公非表示, E::主人公表示, E::画面固定, E::画面揺れ}, [](auto&) {}},
    };
    // Counts the kinds visited in all rows for the final comparison with MAX. A kind added to the
    // enum without a row raises MAX but not this count, so the test fails until a row is written.
    // The check sees just the total, so keep each kind in exactly one row.
    int covered = 0;
    for (const auto& row : table) {
        for (E kind : row.kinds) {
            ++covered;
            // The list comparisons do not mention the kind, so the trace adds its name to each
            // failure message.
            SCOPED_TRACE(std::string(MemberName(kind)));
            // The expected step is default-built and therefore reports オブジェクト生成 as its event
            // whatever the row. That is why Event() is compared with kind further down and not
            // with expected.
            EventResourceContainer expected;
            row.fill(expected);
            const EventResourceContainer step(kind);
            EXPECT_EQ(step.Event(), kind);
            EXPECT_EQ(step._intResources, expected._intResources);
            EXPECT_EQ(step._floatResources, expected._floatResources);
            EXPECT_EQ(step._stringResources, expected._stringResources);
            EXPECT_EQ(step._vectorResources, expected._vectorResources);
            EXPECT_EQ(step._spriteResources, expected._spriteResources);
            EXPECT_EQ(step._clipResources, expected._clipResources);
            EXPECT_EQ(step._colorResources, expected._colorResources);
        }
    }
    EXPECT_EQ(covered, static_cast<int>(E::MAX)) << "every kind has a row";
}

// Ties the default lists to the table of step kinds. The table says how many entries of each list
// a kind reads, and a new step must hold at least that many, or running it untouched would read
// past the end of a list. Holding more is allowed, hence GE and not EQ. When a kind's reads grow,
// its default lists have to grow with them.
TEST(EventResourceContainerDefaults, DefaultListsHoldEveryEntryTheKindReads) {
    // An absent list counts as 0 entries, so it passes exactly when the table says the kind reads
    // nothing from it.
    auto size = [](const auto& list) { return list ? static_cast<int>(list->size()) : 0; };
    // Casting the counter to a kind relies on the enum values running from 0 to MAX - 1 without
    // gaps.
    for (int k = 0; k < static_cast<int>(E::MAX); ++k) {
        const E kind = static_cast<E>(k);
        SCOPED_TRACE(std::string(MemberName(kind)));
        const EventResourceContainer step(kind);
        const StepReads& reads = StepKindOf(kind).reads;
        EXPECT_GE(size(step._intResources), reads.ints);
        EXPECT_GE(size(step._floatResources), reads.floats);
        EXPECT_GE(size(step._stringResources), reads.strings);
        EXPECT_GE(size(step._vectorResources), reads.vectors);
        EXPECT_GE(size(step._spriteResources), reads.sprites);
        EXPECT_GE(size(step._clipResources), reads.clips);
        EXPECT_GE(size(step._colorResources), reads.colors);
    }
}

TEST(EventResourceContainerDefaults, DefaultStepHasEveryListAbsent) {
    const EventResourceContainer step;
    // The event is the same as for a step built with E::オブジェクト生成, but the lists are not: that step
    // gets one empty string, this one gets no list at all. Code that needs the default entries has
    // to use the constructor that takes the kind.
    EXPECT_EQ(step.Event(), E::オブジェクト生成);
    // Each operand asks whether the optional holds a list, not whether the list has entries, so a
    // present but empty list would fail here.
    EXPECT_FALSE(step._intResources || step._floatResources || step._stringResources || step._vectorResources ||
                 step._spriteResources || step._clipResources || step._colorResources);
}

TEST(MirvoEventNames, BranchKindsAreTheMembersNamedBranch) {
    // The loop runs up to and including MAX, so MAX itself is checked not to count as a branch.
    for (int k = 0; k <= static_cast<int>(E::MAX); ++k) {
        const E kind = static_cast<E>(k);
        // MAX marks the end of the kinds and is not a kind of its own, so it is not looked up in
        // the table.
        if (kind != E::MAX) {
            EXPECT_EQ(StepKindOf(kind).kind, kind) << "the table's rows are in the order of the kinds";
        }
        const bool branch = kind == E::アイテム分岐 || kind == E::オブジェクト分岐 || kind == E::ステート分岐 || kind == E::プレイヤー分岐;
        EXPECT_EQ(IsBranch(kind), branch) << MemberName(kind);
    }
    // The member's name is spelled レイヤ変更, while the menu label for the same kind is レイヤー変更, so the
    // two texts cannot stand in for each other.
    EXPECT_EQ(MemberName(E::レイヤ変更), "レイヤ変更");
    EXPECT_EQ(MemberName(E::MAX), "MAX");
    // The table above covers 29 kinds, so MAX is 29 and 30 lies one past it. Values outside the
    // enum must give an empty name, and IsBranch must answer false for them, also below zero,
    // without reading outside a table.
    EXPECT_EQ(MemberName(static_cast<E>(30)), "");
    EXPECT_FALSE(IsBranch(static_cast<E>(-1)));
}

// ---- copy depths ----

TEST(LevelDataCopy, StepCopiesPresentListsAndKeepsAbsentOnesAbsent) {
    // A new step of this kind has a sprite list with one null entry, so entry 0 can be assigned
    // right away. The integer list is added by hand to have a second list to copy.
    EventResourceContainer source(E::ゲームクリア);
    (*source._spriteResources)[0] = &imageA;
    source._intResources = std::vector<int>{4, 5};
    EventResourceContainer copy(source);
    EXPECT_FALSE(copy._floatResources.has_value()) << "an absent list stays absent, not empty";
    EXPECT_FALSE(copy._stringResources.has_value());
    ASSERT_TRUE(copy._spriteResources);
    EXPECT_EQ((*copy._spriteResources)[0], &imageA) << "images are shared";
    (*copy._intResources)[0] = 9;
    // Growing the copy's sprite list must not reach the source: the image pointers are shared, but
    // the list that holds them is not.
    copy._spriteResources->push_back(&imageB);
    EXPECT_EQ(*source._intResources, (std::vector<int>{4, 5})) << "the copy's lists are new lists";
    EXPECT_EQ(source._spriteResources->size(), 1u);
}

TEST(LevelDataCopy, StageObjectCopyHasExactlyTheSourceStates) {
    StageObjectData source("Door", Vec2{1, 2});
    source._layer = 7;
    source._scale = {30, 40};
    source._isSpawn = false;
    source._isReverse = true;
    source._isDraw = false;
    // The constructor already made one state, so this adds two more. The values below go into the
    // last one, index 2, to show that states past the first are copied with their contents.
    source._stageObjectEventResource.resize(3);
    source._stageObjectEventResource[2]._sprites = {&imageA, &imageB};
    source._stageObjectEventResource[2]._isAnimate = true;
    source._stageObjectEventResource[2].animationTime = 0.2f;
    source._stageObjectEventResource[2].isLooping = false;
    EventResources tap;
    tap._trigger = MirvoEventTrigger::タップ;
    tap._triggerSprite = &imageB;
    // A step of this kind starts with one empty string, which the at(0) calls further down rely
    // on.
    tap._events.emplace_back(E::オブジェクト生成);
    source._stageObjectEventResource[2]._eventResources.push_back(tap);

    StageObjectData copy(source);
    EXPECT_EQ(copy._name, "Door");
    EXPECT_EQ(copy._layer, 7);
    EXPECT_EQ(copy._position, Vec2(1, 2));
    EXPECT_EQ(copy._scale, Vec2(30, 40));
    EXPECT_FALSE(copy._isSpawn);
    EXPECT_TRUE(copy._isReverse);
    EXPECT_FALSE(copy._isDraw);
    // A copy that appended the source's states to its own default state would end up with 4 here.
    ASSERT_EQ(copy._stageObjectEventResource.size(), 3u) << "the default state is not kept";
    const auto& state = copy._stageObjectEventResource[2];
    EXPECT_EQ(state._sprites, (std::vector<const Image*>{&imageA, &imageB}));
    EXPECT_TRUE(state._isAnimate);
    EXPECT_FLOAT_EQ(state.animationTime, 0.2f);
    EXPECT_FALSE(state.isLooping);
    ASSERT_EQ(state._eventResources.size(), 1u);
    EXPECT_EQ(state._eventResources[0].Trigger(), MirvoEventTrigger::タップ);
    EXPECT_EQ(state._eventResources[0].TriggerSprite(), &imageB);

    // Reaches through the state, the event list and the step down to a single string. If any of
    // these levels were shared, "Changed" would also show up in the source.
    copy._stageObjectEventResource[2]._eventResources[0]._events[0]._stringResources->at(0) = "Changed";
    copy._stageObjectEventResource[2]._sprites.push_back(nullptr);
    EXPECT_EQ(source._stageObjectEventResource[2]._eventResources[0]._events[0]._stringResources->at(0), "")
        << "steps are copied, not shared";
    EXPECT_EQ(source._stageObjectEventResource[2]._sprites.size(), 2u) << "the frame list is a new list";
}

// The list of states is copied, but its entries are shared pointers, so both records point to the
// same state objects. A change made to a state through the copy is therefore seen by the source as
// well.
TEST(LevelDataCopy, PlayerDataCopySharesItsStates) {
    PlayerData source;
    source._startPosition = {3, 4};
    // Joins the default state at index 0, so both lists have size 2 and the test can work on index
    // 1.
    source._playerStateData.push_back(std::make_shared<PlayerStateData>());
    PlayerData copy(source);
    EXPECT_EQ(copy._startPosition, Vec2(3, 4));
    ASSERT_EQ(copy._playerStateData.size(), 2u);
    copy._playerStateData[1]->_animationTime = 2.0f;
    EXPECT_FLOAT_EQ(source._playerStateData[1]->_animationTime, 2.0f) << "the states themselves are shared";
    copy._playerStateData.pop_back();
    EXPECT_EQ(source._playerStateData.size(), 2u) << "the list is a new list";
}

// Copying a state on its own carries over the trigger image and leaves the frames, time, animation
// flag and sound at their defaults. PlayerData's copy does not go through this, because it shares
// the state objects. Code that needs a full duplicate has to set the other fields itself.
TEST(LevelDataCopy, PlayerStateCopyKeepsOnlyTheTriggerImage) {
    PlayerStateData source;
    source._playerSprites = {&imageA, &imageB};
    source._animationTime = 1.5f;
    source._isAnimate = true;
    source._triggerSprite = &imageA;
    source._stateChangeSound = "Sound/set";
    const PlayerStateData copy(source);
    EXPECT_EQ(copy._triggerSprite, &imageA);
    EXPECT_EQ(copy._playerSprites, std::vector<const Image*>{nullptr});
    EXPECT_FLOAT_EQ(copy._animationTime, 0.3f);
    EXPECT_FALSE(copy._isAnimate);
    EXPECT_TRUE(copy._stateChangeSound.empty());
}

// The copy keeps the item image and the steps, while the trigger and its sprite fall back to なし
// and null. Code that copies a drag list and still needs its trigger has to set it again.
TEST(LevelDataCopy, DragListCopyKeepsItsItemAndStepsButNotTheBaseTrigger) {
    DragEventResources source;
    source._trigger = MirvoEventTrigger::ドラッグ;
    source._triggerSprite = &imageA;
    source._triggerItem = &imageB;
    source._events.emplace_back(E::音再生);
    const DragEventResources copy(source);
    EXPECT_EQ(copy._triggerItem, &imageB);
    ASSERT_EQ(copy._events.size(), 1u);
    EXPECT_EQ(copy._events[0].Event(), E::音再生);
    EXPECT_EQ(copy._trigger, MirvoEventTrigger::なし);
    EXPECT_EQ(copy._triggerSprite, nullptr);
}

// Builds a level whose version, number, images and lists differ from those of a new one, so a
// field left out by a copy shows up as its default: "1.0.6" instead of "1.0.4", or stage 0 instead
// of 12.
LevelData FilledLevel() {
    LevelData level;
    level._version = "1.0.4";
    level._stageNumber = 12;
    level._stageColor = {0.5f, 0.6f, 0.7f, 1};
    level._playerData._startPosition = {0, -300};
    level._backGround = &imageA;
    level._stageSelectImage = &imageB;
    level._stageItems.emplace_back("Key");
    level._stageItems[0]._sprite = &imageB;
    level._stageItems[0]._isDisposable = false;
    level._stageObjects.emplace_back("Boss", Vec2{100, 0});
    // A new fade-in step has a float list with one entry of 1, which the copy test later
    // overwrites with 9 in the copy and expects to find unchanged in the source.
    level._startEventContainers.emplace_back(E::フェードイン);
    level._hintTexts[1] = "Look behind the desk";
    level._answerTexts[4] = "책상 뒤를 보자";
    return level;
}

TEST(LevelDataCopy, LevelCopyIsDeepExceptImagesAndProtagonistStates) {
    const LevelData source = FilledLevel();
    // Both ways of copying have to agree, so one set of checks runs for each. The second round
    // also starts from the same source and would fail if the first had altered it.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "copy constructor" : "CopyValue");
        LevelData copy;
        // The copy constructor makes a temporary, which is then assigned to the existing level, so
        // this way exercises LevelData's assignment as well.
        if (way == 0) copy = LevelData(source);
        else copy.CopyValue(source);
        EXPECT_EQ(copy._version, "1.0.4");
        EXPECT_EQ(copy._stageNumber, 12);
        EXPECT_EQ(copy._stageColor, (Color{0.5f, 0.6f, 0.7f, 1}));
        EXPECT_EQ(copy._playerData._startPosition, Vec2(0, -300));
        EXPECT_EQ(copy._backGround, &imageA);
        EXPECT_EQ(copy._stageSelectImage, &imageB);
        ASSERT_EQ(copy._stageItems.size(), 1u);
        EXPECT_EQ(copy._stageItems[0]._name, "Key");
        EXPECT_EQ(copy._stageItems[0]._sprite, &imageB);
        EXPECT_FALSE(copy._stageItems[0]._isDisposable);
        ASSERT_EQ(copy._stageObjects.size(), 1u);
        ASSERT_EQ(copy._startEventContainers.size(), 1u);
        EXPECT_EQ(copy._hintTexts, source._hintTexts);
        EXPECT_EQ(copy._answerTexts, source._answerTexts);
        // Compares the pointers, not the contents: the protagonist's states are the one part
        // besides images that a level and its copy share.
        EXPECT_EQ(copy._playerData._playerStateData[0], source._playerData._playerStateData[0]);

        copy._stageObjects[0]._layer = 3;  // as a layer-change step does in the private copy
        copy._stageItems[0]._name = "Coin";
        copy._hintTexts[0] = "x";
        (*copy._startEventContainers[0]._floatResources)[0] = 9;
        EXPECT_EQ(source._stageObjects[0]._layer, 0) << "the authored level is never changed through a copy";
        EXPECT_EQ(source._stageItems[0]._name, "Key");
        EXPECT_EQ(source._hintTexts[0], "jp");
        EXPECT_FLOAT_EQ((*source._startEventContainers[0]._floatResources)[0], 1.0f);
    }
}

// CopyValue has to replace and not append. The target starts with two objects, "Boss" and "Extra",
// and copying a new level into it must leave none, and no images either.
TEST(LevelDataCopy, CopyValueReplacesWhatTheLevelHeld) {
    LevelData target = FilledLevel();
    target._stageObjects.emplace_back("Extra");
    const LevelData empty;
    target.CopyValue(empty);
    EXPECT_TRUE(target._stageObjects.empty());
    EXPECT_TRUE(target._stageItems.empty());
    EXPECT_EQ(target._backGround, nullptr);
    // The target now equals a new level, so it should still report "1.0.6" after the copy onto
    // itself.
    target.CopyValue(target);  // onto itself: unchanged
    EXPECT_EQ(target._version, "1.0.6");
}

// ---- menu tables ----

TEST(EventMenuTables, OrderAndSizes) {
    // Vectors of pairs are compared entry by entry, so this fixes the order of the rows as well as
    // their labels. The labels cannot be derived from MemberName: the branch rows carry the prefix
    // 条件分岐/, and レイヤ変更 is labelled レイヤー変更.
    const std::vector<std::pair<std::string, E>> full = {
        {"オブジェクト生成", E::オブジェクト生成}, {"オブジェクト移動", E::オブジェクト移動},
        {"オブジェクト回転", E::オブジェクト回転}, {"オブジェクト削除", E::オブジェクト削除},
        {"オブジェクト反転", E::オブジェクト反転}, {"ステート変更", E::ステート変更},
        {"レイヤー変更", E::レイヤ変更}, {"アイテム取得", E::アイテム取得},
        {"アイテム合成", E::アイテム合成}, {"アイテム削除", E::アイテム削除},
        {"条件分岐/アイテム分岐", E::アイテム分岐}, {"条件分岐/オブジェクト", E::オブジェクト分岐},
        {"条件分岐/ステート", E::ステート分岐}, {"条件分岐/プレイヤー", E::プレイヤー分岐},
        {"ゲームクリア", E::ゲームクリア}, {"ゲームオーバー", E::ゲームオーバー},
        {"イベント遅延", E::イベント遅延}, {"音再生", E::音再生},
        {"フェードイン", E::フェードイン}, {"フェードアウト", E::フェードアウト},
        {"主人公非表示", E::主人公非表示}, {"主人公表示", E::主人公表示},
        {"主人公ステート変更", E::主人公ステート変更}, {"ステージ変更", E::ステージ変更},
        {"画面固定", E::画面固定}, {"レイキャスト", E::レイキャスト},
        {"別フロー呼び出し", E::別フロー呼び出し}, {"画面揺れ", E::画面揺れ},
        {"カラー変更", E::カラー変更},
    };
    EXPECT_EQ(EventResourceContainer::EventMenuDictionary(), full);

    // The start menu is the full menu without rows 11 to 16, 27 and 28.
    std::vector<std::pair<std::string, E>> start;
    // Rows count from 1, hence full[row - 1]. Rows 11 to 14 are the four branches, 15 and 16 are
    // game clear and game over, 27 is the flow call and 28 the screen shake. This limits just what
    // the menu offers: start steps can still hold such kinds, as the level file and level manager
    // tests do with a game clear.
    for (size_t row = 1; row <= full.size(); ++row)
        if (!((row >= 11 && row <= 16) || row == 27 || row == 28)) start.push_back(full[row - 1]);
    // 29 rows minus 8 left out gives 21. Inserting a row in the middle of the full menu shifts the
    // numbers in the condition above, so they need checking together.
    ASSERT_EQ(start.size(), 21u);
    EXPECT_EQ(EventResourceContainer::StartEventMenuDictionary(), start);
}

}  // namespace
}  // namespace MirvoEditor
