// Stage 18: two cracks in the wall, a hammer and two lockers, with the boss watching. Hammered open, the
// left crack is the way out; tapped before that it only draws the boss's eye, and the hammer on the right
// crack has the boss break the wall himself.
#pragma once
#include <string>
#include <string_view>

#include "work1/StageScript.hpp"

class Stage18Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage18Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage18Manager();

    Picture boss2{this, "boss2"}, boss4{this, "boss4"}, boss14{this, "boss14"}, boss42{this, "boss42"},
            boss48{this, "boss48"}, boss61{this, "boss61"}, boss62{this, "boss62"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, locker1_R{this, "locker1_R"}, locker1_L{this, "locker1_L"},
            hummer{this, "hummer"};
    Picture crack1_R{this, "crack1_R"}, crack1_L{this, "crack1_L"}, crack2{this, "crack2"}, crack3{this, "crack3"},
            crack4{this, "crack4"};

    float otsuMoveValue = 0;
    float bossMoveValue = 0;

    void TapLocker1_R();
    void TapLocker1_L();
    void TapLocker2_R();
    void TapLocker2_L();
    void TapHummer();
    void TapCrack1_L();
    void TapCrack2();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { OtsuAwayEnd(); }};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kCrackOut)); }};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a", {"PICTURE27"}};
    static inline const Ending kCrackOut{"cl,go/go1", "GO_a"};
    static inline const Ending kWallOut{"cl,go/go1", "GO_a", {"PICTURE26"}};

    void ChangeBoss();
    Sequence HammerRight();
    Sequence HammerLeft();
    void OtsuAwayEnd();
};
