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
    void Fields(FieldVisitor& f) override;

    GameObject *boss2 = nullptr, *boss13 = nullptr, *boss15 = nullptr, *boss36 = nullptr, *boss40 = nullptr,
               *boss53 = nullptr;
    GameObject *otsu1 = nullptr, *otsu2 = nullptr, *boy3 = nullptr, *boy4 = nullptr, *boy5 = nullptr;
    GameObject *okama9 = nullptr, *okama10 = nullptr, *chair = nullptr, *rod1 = nullptr, *rod2 = nullptr;

    float otsuMoveValue = 0;
    bool usedRod = false;  // the rod fetched the hair: the chair may be taken
    bool usedChair = false;
    bool usedHair = false;

    void TapBoy5();
    void GetRod();
    void GetHair();
    void TapChair();
    void TapMark();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kOut)); }};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a", {"PICTURE31"}};
    static inline const Ending kOut{"cl,go/go1", "GO_a"};
};
