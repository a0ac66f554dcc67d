// Stage 24, the last: the worker puts his helmet on the bike and rides off to the closing music; the
// stage screen's controls go, the picture fades to the ride and then to the ending scene "End". No result
// panel and no stored progress here: the ending stores it.
#pragma once
#include <string>
#include <string_view>

#include "work1/StageScript.hpp"

class Stage24Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage24Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage24Manager();
    // The common start with the music switched to "st25" before the "Start" event.
    void Start() override;

    // The stage screen's controls and the hint button's video badge, hidden for the ride.
    Picture rightBtn{this, "RightBtn"}, hintBtn{this, "HintBtn"}, menuBtn{this, "MenuBtn"},
            itemList{this, "Itemlist"}, stageNo{this, "StagePlate"}, hintBadge{this, "VideoBadge"};
    Picture otsu7{this, "otsu7"}, otsu8{this, "otsu8"}, met{this, "met"}, bike1{this, "bike1"},
            bike3{this, "bike3"}, bike4{this, "bike4"};
    Picture fadePanel{this, "fadePanel"};

    bool usedMet = false;
    bool endStart = false;  // the ride is over: the next fade leads to "End"
    float fadeValue = 0;
    float bikeMoveValue = 0;

    void TapMet();
    void TapOtsu();

    Mover fadeOut{.steps = 150, .counter = &fadeValue, .each = [this] { Fade(fadePanel, 0.008f); },
                  .then = [this] { FadeOutEnd(); }};
    Mover fadeIn{.steps = 150, .counter = &fadeValue, .each = [this] { Fade(fadePanel, -0.008f); },
                 .then = [this] { fadeValue = 0; After(1.5f, [this] { StartBike(); }); }};
    Mover bikeAway{.object = &bike4, .offset = {-8, 0}, .steps = 100, .counter = &bikeMoveValue,
                   .then = [this] { endStart = true; Set(fadeOut); }};

private:
    void StartBike();
    Sequence GetOn();
    void FadeOutEnd();
};
