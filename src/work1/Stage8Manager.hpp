// Stage 8: the back street with two bins. The pompadour wig from the right bin keeps the boss admiring
// himself in a shop window while the worker walks off; the left bin holds a gun, and picking it up brings
// the police the moment its dialog is closed.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage8Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage8Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage8Manager();
    void Fields(FieldVisitor& f) override;
    // The movers, then the gun check.
    void FixedUpdate() override;

    GameObject *boss2 = nullptr, *boss4 = nullptr, *boss14 = nullptr, *boss25 = nullptr, *boss26 = nullptr,
               *boss27 = nullptr, *boss28 = nullptr;
    GameObject *otsu1 = nullptr, *otsu2 = nullptr, *police1 = nullptr;
    GameObject *trashbox1_R = nullptr, *trashbox2_R = nullptr, *trashbox1_L = nullptr, *trashbox2_L = nullptr;
    GameObject *gun = nullptr, *regent = nullptr, *eventpoint = nullptr;
    GameObject* dialogPanel = nullptr;  // the stage screen's got-an-item dialog

    float otsuMoveValue = 0;
    float bossMoveValue = 0;
    float policeMoveValue = 0;
    bool usedRegent = false;
    bool getGun = false;

    // Taps.
    void TapTrashbox1_R();
    void TapTrashbox1_L();
    void TapRegent();
    void TapGun();
    void TapEventPoint();
    // Continuations run by name.
    void BossAwayStart();
    void OutFlow2();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { OtsuAwayEnd(); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(CaughtFlow()); }, .showEachStep = true};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 58, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover policeStop{.object = &police1, .offset = {15, 0}, .steps = 42, .counter = &policeMoveValue,
                     .then = [this] { After(0.5f, "OutFlow2"); }};

private:
    static inline const Ending kClear{"cl,go/cl4", "CL_c", {"PICTURE10"}};
    static inline const Ending kCaughtOut{"cl,go/go1", "GO_a"};
    static inline const Ending kPoliceOut{"cl,go/go4", "GO_b"};

    void OtsuAwayEnd();
    void GunCheck();
    Sequence CaughtFlow();
};
