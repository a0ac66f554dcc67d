// Stage 24's script.
#include "work1/Stage24Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"

namespace {
const std::string kMet = "Item/m127_met_pop";
}

// StartBike is bound because fadeIn's end calls it by name through After.
void Stage24Manager::Register() {
    ComponentTypes::Register<Stage24Manager>()
        .Bind("TapMet", &Stage24Manager::TapMet)
        .Bind("TapOtsu", &Stage24Manager::TapOtsu)
        .Bind("StartBike", &Stage24Manager::StartBike);
}

Stage24Manager::Stage24Manager() : StageScript(24) {
    // fadeOut and fadeIn share fadeValue, so each must leave it at zero for the next fade.
    Movers({&fadeOut, &fadeIn, &bikeAway});
    Drops({
        {.item = kMet, .tags = {"eventPoint"}, .action = [this](const std::string&) {
             Hide(bike1);
             Show(bike3);
             usedMet = true;
             Effect("set");
         }},
    });
}

void Stage24Manager::Fields(FieldVisitor& f) {
    f.Field("rightBtn", rightBtn);
    f.Field("hintBtn", hintBtn);
    f.Field("menuBtn", menuBtn);
    f.Field("itemList", itemList);
    f.Field("stageNo", stageNo);
    f.Field("recommand", recommand);
    f.Field("hintBadge", hintBadge);
    f.Field("otsu7", otsu7);
    f.Field("otsu8", otsu8);
    f.Field("met", met);
    f.Field("bike1", bike1);
    f.Field("bike3", bike3);
    f.Field("bike4", bike4);
    f.Field("fadePanel", fadePanel);
    f.Field("fadePanel_image", fadePanel_image);
}

void Stage24Manager::Start() {
    if (!SoundPaused()) Music("st25");
    StageScript::Start();
}

void Stage24Manager::TapMet() { PickUp(kMet, "ITEM25", met); }

// Does nothing until the helmet is on the bike. After that input is blocked for good, as the rest
// runs by itself to the "End" scene.
void Stage24Manager::TapOtsu() {
    if (!usedMet) return;
    Block();
    Place(bike3, {-153, 20});
    StartSequence(GetOn());
}

Sequence Stage24Manager::GetOn() {
    co_await Wait(0.5f);
    Hide(otsu7);
    Show(otsu8);
    Effect("boss4");
    co_await Wait(0.5f);
    Show(fadePanel);
    Set(fadeOut);
}

// Runs twice. The first time endStart is false: the scene is changed behind the panel and fadeIn
// brings it back. Then StartBike sends the bike off, and bikeAway's end sets endStart and starts
// fadeOut again, so the second call loads "End".
void Stage24Manager::FadeOutEnd() {
    // fadeOut is used again after the ride and needs its full 150 steps, so the count it shares
    // with fadeIn is reset first.
    fadeValue = 0;
    if (endStart) {
        LoadScene("End");
        return;
    }
    for (GameObject* control : {rightBtn, hintBtn, menuBtn, itemList, stageNo, recommand, hintBadge}) Hide(control);
    Hide(bike3);
    Hide(otsu8);
    Show(bike4);
    Effect("set");
    Set(fadeIn);
}

// Called 1.5 seconds after the fade in. bikeAway moves bike4 100 steps of -8, 800 to the left,
// before the last fade.
void Stage24Manager::StartBike() {
    Set(bikeAway);
    Effect("bike");
}
