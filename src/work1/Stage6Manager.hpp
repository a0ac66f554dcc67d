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

    Picture boss2{this, "boss2"}, boss4{this, "boss4"}, boss12{this, "boss12"}, boss13{this, "boss13"},
            boss14{this, "boss14"}, boss19{this, "boss19"};
    Picture otsu1{this, "otsu1"}, man4{this, "man4"}, man5{this, "man5"}, woman1{this, "woman1"},
            woman2{this, "woman2"}, buka1{this, "buka1"}, buka2{this, "buka2"};
    Picture table1_R{this, "table1_R"}, table1_L{this, "table1_L"}, banana_a{this, "banana_a"},
            banana_b{this, "banana_b"};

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

    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(ClearFlow2()); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { After(0.5f, [this] { Out(kOut); }); }, .showEachStep = true};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a", {"PICTURE6"}};
    static inline const Ending kOut{"cl,go/go3", "GO_a"};

    void TapTable1_L_2();
    Sequence LeaveTable(std::string who);
    Sequence ClearFlow();
    Sequence ClearFlow2();
    Sequence RightTable();
};
