// The lead-in before the last stage: a cover, the worker sweating at his desk to the typing music, a fade,
// his walk to the door and out of the company, and a last fade into "Stage24". No stage screen.
#pragma once
#include <string>
#include <string_view>

#include "work1/StageScript.hpp"

class Stage0Manager : public StageScript {
public:
    static constexpr std::string_view kTypeName = "Stage0Manager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    Stage0Manager();
    void Fields(FieldVisitor& f) override;
    void Awake() override;
    // No stage screen here: nothing to find and no progression event.
    void Start() override {}

    Picture st0loadPanel{this, "st0loadPanel"};  // the lead-in's own loading cover
    Picture loadText{this, "loadText"};      // the text on it
    std::string load_jp, load_en, load_cn, load_tw, load_ko;
    std::string zhFont, koFont;
    Picture background{this, "Background"}, fadePanel{this, "fadePanel"}, otsu6{this, "otsu6"},
            sweat1{this, "sweat1"}, sweat2{this, "sweat2"}, door1{this, "door1"}, door2{this, "door2"};

    float changeValue = 0;
    float otsuMoveValue = 0;
    int count = 1;  // 1 before the view moves to the corridor, 2 after

    Mover fadeOut{.steps = 200, .counter = &changeValue, .each = [this] { Fade(fadePanel, 0.008f); },
                  .then = [this] { FadeOutEnd(); }};
    Mover fadeIn{.steps = 200, .counter = &changeValue, .each = [this] { Fade(fadePanel, -0.008f); },
                 .then = [this] { changeValue = 0; }};
    Mover otsuWalk{.object = &otsu6, .offset = {0, 1}, .steps = 200, .counter = &otsuMoveValue,
                   .then = [this] { otsuMoveValue = 0; StartSequence(LeaveCompany()); }};

private:
    void LoadFinish();
    void CoverText();
    Sequence Sweat();
    void FadeOutEnd();
    void ViewChange();
    Sequence LeaveCompany();
};
