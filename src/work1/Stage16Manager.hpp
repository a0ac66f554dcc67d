// Stage 16: a shaver, two sheep, two lockers and the way out, with the boss watching. Two shaves clear
// the way, one gets the worker caught, the shaver on the boss himself ends badly.
#pragma once
#include <string>
#include <string_view>

#include "work1/StageScript.hpp"

// Carries the stage from a tap or a dropped item to an ending: handlers swap pictures, then start
// a timed sequence or set a mover, and the mover's `then` callback picks what follows. Shaving a
// sheep raises `usedShaver`, which the event point reads to choose between the long walk out and
// the one that stops short. The long walk leads through OtsuAwayEnd and BossSet to `bossAway`,
// whose end calls Clear.
class Stage16Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage16Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage16Manager();

    // Pictures, one alternative each.
    Picture boss2{this, "boss2"}, boss4{this, "boss4"}, boss5{this, "boss5"}, boss13{this, "boss13"},
            boss14{this, "boss14"}, boss44{this, "boss44"}, boss60{this, "boss60"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, buka1{this, "buka1"}, buka2{this, "buka2"};
    Picture locker1_L{this, "locker1_L"}, locker1_R{this, "locker1_R"}, shaver{this, "shaver"};
    Picture sheep1_L{this, "sheep1_L"}, sheep1_R{this, "sheep1_R"}, sheep2_L{this, "sheep2_L"},
            sheep2_R{this, "sheep2_R"};
    Picture wool1{this, "wool1"}, wool2{this, "wool2"};

    float otsuMoveValue = 0;
    float bossMoveValue = 0;
    // Has to be true by the time `otsuStop` ends, as that callback reads it to choose Caught over
    // LockerOut.
    bool otsu2set = false;
    // At 0 the event point does nothing, at 1 it leads to the caught ending, at 2 to the clear.
    int usedShaver = 0;  // shaves so far

    // Taps.
    void TapLocker1_L();
    void TapLocker2_L();
    void TapLocker1_R();
    void TapShaver();
    void TapEventPoint();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { OtsuAwayEnd(); }};
    // Runs 70 steps of 10, so a worker placed at x -401 stops at 299.
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(otsu2set ? Caught(otsu1, otsu2, kOneSheepOut) : LockerOut()); }};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a"};
    static inline const Ending kOneSheepOut{"cl,go/go1", "GO_a", {"PICTURE24"}};
    static inline const Ending kLockerOut{"cl,go/go1", "GO_a", {"PICTURE23"}};
    static inline const Ending kShavedBossOut{"cl,go/go10", "CL_d", {"PICTURE25"}};

    void BossSet();
    Sequence BossOpensLocker();
    Sequence AfterUsedShaver(std::string side);
    Sequence LockerOut();
    void OtsuAwayEnd();
    void WoolSetting();
};
