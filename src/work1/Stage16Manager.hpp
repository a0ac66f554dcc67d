// Stage 16: a shaver, two sheep, two lockers and the way out, with the boss watching. Two shaves clear
// the way, one gets the worker caught, the shaver on the boss himself ends badly.
#pragma once
#include <string>
#include <string_view>

#include "work1/StageScript.hpp"

class Stage16Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage16Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage16Manager();
    void Fields(FieldVisitor& f) override;

    // Pictures, one alternative each.
    GameObject *boss2 = nullptr, *boss4 = nullptr, *boss5 = nullptr, *boss13 = nullptr, *boss14 = nullptr,
               *boss44 = nullptr, *boss60 = nullptr;
    GameObject *otsu1 = nullptr, *otsu2 = nullptr, *buka1 = nullptr, *buka2 = nullptr;
    GameObject *locker1_L = nullptr, *locker1_R = nullptr, *shaver = nullptr;
    GameObject *sheep1_L = nullptr, *sheep1_R = nullptr, *sheep2_L = nullptr, *sheep2_R = nullptr;
    GameObject *wool1 = nullptr, *wool2 = nullptr;

    float otsuMoveValue = 0;
    float bossMoveValue = 0;
    bool otsu2set = false;
    int usedShaver = 0;  // shaves so far

    // Taps.
    void TapLocker1_L();
    void TapLocker2_L();
    void TapLocker1_R();
    void TapShaver();
    void TapEventPoint();
    // Continuations run by name.
    void Out2();
    void BossSet();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { OtsuAwayEnd(); }};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(otsu2set ? Caught(otsu1, otsu2, kOneSheepOut) : LockerOut()); }};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a"};
    static inline const Ending kOneSheepOut{"cl,go/go1", "GO_a", {"PICTURE24"}};
    static inline const Ending kLockerOut{"cl,go/go1", "GO_a", {"PICTURE23"}};
    static inline const Ending kShavedBossOut{"cl,go/go10", "CL_d", {"PICTURE25"}};

    Sequence OpenLocker();
    Sequence AfterUsedShaver(std::string side);
    Sequence LockerOut();
    void OtsuAwayEnd();
    void WoolSetting();
};
