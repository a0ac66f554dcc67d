// Stage 20: a mountain hot spring. Bananas from the bag bait the box trap, the trap catches a monkey, and
// the monkey in the spring holds the boss's eye while the worker slips past.
#pragma once
#include <string>
#include <string_view>

#include "work1/StageScript.hpp"

class Stage20Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage20Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage20Manager();

    Picture boss2{this, "boss2"}, boss12{this, "boss12"}, boss19{this, "boss19"}, boss49{this, "boss49"},
            boss50{this, "boss50"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, monkey1{this, "monkey1"}, monkey2{this, "monkey2"},
            monkey3{this, "monkey3"};
    Picture bag2{this, "bag2"}, bag3{this, "bag3"}, trap1{this, "trap1"}, trap2{this, "trap2"}, trap3{this, "trap3"};

    float otsuMoveValue = 0;
    bool usedMonkey = false;
    int outNo = 0;  // 2: caught at the spring

    void TapBag2();
    void TapTrap1();
    void TapSpa();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Hide(boss49); Clear(kClear); }};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught()); }};

private:
    static inline const Ending kClear{"cl,go/cl10", "GO_a"};
    static inline const Ending kOut{"cl,go/go1", "GO_a"};

    Sequence MonkeyComes();
    Sequence Caught();
};
