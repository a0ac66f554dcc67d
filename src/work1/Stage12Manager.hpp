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
    void Fields(FieldVisitor& f) override;
    // The merge of the three pieces, then the kit's movers.
    void FixedUpdate() override;

    GameObject *boss2 = nullptr, *boss13 = nullptr, *boss14 = nullptr, *boss15 = nullptr, *boss33 = nullptr,
               *boss34 = nullptr;
    GameObject *otsu1 = nullptr, *otsu2 = nullptr;
    GameObject *okama3 = nullptr, *okama4 = nullptr, *okama5 = nullptr, *okama6 = nullptr;
    GameObject *shelf1 = nullptr, *apple = nullptr, *dress = nullptr, *rod1 = nullptr, *rod2 = nullptr;
    GameObject* dialogPanel = nullptr;  // the got-an-item dialog
    GameObject *item1 = nullptr, *item2 = nullptr, *item3 = nullptr, *item4 = nullptr;  // the bar's first slots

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
    void RodToOkama_2();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { Clear(kClear); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kSeenOut)); }, .showEachStep = true};

private:
    static inline const Ending kClear{"cl,go/cl7", "CL_d", {"PICTURE17", "PICTURE18"}};
    static inline const Ending kSeenOut{"cl,go/go1", "GO_a"};
    static inline const Ending kDressedOut{"cl,go/go7", "CL_d"};

    void MergeDressSet();
    Sequence OkamaFlow();
};
