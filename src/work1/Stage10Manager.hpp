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
    void Fields(FieldVisitor& f) override;

    GameObject *boss2 = nullptr, *boss13 = nullptr, *boss14 = nullptr, *boss15 = nullptr, *boss29 = nullptr;
    GameObject *otsu1 = nullptr, *otsu2 = nullptr, *police1 = nullptr;
    GameObject *boy1 = nullptr, *boy2 = nullptr, *mam1 = nullptr, *mam2 = nullptr;
    GameObject *toilet4 = nullptr, *bear1 = nullptr, *bear2 = nullptr;

    float otsuMoveValue = 0;
    float policeMoveValue = 0;
    bool usedBear = false;

    void TapBear1();
    void TapToilet4();
    void TapEventPoint();
    void OutFlow2();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Clear(kClear); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(CaughtFlow()); }, .showEachStep = true};
    Mover policeStop{.object = &police1, .offset = {15, 0}, .steps = 42, .counter = &policeMoveValue,
                     .then = [this] { After(0.5f, "OutFlow2"); }, .showEachStep = true};

private:
    static inline const Ending kClear{"cl,go/cl5", "CL_d", {"PICTURE14"}};
    static inline const Ending kSeenOut{"cl,go/go1", "GO_a"};
    static inline const Ending kPoliceOut{"cl,go/go2", "GO_b", {"PICTURE13"}};

    Sequence OpenToilet();
    Sequence CaughtFlow();
};
