// Stage 15: the changing room of a sports club. The coat stand moved into the middle of the room hides the
// worker's dash past the boss to the exit; the other two doors bring the police.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage15Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage15Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage15Manager();

    Picture boss2{this, "boss2"}, boss13{this, "boss13"}, boss16{this, "boss16"}, boss41{this, "boss41"},
            boss42{this, "boss42"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, police1{this, "police1"};
    Picture locker1_L{this, "locker1_L"}, locker1_R{this, "locker1_R"}, stand{this, "stand"};

    float otsuMoveValue = 0;
    float policeMoveValue = 0;
    bool usedStand = false;

    void TapLocker1_L();
    void TapLocker2_L();
    void TapLocker1_R();
    void TapLocker2_R();
    void TapStand();
    void TapEventPoint1();
    void TapEventPoint2();
    void TapEventPoint3();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Clear(kClear); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kSeenOut)); }, .showEachStep = true};
    Mover policeStop{.object = &police1, .offset = {15, 0}, .steps = 42, .counter = &policeMoveValue,
                     .then = [this] { After(0.8f, [this] { Out(kPoliceOut); }); }};

private:
    static inline const Ending kClear{"cl,go/cl9", "CL_e"};
    static inline const Ending kSeenOut{"cl,go/go1", "GO_a"};
    static inline const Ending kPoliceOut{"cl,go/go8", "GO_a", {"PICTURE22"}};

    Sequence Police(int point);
};
