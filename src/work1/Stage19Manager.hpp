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
    void Fields(FieldVisitor& f) override;

    GameObject *boss2 = nullptr, *boss4 = nullptr, *boss13 = nullptr, *boss14 = nullptr, *boss43 = nullptr,
               *boss45 = nullptr;
    GameObject *otsu1 = nullptr, *otsu2 = nullptr, *otsu3 = nullptr, *otsu4 = nullptr;
    GameObject *buka2 = nullptr, *buka7 = nullptr, *buka8 = nullptr;
    GameObject *crack5 = nullptr, *hole3 = nullptr, *grass1_U = nullptr, *grass1_L = nullptr, *trashbox1 = nullptr,
               *trashbox2 = nullptr, *scoop = nullptr, *grass2 = nullptr;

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
    void TapHole_2();
    void Out2();

    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { otsuMoveValue = 0; StartSequence(Flow()); }};
    // The jump up out of the walk; then the bench out drifts on, the clear drops into the hole at once.
    Mover otsuAtack{.object = &otsu3, .offset = {0, 4.8f}, .steps = 25, .counter = &otsuMoveValue,
                    .then = [this] { AtackEnd(); }};
    Mover otsuAtackFix{.object = &otsu3, .offset = {5.52f, 3.92f}, .steps = 25, .counter = &otsuMoveValue,
                       .then = [this] { After(0.5f, "Out2"); }};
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
    void AtackEnd();
};
