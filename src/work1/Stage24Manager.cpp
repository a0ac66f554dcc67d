// Stage 24's script.
#include "work1/Stage24Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kMet = "Item/m127_met_pop";
}

void Stage24Manager::Register() {
    ComponentTypes::Register<Stage24Manager>()
        .Bind("TapMet", &Stage24Manager::TapMet)
        .Bind("TapOtsu", &Stage24Manager::TapOtsu);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage24Manager::Register);

Stage24Manager::Stage24Manager() : StageScript(24) {
    Movers({&fadeOut, &fadeIn, &bikeAway});
    Drops({
        {.item = kMet, .tags = {"eventPoint"}, .action = [this](const std::string&) {
             Swap(bike1, bike3);
             usedMet = true;
             Effect("set");
         }},
    });
}

void Stage24Manager::Start() {
    if (!SoundPaused()) Music("st25");
    StageScript::Start();
}

void Stage24Manager::TapMet() { PickUp(kMet, "ITEM25", met); }

// Does nothing until the helmet has been dropped on the bike. The block is not lifted again in
// this class, as the ride leads straight to the next scene.
void Stage24Manager::TapOtsu() {
    if (!usedMet) return;
    Block();
    Place(bike3, {-153, 20});
    StartSequence(GetOn());
}

Sequence Stage24Manager::GetOn() {
    co_await Wait(0.5f);
    // The helmet goes from the seat onto his head: the scooter is drawn without it from here on.
    Hide(otsu7);
    Hide(bike3);
    // bike1 has been hidden since the helmet drop, so it needs the same position TapOtsu gave
    // bike3.
    Place(bike1, {-153, 20});
    Show(bike1);
    Show(otsu8);
    Effect("boss4");
    co_await Wait(0.5f);
    Show(fadePanel);
    Set(fadeOut);
}

// Runs at the end of both fades to the panel: the first time it sets up the ride and fades back
// in, the second time, with endStart set by bikeAway, it loads the ending.
void Stage24Manager::FadeOutEnd() {
    // fadeOut and fadeIn share this counter, so it goes back to zero between runs.
    fadeValue = 0;
    if (endStart) {
        LoadScene("End");
        return;
    }
    for (const Picture* control : {&rightBtn, &hintBtn, &menuBtn, &itemList, &stageNo, &hintBadge}) Hide(*control);
    Hide(bike1);
    Swap(otsu8, bike4);
    Effect("set");
    Set(fadeIn);
}

void Stage24Manager::StartBike() {
    Set(bikeAway);
    Effect("bike");
}
