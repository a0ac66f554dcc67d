// Stage 23: a giant turnip in the company's field. Two toughs and the boss pull it out and tumble over;
// the hole it leaves is the way out. Tapping the turnip itself, the motorbike, or picking up the gun from
// the trash box ends badly.
#pragma once
#include <string>
#include <string_view>

#include "work1/StageScript.hpp"

class Stage23Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage23Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage23Manager();

    Picture boss2{this, "boss2"}, boss14{this, "boss14"}, boss64{this, "boss64"}, boss65{this, "boss65"},
            otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, police1{this, "police1"};
    Picture yanA5{this, "yanA5"}, yanA6{this, "yanA6"}, yanA7{this, "yanA7"}, yanB7{this, "yanB7"},
            yanB8{this, "yanB8"}, yanB9{this, "yanB9"};
    Picture kabu1{this, "kabu1"}, kabu2{this, "kabu2"}, kabu2_2{this, "kabu2_2"}, kabu3{this, "kabu3"},
            hole7{this, "hole7"}, hole8{this, "hole8"};
    Picture trashbox1{this, "trashbox1"}, trashbox2{this, "trashbox2"}, gun{this, "gun"}, bike1{this, "bike1"},
            bike2{this, "bike2"}, eventPoint{this, "eventPoint"};
    Picture dialogPanel{this, "DialogPanel"};  // the got-an-item dialog

    float otsuMoveValue = 0;
    float policeMoveValue = 0;
    float mansMoveValue = 0;
    bool getGun = false;
    int outNo = 0;  // 2: caught by the turnip

    void TapTrashbox1();
    void TapGun();
    void TapBike1();
    void TapEventPoint();
    void TapKabu2();
    void TapHole7();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught()); }, .showEachStep = true};
    Mover policeStop{.object = &police1, .offset = {15, 0}, .steps = 42, .counter = &policeMoveValue,
                     .then = [this] { After(0.5f, [this] { Out(kPoliceOut); }); }};
    // The police come in the first step after the gun's dialog is closed: a check in every step.
    Mover gunCheck{.each = [this] { GunCheck(); }, .on = true};
    // The turnip comes out: the three pullers tilt and slide back, the turnip slides after them.
    Mover mansMove{.steps = 25, .counter = &mansMoveValue, .each = [this] { Tumble(); },
                   .then = [this] { Hide(eventPoint); StartSequence(AfterPull()); }};

private:
    static inline const Ending kClear{"cl,go/cl11", "CL_f"};
    static inline const Ending kOut{"cl,go/go1", "GO_a"};
    static inline const Ending kPoliceOut{"cl,go/go4", "GO_b"};

    void GunCheck();
    void Tumble();
    Sequence Pull();
    Sequence AfterPull();
    Sequence Caught();
};
