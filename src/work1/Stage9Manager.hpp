// Stage 9: a park with a sand pit and a pile of old tyres, the boss keeping watch by the gate. Three more
// tyres on the stack hide the way out from him; a hole dug in the sand comes up right in front of him.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage9Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage9Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage9Manager();

    Picture boss2{this, "boss2"}, boss4{this, "boss4"}, boss19{this, "boss19"}, otsu1{this, "otsu1"},
            otsu2{this, "otsu2"};
    Picture scoop{this, "scoop"}, hole1{this, "hole1"}, hole2{this, "hole2"};
    Picture tire1a{this, "tire1a"}, tire1b{this, "tire1b"}, tire1c{this, "tire1c"};
    Picture tire2_1{this, "tire2_1"}, tire2_2{this, "tire2_2"}, tire2_3{this, "tire2_3"}, tire2_4{this, "tire2_4"};

    float otsuMoveValue = 0;
    float bossMoveValue = 0;
    bool holeOut = false;
    int tireCount = 1;  // tyres on the stack; four hide the way out

    void TapScoop();
    void TapTire1a();
    void TapTire1b();
    void TapTire1c();
    void TapHole1();
    void TapEventPoint();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { OtsuAwayEnd(); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(CaughtFlow()); }};
    Mover bossAway{.object = &boss4, .offset = {-15, 0}, .steps = 59, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a"};
    static inline const Ending kSeenOverTheTires{"cl,go/go1", "GO_a", {"PICTURE12"}};
    static inline const Ending kUpOutOfTheHole{"cl,go/go5", "GO_a", {"PICTURE11"}};

    void ClearFlow();
    void OtsuAwayEnd();
    Sequence CaughtFlow();
};
