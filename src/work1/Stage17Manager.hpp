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
    void Fields(FieldVisitor& f) override;

    GameObject *boss2 = nullptr, *boss4 = nullptr, *boss45 = nullptr, *boss46 = nullptr, *boss47 = nullptr;
    GameObject *otsu1 = nullptr, *doll1 = nullptr, *doll2 = nullptr, *hole3 = nullptr, *sign = nullptr;
    GameObject* eventPoint = nullptr;  // shown once the sign covers the pit

    float otsuMoveValue = 0;
    float bossMoveValue = 0;
    bool usedUniform = false;

    void TapSign();
    void TapDoll1();
    void TapHole();
    void TapEventPoint();
    void Change();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { OtsuAwayEnd(); }};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a"};
    static inline const Ending kPitOut{"cl,go/go9", "GO_c"};

    void OtsuAwayEnd();
    Sequence FallIn();
};
