// Stage 6: lunch at a restaurant. A banana each sends the starving couple away from the left table; the
// boss sits down there behind the menu and the worker walks out. Under the right table hides a colleague.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage6Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage6Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage6Manager();
    void Fields(FieldVisitor& f) override;

    GameObject *boss2 = nullptr, *boss4 = nullptr, *boss12 = nullptr, *boss13 = nullptr, *boss14 = nullptr,
               *boss19 = nullptr;
    GameObject *otsu1 = nullptr, *man4 = nullptr, *man5 = nullptr, *woman1 = nullptr, *woman2 = nullptr,
               *buka1 = nullptr, *buka2 = nullptr;
    GameObject *table1_R = nullptr, *table1_L = nullptr, *banana_a = nullptr, *banana_b = nullptr;

    float otsuMoveValue = 0;
    float bossMoveValue = 0;
    bool usedBananaToMan = false;
    bool usedBananaToWoman = false;

    // Taps.
    void TapBanana_a();
    void TapBanana_b();
    void TapTable1_L();
    void TapTable2_L();
    void TapTable1_R();
    // Continuations run by name.
    void TapTable1_L_2();
    void OutFlow1_2();

    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(ClearFlow2()); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { After(0.5f, "OutFlow1_2"); }, .showEachStep = true};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a", {"PICTURE6"}};
    static inline const Ending kOut{"cl,go/go3", "GO_a"};

    Sequence LeaveTable(std::string who);
    Sequence ClearFlow();
    Sequence ClearFlow2();
    Sequence RightTable();
};
