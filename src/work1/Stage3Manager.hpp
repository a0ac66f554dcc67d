// Stage 3: a penalty kick on the company pitch. With the goalkeeper lost in a book the boss scores and
// celebrates with the crowd while the worker walks off; against the keeper he misses and turns round.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage3Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage3Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage3Manager();
    void Fields(FieldVisitor& f) override;

    GameObject *boss2 = nullptr, *boss4 = nullptr, *boss7 = nullptr, *boss8 = nullptr, *boss9 = nullptr,
               *boss10 = nullptr, *boss11 = nullptr;
    GameObject *otsu1 = nullptr, *otsu2 = nullptr, *man1 = nullptr, *man2 = nullptr, *man3 = nullptr;
    GameObject *mobA1 = nullptr, *mobA2 = nullptr, *mobA3 = nullptr, *mobA4 = nullptr;
    GameObject *ball = nullptr, *goal1 = nullptr, *goal2 = nullptr, *book = nullptr, *trashbox1 = nullptr,
               *trashbox2 = nullptr;

    float otsuMoveValue = 0;
    float bossMoveValue = 0;
    bool usedBook = false;

    // Taps.
    void TapTrashbox1();
    void TapBook();
    void TapBall();
    // Continuations run by name.
    void TapBall_2();
    void TapBall_3();
    void GoalSetAgain();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(CaughtFlow()); }, .showEachStep = true};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover upBoss{.object = &boss11, .offset = {0, 18}};
    Mover downBoss{.object = &boss11, .offset = {0, -18}};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a", {"PICTURE3"}, {"PIC_NEW", "ITEM_NEW"}};
    static inline const Ending kOut{"cl,go/go1", "GO_a"};

    Sequence BossUpDown();
    Sequence Mobs();
    Sequence CaughtFlow();
};
