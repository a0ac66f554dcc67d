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
    // The kit's movers, then the dancing fan (one of his three movers a step), then the gun check.
    void FixedUpdate() override;

    Picture boss2{this, "boss2"}, boss14{this, "boss14"}, boss30{this, "boss30"}, boss31{this, "boss31"},
            boss32{this, "boss32"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, police1{this, "police1"}, jimi1{this, "jimi1"},
            jimi2{this, "jimi2"};
    Picture girl1{this, "girl1"}, ota2{this, "ota2"}, audience1{this, "audience1"}, audience2{this, "audience2"};
    Picture taiko{this, "taiko"}, stick{this, "stick"}, gun{this, "gun"};
    Picture trashbox1_R{this, "trashbox1_R"}, trashbox1_L{this, "trashbox1_L"}, trashbox2_R{this, "trashbox2_R"},
            trashbox2_L{this, "trashbox2_L"};
    Picture dialogPanel{this, "DialogPanel"};  // the got-an-item dialog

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

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 200, .counter = &otsuMoveValue,
                   .then = [this] { OtsuAwayEnd(); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kTaikoOut)); }};
    Mover policeStop{.object = &police1, .offset = {15, 0}, .steps = 42, .counter = &policeMoveValue,
                     .then = [this] { After(0.5f, [this] { Out(kPoliceOut); }); }, .showEachStep = true};
    Mover moveAudience{.object = &audience2, .offset = {0, 7}, .steps = 15, .counter = &audienceMoveValue,
                       .then = [this] { Set(otsuAway); }};

private:
    static inline const Ending kClear{"cl,go/cl6", "GO_a", {"PICTURE16"}};
    static inline const Ending kTaikoOut{"cl,go/go1", "GO_a"};
    static inline const Ending kPoliceOut{"cl,go/go6", "GO_b", {"PICTURE15"}};

    void SetAudience();
    void StepOta();
    void CheckGun();
    void OtsuAwayEnd();
};
