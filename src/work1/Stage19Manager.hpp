// Stage 19: a park with a bench, a trash box, two tufts of grass and a crack in the path. One sequence
// plays every ending of the bench walk: `resultNo` picks the upper-grass out (1), the bench out (2) or the
// clear (3), where the worker drops into the grass-covered hole.
#pragma once
#include <string>
#include <string_view>

#include "work1/StageScript.hpp"

class Stage19Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage19Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage19Manager();

    Picture boss2{this, "boss2"}, boss4{this, "boss4"}, boss13{this, "boss13"}, boss14{this, "boss14"},
            boss43{this, "boss43"}, boss45{this, "boss45"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, otsu3{this, "otsu3"}, otsu4{this, "otsu4"};
    Picture buka2{this, "buka2"}, buka7{this, "buka7"}, buka8{this, "buka8"};
    Picture crack5{this, "crack5"}, hole3{this, "hole3"}, grass1_U{this, "grass1_U"}, grass1_L{this, "grass1_L"},
            trashbox1{this, "trashbox1"}, trashbox2{this, "trashbox2"}, scoop{this, "scoop"}, grass2{this, "grass2"};

    float otsuMoveValue = 0;
    float bossMoveValue = 0;
    bool usedGrass = false;
    int resultNo = 0;  // 1 the upper-grass out, 2 the bench out, 3 the clear

    void TapGrass1_L();
    void TapTrashBbox1();
    void TapScoop();
    void TapGrass1_U();
    void TapBench();
    void TapHole();

    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { otsuMoveValue = 0; StartSequence(Flow()); }};
    // The jump up out of the walk.
    Mover otsuAtack{.object = &otsu3, .offset = {0, 4.8f}, .steps = 25, .counter = &otsuMoveValue,
                    .then = [this] { otsuMoveValue = 0; Set(otsuAtackFix); }};
    // Set in the step the jump ends: the bench out drifts on into the out, the clear drops into the hole
    // at once.
    Mover otsuAtackFix{.object = &otsu3, .offset = {5.52f, 3.92f}, .steps = 25, .counter = &otsuMoveValue,
                       .then = [this] {
                           if (resultNo == 3) StartSequence(ClearFlow());
                           else After(0.5f, [this] { Out(kBenchOut); });
                       },
                       .until = [this] { return resultNo == 3; }};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a", {"PICTURE28"}};
    static inline const Ending kGrassOut{"cl,go/go1", "GO_a", {"PICTURE29"}};
    static inline const Ending kBenchOut{"cl,go/go1", "GO_a"};
    static inline const Ending kHoleOut{"cl,go/go9", "GO_c"};

    Sequence UpperGrass();
    Sequence Flow();
    Sequence ClearFlow();
};
