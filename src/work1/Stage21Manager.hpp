// Stage 21: the company beach day. Two holes to dig with one shovel: in the right one the boss buries
// himself and the worker walks off, as long as the seaweed hides the boss's view; the left one brings a
// beach tough over to settle things.
#pragma once
#include <string>
#include <string_view>

#include "work1/StageScript.hpp"

class Stage21Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage21Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage21Manager();

    Picture boss63{this, "boss63"}, boss51{this, "boss51"}, otsu1{this, "otsu1"}, otsu2{this, "otsu2"};
    Picture yanB4{this, "yanB4"}, yanB5{this, "yanB5"}, yanB6{this, "yanB6"}, sand2{this, "sand2"},
            seaweed{this, "seaweed"};
    Picture hole4_R{this, "hole4_R"}, hole5_R{this, "hole5_R"}, hole4_L{this, "hole4_L"}, hole5_L{this, "hole5_L"},
            hole6{this, "hole6"}, hole9{this, "hole9"};

    float otsuMoveValue = 0;
    float yanMoveValue = 0;
    bool usedSeaweed = false;
    bool clear = false;  // the tough's walk belongs to the clear path and ends without an out

    void TapSand2();
    void TapSeaweed();
    void TapHole5_R();
    void TapHole5_L();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Clear(kClear); }};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kOut)); }};
    Mover yanWalk{.object = &yanB4, .offset = {2.12f, 0}, .steps = 50, .counter = &yanMoveValue,
                  .then = [this] { StartSequence(Yan()); }};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a"};
    static inline const Ending kOut{"cl,go/go1", "GO_a"};
    static inline const Ending kToughOut{"cl,go/go9", "GO_c"};  // its picture key is stored at the tap

    Sequence Yan();
};
