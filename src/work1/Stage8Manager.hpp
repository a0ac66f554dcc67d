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
    // The movers, then the gun check.
    void FixedUpdate() override;

    Picture boss2{this, "boss2"}, boss4{this, "boss4"}, boss14{this, "boss14"}, boss25{this, "boss25"},
            boss26{this, "boss26"}, boss27{this, "boss27"}, boss28{this, "boss28"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, police1{this, "police1"};
    Picture trashbox1_R{this, "trashbox1_R"}, trashbox2_R{this, "trashbox2_R"}, trashbox1_L{this, "trashbox1_L"},
            trashbox2_L{this, "trashbox2_L"};
    Picture gun{this, "gun"}, regent{this, "regent"}, eventpoint{this, "eventpoint"};
    Picture dialogPanel{this, "DialogPanel"};  // the stage screen's got-an-item dialog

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

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { OtsuAwayEnd(); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(CaughtFlow()); }, .showEachStep = true};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 58, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover policeStop{.object = &police1, .offset = {15, 0}, .steps = 42, .counter = &policeMoveValue,
                     .then = [this] { After(0.5f, [this] { Out(kPoliceOut); }); }};

private:
    static inline const Ending kClear{"cl,go/cl4", "CL_c", {"PICTURE10"}};
    static inline const Ending kCaughtOut{"cl,go/go1", "GO_a"};
    static inline const Ending kPoliceOut{"cl,go/go4", "GO_b"};

    void BossAwayStart();
    void OtsuAwayEnd();
    void GunCheck();
    Sequence CaughtFlow();
};
