// Stage 10: an amusement park. A mother wants a photo of her boy with a bear: in the bear costume the boss
// poses for it while the worker walks out behind the camera. Opening the toilet finds a police officer.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage10Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage10Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage10Manager();

    Picture boss2{this, "boss2"}, boss13{this, "boss13"}, boss14{this, "boss14"}, boss15{this, "boss15"},
            boss29{this, "boss29"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, police1{this, "police1"};
    Picture boy1{this, "boy1"}, boy2{this, "boy2"}, mam1{this, "mam1"}, mam2{this, "mam2"};
    Picture toilet4{this, "toilet4"}, bear1{this, "bear1"}, bear2{this, "bear2"};

    float otsuMoveValue = 0;
    float policeMoveValue = 0;
    bool usedBear = false;

    void TapBear1();
    void TapToilet4();
    void TapEventPoint();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Clear(kClear); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(CaughtFlow()); }, .showEachStep = true};
    Mover policeStop{.object = &police1, .offset = {15, 0}, .steps = 42, .counter = &policeMoveValue,
                     .then = [this] { After(0.5f, [this] { Out(kPoliceOut); }); }, .showEachStep = true};

private:
    static inline const Ending kClear{"cl,go/cl5", "CL_d", {"PICTURE14"}};
    static inline const Ending kSeenOut{"cl,go/go1", "GO_a"};
    static inline const Ending kPoliceOut{"cl,go/go2", "GO_b", {"PICTURE13"}};

    Sequence OpenToilet();
    Sequence CaughtFlow();
};
