// Stage 11: a concert hall. The stick on the drum kit starts the boss's band: the audience rises, a fan
// dances to and fro in front of the stage and the worker slips out behind them. The stick on the taiko,
// the girl and the gun from the bin end badly.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage11Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage11Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage11Manager();
    void Fields(FieldVisitor& f) override;
    // The kit's movers, then the dancing fan (one of his three movers a step), then the gun check.
    void FixedUpdate() override;

    GameObject *boss2 = nullptr, *boss14 = nullptr, *boss30 = nullptr, *boss31 = nullptr, *boss32 = nullptr;
    GameObject *otsu1 = nullptr, *otsu2 = nullptr, *police1 = nullptr, *jimi1 = nullptr, *jimi2 = nullptr;
    GameObject *girl1 = nullptr, *ota2 = nullptr, *audience1 = nullptr, *audience2 = nullptr;
    GameObject *taiko = nullptr, *stick = nullptr, *gun = nullptr;
    GameObject *trashbox1_R = nullptr, *trashbox1_L = nullptr, *trashbox2_R = nullptr, *trashbox2_L = nullptr;
    GameObject* dialogPanel = nullptr;  // the got-an-item dialog

    float policeMoveValue = 0;
    float otsuMoveValue = 0;
    float audienceMoveValue = 0;
    float otaMoveValue = 0;
    bool moveOta = false, rightOta = false, leftOta = false;
    bool getGun = false;

    void TapTrash_R();
    void TapTrash_L();
    void TapStick();
    void TapGun();
    void TapGirl1();
    void SetAudience();
    void OutFlow2();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 200, .counter = &otsuMoveValue,
                   .then = [this] { OtsuAwayEnd(); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kTaikoOut)); }};
    Mover policeStop{.object = &police1, .offset = {15, 0}, .steps = 42, .counter = &policeMoveValue,
                     .then = [this] { After(0.5f, "OutFlow2"); }, .showEachStep = true};
    Mover moveAudience{.object = &audience2, .offset = {0, 7}, .steps = 15, .counter = &audienceMoveValue,
                       .then = [this] { Set(otsuAway); }};

private:
    static inline const Ending kClear{"cl,go/cl6", "GO_a", {"PICTURE16"}};
    static inline const Ending kTaikoOut{"cl,go/go1", "GO_a"};
    static inline const Ending kPoliceOut{"cl,go/go6", "GO_b", {"PICTURE15"}};

    void StepOta();
    void CheckGun();
    void OtsuAwayEnd();
};
