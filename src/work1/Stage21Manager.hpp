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
    void Fields(FieldVisitor& f) override;

    GameObject *boss63 = nullptr, *boss51 = nullptr, *otsu1 = nullptr, *otsu2 = nullptr;
    GameObject *yanB4 = nullptr, *yanB5 = nullptr, *yanB6 = nullptr, *sand2 = nullptr, *seaweed = nullptr;
    GameObject *hole4_R = nullptr, *hole5_R = nullptr, *hole4_L = nullptr, *hole5_L = nullptr, *hole6 = nullptr,
               *hole9 = nullptr;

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
