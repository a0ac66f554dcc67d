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
    void Fields(FieldVisitor& f) override;
    // The common start with the music switched to "st25" before the "Start" event.
    void Start() override;

    // The stage screen's controls (`recommand` may be absent).
    GameObject *rightBtn = nullptr, *hintBtn = nullptr, *menuBtn = nullptr, *itemList = nullptr,
               *stageNo = nullptr, *recommand = nullptr, *hintBadge = nullptr;  // and the hint button's video badge
    GameObject *otsu7 = nullptr, *otsu8 = nullptr, *met = nullptr, *bike1 = nullptr, *bike3 = nullptr,
               *bike4 = nullptr;
    GameObject *fadePanel = nullptr, *fadePanel_image = nullptr;

    bool usedMet = false;
    bool endStart = false;  // the ride is over: the next fade leads to "End"
    float fadeValue = 0;
    float bikeMoveValue = 0;

    void TapMet();
    void TapOtsu();
    void StartBike();

    Mover fadeOut{.steps = 150, .counter = &fadeValue, .each = [this] { Fade(fadePanel_image, 0.008f); },
                  .then = [this] { FadeOutEnd(); }};
    Mover fadeIn{.steps = 150, .counter = &fadeValue, .each = [this] { Fade(fadePanel_image, -0.008f); },
                 .then = [this] { fadeValue = 0; After(1.5f, "StartBike"); }};
    Mover bikeAway{.object = &bike4, .offset = {-8, 0}, .steps = 100, .counter = &bikeMoveValue,
                   .then = [this] { endStart = true; Set(fadeOut); }};

private:
    Sequence GetOn();
    void FadeOutEnd();
};
