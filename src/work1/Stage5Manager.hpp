// Stage 5: the plaza statue. Painted bronze, the boss poses on the empty plinth as a second statue and
// the worker walks past him; unpainted, he turns to admire the statue and sees the worker.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage5Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage5Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage5Manager();

    Picture boss2{this, "boss2"}, boss16{this, "boss16"}, boss17{this, "boss17"}, boss18{this, "boss18"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, statue2{this, "statue2"}, paint{this, "paint"};

    float otsuMoveValue = 0;
    bool usedPaint = false;

    // Taps.
    void TapPaint();
    void TapStatue2();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(ClearFlow()); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kOut)); }, .showEachStep = true};

private:
    static inline const Ending kClear{"cl,go/cl2", "GO_a", {"PICTURE5"}};
    static inline const Ending kOut{"cl,go/go1", "GO_a"};

    Sequence ClearFlow();
};
