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

    Picture boss2{this, "boss2"}, boss14{this, "boss14"}, boss20{this, "boss20"}, boss21{this, "boss21"},
            boss23{this, "boss23"}, boss24{this, "boss24"};
    Picture otsu1{this, "otsu1"}, mobB1{this, "mobB1"}, mobB2{this, "mobB2"}, buka2{this, "buka2"},
            buka3{this, "buka3"}, buka4{this, "buka4"}, police1{this, "police1"};
    Picture locker1_R{this, "locker1_R"}, locker1_L{this, "locker1_L"}, uniform1{this, "uniform1"},
            toile1{this, "toile1"}, toile2{this, "toile2"};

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

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { After(0.5f, [this] { Out(kToldOnOut); }); }};
    Mover policeStop{.object = &police1, .offset = {15, 0}, .steps = 42, .counter = &policeMoveValue,
                     .then = [this] { After(0.5f, [this] { Out(kPoliceOut); }); }, .showEachStep = true};

private:
    static inline const Ending kClear{"cl,go/cl3", "CL_b", {"PICTURE7", "PICTURE8"}};
    static inline const Ending kToldOnOut{"cl,go/go3", "GO_a"};
    static inline const Ending kPoliceOut{"cl,go/go4", "GO_b", {"PICTURE9"}};

    Sequence MensRoom();
    Sequence MobsMove();
};
