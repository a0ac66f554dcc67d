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
    void Fields(FieldVisitor& f) override;

    GameObject *boss2 = nullptr, *boss4 = nullptr, *boss19 = nullptr, *otsu1 = nullptr, *otsu2 = nullptr;
    GameObject *scoop = nullptr, *hole1 = nullptr, *hole2 = nullptr;
    GameObject *tire1a = nullptr, *tire1b = nullptr, *tire1c = nullptr;
    GameObject *tire2_1 = nullptr, *tire2_2 = nullptr, *tire2_3 = nullptr, *tire2_4 = nullptr;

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
    void ClearFlow();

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

    void OtsuAwayEnd();
    Sequence CaughtFlow();
};
