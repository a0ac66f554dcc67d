// Stage 2: a park bench and a kiosk. A coin buys a newspaper; with the paper on the bench the boss sits
// down to read and the worker slips away. Tapping the bench without it, the boss sits down to watch.
// The coin is the first item of the game: until the first clear the stage guide teaches picking it up, the
// bar and the drag onto the kiosk.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class TutorialManager;

class Stage2Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage2Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage2Manager();
    void Fields(FieldVisitor& f) override;
    // The kit's start, then the guide on a visit before the first clear.
    void Start() override;

    Picture boss2{this, "boss2"}, boss4{this, "boss4"}, boss5{this, "boss5"}, boss6{this, "boss6"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, bench{this, "bench"}, hyakuen{this, "hyakuen"},
            store{this, "store"};
    TutorialManager* tutorial = nullptr;  // the stage guide; none: the stage plays without it

    float otsuMoveValue = 0;
    float bossMoveValue = 0;

    // Taps.
    void TapHyakuen();
    void TapBench();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(ClearFlow()); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kOut)); }, .showEachStep = true};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a"};
    static inline const Ending kOut{"cl,go/go1", "GO_a", {"PICTURE2"}};

    Sequence ClearFlow();
    Sequence Guide();
};
