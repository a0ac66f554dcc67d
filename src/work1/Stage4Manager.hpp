// Stage 4: a clothes shop with two fitting rooms. From the spot by them, the boss goes to try on a suit in
// the left one and the worker walks out; the left curtain is a harmless look, the right one brings the police.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage4Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage4Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage4Manager();

    Picture boss2{this, "boss2"}, boss4{this, "boss4"}, boss12{this, "boss12"}, boss13{this, "boss13"},
            boss14{this, "boss14"}, boss15{this, "boss15"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, police1{this, "police1"}, curtain1_L{this, "curtain1_L"},
            curtain1_R{this, "curtain1_R"};

    float otsuMoveValue = 0;
    float bossMoveValue = 0;
    float policeMoveValue = 0;

    // Taps.
    void TapEventPoint1();
    void TapCurtain1_L();
    void TapEventPoint2();
    void TapCurtain1_R();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { OtsuAwayEnd(); }};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kCaughtOut)); }, .showEachStep = true};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover policeStop{.object = &police1, .offset = {15, 0}, .steps = 42, .counter = &policeMoveValue,
                     .then = [this] { After(0.5f, [this] { Out(kPoliceOut); }); }, .showEachStep = true};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a"};
    static inline const Ending kCaughtOut{"cl,go/go1", "GO_a"};
    static inline const Ending kPoliceOut{"cl,go/go2", "GO_b", {"PICTURE4"}};

    void BossAwayStart();
    void TapEventPoint2_2();
    Sequence LookLeft();
    Sequence LookRight();
    void OtsuAwayEnd();
};
