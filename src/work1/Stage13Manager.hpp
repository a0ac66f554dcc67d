// Stage 13: a hair salon. The fan on the flamboyant one blows his curly wig across the room; in it the boss
// preens at the mirror while the worker slips out through the hatch behind the poster. Tapping the
// flamboyant one ends in a hug the boss sees.
#pragma once
#include <string_view>

#include "work1/StageScript.hpp"

class Stage13Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage13Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage13Manager();

    Picture boss2{this, "boss2"}, boss4{this, "boss4"}, boss13{this, "boss13"}, boss14{this, "boss14"},
            boss15{this, "boss15"}, boss36{this, "boss36"}, boss37{this, "boss37"}, boss59{this, "boss59"};
    Picture otsu1{this, "otsu1"}, otsu2{this, "otsu2"}, peal1{this, "peal1"}, peal2{this, "peal2"},
            fan{this, "fan"}, hair2{this, "hair2"};
    Picture okama7{this, "okama7"}, okama8{this, "okama8"}, okama9{this, "okama9"}, okama11{this, "okama11"};

    float otsuMoveValue = 0;
    float bossMoveValue = 0;
    float hairMoveValue = 0;
    bool usedHair = false;

    void TapPeal1();
    void TapPeal2();
    void TapFan();
    void TapHair2();
    void TapOkama();

    Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(ClearFlow()); }, .showEachStep = true};
    Mover otsuStop{.object = &otsu1, .offset = {10, 0}, .steps = 70, .counter = &otsuMoveValue,
                   .then = [this] { StartSequence(Caught(otsu1, otsu2, kSeenOut)); }, .showEachStep = true};
    Mover bossAway{.object = &boss4, .offset = {-13, 0}, .steps = 50, .counter = &bossMoveValue,
                   .then = [this] { Clear(kClear); }};
    // The wig's flight across the room on the fan's gust.
    Mover hairFly{.object = &hair2, .offset = {-6.35f, -1.26f}, .steps = 100, .counter = &hairMoveValue,
                  .then = [this] { After(0.5f, [this] { MovedHair(); }); }};

private:
    static inline const Ending kClear{"cl,go/cl1", "CL_a", {"PICTURE19"}};
    static inline const Ending kSeenOut{"cl,go/go1", "GO_a"};
    static inline const Ending kHuggedOut{"cl,go/go7", "CL_d"};

    void MovedHair();
    Sequence OkamaFlow();
    Sequence ClearFlow();
};
