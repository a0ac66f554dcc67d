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
    void Fields(FieldVisitor& f) override;
    // The movers, then the gun check (the police come once the gun's dialog is closed).
    void FixedUpdate() override;

    GameObject *boss2 = nullptr, *boss14 = nullptr, *boss64 = nullptr, *boss65 = nullptr, *otsu1 = nullptr,
               *otsu2 = nullptr, *police1 = nullptr;
    GameObject *yanA5 = nullptr, *yanA6 = nullptr, *yanA7 = nullptr, *yanB7 = nullptr, *yanB8 = nullptr,
               *yanB9 = nullptr;
    GameObject *kabu1 = nullptr, *kabu2 = nullptr, *kabu2_2 = nullptr, *kabu3 = nullptr, *hole7 = nullptr,
               *hole8 = nullptr;
    GameObject *trashbox1 = nullptr, *trashbox2 = nullptr, *gun = nullptr, *bike1 = nullptr, *bike2 = nullptr,
               *eventPoint = nullptr;
    GameObject* dialogPanel = nullptr;  // the got-an-item dialog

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
    void OutFlow2();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught()); }, .showEachStep = true};
    Mover policeStop{.object = &police1, .offset = {15, 0}, .steps = 42, .counter = &policeMoveValue,
                     .then = [this] { After(0.5f, "OutFlow2"); }};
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
