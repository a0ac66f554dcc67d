// Stage 10's script.
#include "work1/Stage10Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"

namespace {
const std::string kBear = "Item/m45_bear1_pop";
}

void Stage10Manager::Register() {
    ComponentTypes::Register<Stage10Manager>()
        .Bind("TapBear1", &Stage10Manager::TapBear1)
        .Bind("TapToilet4", &Stage10Manager::TapToilet4)
        .Bind("TapEventPoint", &Stage10Manager::TapEventPoint)
        .Bind("OutFlow2", &Stage10Manager::OutFlow2);
}

Stage10Manager::Stage10Manager() : StageScript(10) {
    Movers({&otsuAway, &otsuStop, &policeStop});
    Drops({
        {.item = kBear, .tags = {"boss2"}, .action = [this](const std::string&) {
             Hide(boss2);
             Show(boss29);
             usedBear = true;
             Effect("clothe");
         }},
    });
}

void Stage10Manager::Fields(FieldVisitor& f) {
    f.Field("boss2", boss2);
    f.Field("boss13", boss13);
    f.Field("boss14", boss14);
    f.Field("boss15", boss15);
    f.Field("boss29", boss29);
    f.Field("otsu1", otsu1);
    f.Field("otsu2", otsu2);
    f.Field("police1", police1);
    f.Field("boy1", boy1);
    f.Field("boy2", boy2);
    f.Field("mam1", mam1);
    f.Field("mam2", mam2);
    f.Field("toilet4", toilet4);
    f.Field("bear1", bear1);
    f.Field("bear2", bear2);
}

void Stage10Manager::TapBear1() { PickUp(kBear, "ITEM10", bear1); }

// Out B: the boss checks the toilet and a police officer comes running out. Once in the costume the boss
// has no interest in it.
void Stage10Manager::TapToilet4() {
    if (usedBear) return;
    Block();
    Lock();
    Hide(boss2);
    Show(boss13);
    StartSequence(OpenToilet());
}

Sequence Stage10Manager::OpenToilet() {
    co_await Wait(0.5f);
    Hide(toilet4);
    Effect("doorOpen");
    co_await Wait(0.5f);
    Hide(boss13);
    Show(boss14);
    Set(policeStop);
    Effect("policeStop");
    Effect("ex");
}

// The worker leaves his hedge: with the boss posing as the bear for the photo he gets away, else he is seen.
void Stage10Manager::TapEventPoint() {
    Block();
    Lock();
    if (usedBear) {
        Hide(boy1);
        Hide(mam1);
        Hide(boss29);
        Show(boy2);
        Show(mam2);
        Show(bear2);
        Set(otsuAway);
        Effect("camera");
    } else {
        Hide(boss2);
        Show(boss15);
        Set(otsuStop);
    }
    Effect("set");
}

Sequence Stage10Manager::CaughtFlow() {
    co_await Wait(0.5f);
    Hide(otsu1);
    Show(otsu2);
    Effect("question");
    co_await Wait(0.5f);
    Out(kSeenOut);
}

void Stage10Manager::OutFlow2() { Out(kPoliceOut); }
