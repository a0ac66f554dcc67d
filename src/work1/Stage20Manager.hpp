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
    void Fields(FieldVisitor& f) override;

    GameObject *boss2 = nullptr, *boss12 = nullptr, *boss19 = nullptr, *boss49 = nullptr, *boss50 = nullptr;
    GameObject *otsu1 = nullptr, *otsu2 = nullptr, *monkey1 = nullptr, *monkey2 = nullptr, *monkey3 = nullptr;
    GameObject *bag2 = nullptr, *bag3 = nullptr, *trap1 = nullptr, *trap2 = nullptr, *trap3 = nullptr;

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
