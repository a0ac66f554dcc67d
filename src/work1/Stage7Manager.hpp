// Stage 7: the staff corridor with its lockers and restrooms. In the janitor's overalls from the locker
// the boss goes to mop the ladies' room and the worker slips out; the men's room holds a colleague who
// talks, and the ladies' room without the overalls brings the police.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage7Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage7Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage7Manager();
    void Fields(FieldVisitor& f) override;

    GameObject *boss2 = nullptr, *boss14 = nullptr, *boss20 = nullptr, *boss21 = nullptr, *boss23 = nullptr,
               *boss24 = nullptr;
    GameObject *otsu1 = nullptr, *mobB1 = nullptr, *mobB2 = nullptr, *buka2 = nullptr, *buka3 = nullptr,
               *buka4 = nullptr, *police1 = nullptr;
    GameObject *locker1_R = nullptr, *locker1_L = nullptr, *uniform1 = nullptr, *toile1 = nullptr,
               *toile2 = nullptr;

    float otsuMoveValue = 0;
    float policeMoveValue = 0;
    bool usedUniform = false;

    // Taps.
    void TapLocker1_R();
    void TapLocker2_R();
    void TapLocker1_L();
    void TapLocker2_L();
    void TapUniform1();
    void TapToilet1();
    void TapToilet2();
    // Continuations run by name.
    void OutFlow1_2();
    void OutFlow2();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { After(0.5f, "OutFlow1_2"); }};
    Mover policeStop{.object = &police1, .offset = {15, 0}, .steps = 42, .counter = &policeMoveValue,
                     .then = [this] { After(0.5f, "OutFlow2"); }, .showEachStep = true};

private:
    static inline const Ending kClear{"cl,go/cl3", "CL_b", {"PICTURE7", "PICTURE8"}};
    static inline const Ending kToldOnOut{"cl,go/go3", "GO_a"};
    static inline const Ending kPoliceOut{"cl,go/go4", "GO_b", {"PICTURE9"}};

    Sequence MensRoom();
    Sequence MobsMove();
};
