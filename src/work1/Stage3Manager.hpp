// Stage 3: a penalty kick on the company pitch. With the goalkeeper lost in a book the boss scores and
// celebrates with the crowd while the worker walks off; against the keeper he misses and turns round.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

// Hands control from a ball tap through delayed calls, movers and sequences to one of two endings.
// TapBall_2 reads usedBook a second after the tap: if set, GoalSetAgain runs BossUpDown and Mobs
// side by side and bossAway ends in the clear; if not, TapBall_3 starts otsuStop, which leads to
// CaughtFlow. The two worker movers can share otsuMoveValue because a kick starts only one of
// them.
class Stage3Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage3Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage3Manager();

    Picture boss2{this, "boss2"}, boss4{this, "boss4"}, boss7{this, "boss7"}, boss8{this, "boss8"},
            boss9{this, "boss9"}, boss10{this, "boss10"}, boss11{this, "boss11"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, man1{this, "man1"}, man2{this, "man2"}, man3{this, "man3"};
    Picture mobA1{this, "mobA1"}, mobA2{this, "mobA2"}, mobA3{this, "mobA3"}, mobA4{this, "mobA4"};
    Picture ball{this, "ball"}, goal1{this, "goal1"}, goal2{this, "goal2"}, book{this, "book"},
            trashbox1{this, "trashbox1"}, trashbox2{this, "trashbox2"};

    float otsuMoveValue = 0;
    float bossMoveValue = 0;
    bool usedBook = false;

    // Taps.
    void TapTrashbox1();
    void TapBook();
    void TapBall();

    // No follow-up here: BossUpDown starts it in its first pass, and the clear waits for bossAway.
    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(CaughtFlow()); }, .showEachStep = true};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};
    // No step count, so BossUpDown must stop it; up and down each run 0.7 seconds at 18 a step to
    // cancel out.
    Mover upBoss{.object = &boss11, .offset = {0, 18}};
    Mover downBoss{.object = &boss11, .offset = {0, -18}};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a", {"PICTURE3"}, {"PIC_NEW", "ITEM_NEW"}};
    static inline const Ending kOut{"cl,go/go1", "GO_a"};

    void GoalSetAgain();
    void TapBall_2();
    void TapBall_3();
    Sequence BossUpDown();
    Sequence Mobs();
    Sequence CaughtFlow();
};
