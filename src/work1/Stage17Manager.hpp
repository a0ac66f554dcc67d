// Stage 17: roadworks in front of a shop. The sign laid over the open pit makes the way across it; the
// uniform from the shop's dummy turns the boss into a traffic guard who waves the worker through and
// marches off. Tapping the open pit drops the worker in.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage17Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage17Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage17Manager();

    Picture boss2{this, "boss2"}, boss4{this, "boss4"}, boss45{this, "boss45"}, boss46{this, "boss46"},
            boss47{this, "boss47"};
    Picture otsu1{this, "otsu1"}, doll1{this, "doll1"}, doll2{this, "doll2"}, hole3{this, "hole3"},
            sign{this, "sign"};
    Picture eventPoint{this, "eventPoint"};  // shown once the sign covers the pit

    float otsuMoveValue = 0;
    float bossMoveValue = 0;
    bool usedUniform = false;

    void TapSign();
    void TapDoll1();
    void TapHole();
    void TapEventPoint();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { OtsuAwayEnd(); }};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a"};
    static inline const Ending kPitOut{"cl,go/go9", "GO_c"};

    void Change();
    void OtsuAwayEnd();
    Sequence FallIn();
};
