// Stage 1: a bucket on the shelf over the boss. One tap drops it over his head and the worker strolls out.
// Until the first clear the stage guide teaches the controls it has: the scroll button once the loading
// cover lifts, then, on the other view, tapping the bucket (items come on stage 2, the first that has one).
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class TutorialManager;

class Stage1Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage1Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage1Manager();
    void Fields(FieldVisitor& f) override;
    // The kit's start, then the guide on a visit before the first clear.
    void Start() override;

    Picture boss2{this, "boss2"}, boss3{this, "boss3"}, boss4{this, "boss4"};
    Picture bucket1{this, "bucket1"}, bucket3{this, "bucket3"}, otsu1{this, "otsu1"};
    TutorialManager* tutorial = nullptr;  // the stage guide; none: the stage plays without it

    float otsuMoveValue = 0;
    float bossMoveValue = 0;

    // Taps.
    void TapBucket1();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(ClearFlow()); }, .showEachStep = true};
    Mover ditchStart{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                     .then = [this] { Clear(kClear); }};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a", {"PICTURE1"}};

    void TapBucket1_2();
    Sequence ClearFlow();
    Sequence Guide();
};
