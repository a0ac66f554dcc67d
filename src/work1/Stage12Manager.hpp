// Stage 12: a dress shop. The dress from the wardrobe, the apple and the flamboyant one's wig (fished off
// with the rod) make a dress-up set; dressed up, the boss admires himself in the mirror while the worker
// leaves. Catching the flamboyant one's eye ends in a dress of his own.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage12Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage12Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage12Manager();
    // The merge of the three pieces, then the kit's movers.
    void FixedUpdate() override;

    Picture boss2{this, "boss2"}, boss13{this, "boss13"}, boss14{this, "boss14"}, boss15{this, "boss15"},
            boss33{this, "boss33"}, boss34{this, "boss34"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"};
    Picture okama3{this, "okama3"}, okama4{this, "okama4"}, okama5{this, "okama5"}, okama6{this, "okama6"};
    Picture shelf1{this, "shelf1"}, apple{this, "apple"}, dress{this, "dress"}, rod1{this, "rod1"},
            rod2{this, "rod2"};
    Picture dialogPanel{this, "DialogPanel"};  // the got-an-item dialog
    Picture item1{this, "Item1"}, item2{this, "Item2"}, item3{this, "Item3"}, item4{this, "Item4"};  // the bar's first slots

    float otsuMoveValue = 0;
    bool getDress = false, getApple = false, getHair = false;
    bool usedDressSet = false;

    void TapShelf1();
    void TapShelf2();
    void TapRod1();
    void TapApple();
    void TapDress();
    void TapOkama3();
    void TapEventPoint();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Clear(kClear); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kSeenOut)); }, .showEachStep = true};

private:
    static inline const Ending kClear{"cl,go/cl7", "CL_d", {"PICTURE17", "PICTURE18"}};
    static inline const Ending kSeenOut{"cl,go/go1", "GO_a"};
    static inline const Ending kDressedOut{"cl,go/go7", "CL_d"};

    void RodToOkama_2();
    void MergeDressSet();
    Sequence OkamaFlow();
};
