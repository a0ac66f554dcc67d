// Stage 22: the office's open day. The boss fishes the boy's balloon down with a rod, the rod hooks the
// okama's wig, the wig goes to the boss, and the chair under the window is the way out once the boss is
// busy admiring his new hair.
#pragma once
#include <string>
#include <string_view>

#include "work1/StageScript.hpp"

class Stage22Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage22Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage22Manager();

    Picture boss2{this, "boss2"}, boss13{this, "boss13"}, boss15{this, "boss15"}, boss36{this, "boss36"},
            boss40{this, "boss40"}, boss53{this, "boss53"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, boy3{this, "boy3"}, boy4{this, "boy4"}, boy5{this, "boy5"};
    Picture okama9{this, "okama9"}, okama10{this, "okama10"}, chair{this, "chair"}, rod1{this, "rod1"},
            rod2{this, "rod2"};

    float otsuMoveValue = 0;
    bool usedRod = false;  // the rod fetched the hair: the chair may be taken
    bool usedChair = false;
    bool usedHair = false;

    void TapBoy5();
    void TapChair();
    void TapMark();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kOut)); }};

private:
    void GetHair();
    void GetRod();
    static inline const Ending kClear{"cl,go/cl1", "CL_a", {"PICTURE31"}};
    static inline const Ending kOut{"cl,go/go1", "GO_a"};
};
