// Stage 10's script.
#include "work1/Stage10Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kBear = "Item/m45_bear1_pop";
}

void Stage10Manager::Register() {
    ComponentTypes::Register<Stage10Manager>()
        .Bind("TapBear1", &Stage10Manager::TapBear1)
        .Bind("TapToilet4", &Stage10Manager::TapToilet4)
        .Bind("TapEventPoint", &Stage10Manager::TapEventPoint);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage10Manager::Register);

Stage10Manager::Stage10Manager() : StageScript(10) {
    Movers({&otsuAway, &otsuStop, &policeStop});
    Drops({
        {.item = kBear, .tags = {"boss2"}, .action = [this](const std::string&) {
             Swap(boss2, boss29);
             usedBear = true;
             Effect("clothe");
         }},
    });
}

void Stage10Manager::TapBear1() { PickUp(kBear, "ITEM10", bear1); }

// Out B: the boss checks the toilet and a police officer comes running out. Once in the costume the boss
// has no interest in it.
void Stage10Manager::TapToilet4() {
    if (usedBear) return;
    Block();
    Lock();
    Swap(boss2, boss13);
    StartSequence(OpenToilet());
}

Sequence Stage10Manager::OpenToilet() {
    co_await Wait(0.5f);
    Hide(toilet4);
    Effect("doorOpen");
    co_await Wait(0.5f);
    Swap(boss13, boss14);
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
        Swap(boss29, boy2);
        Show(mam2);
        Show(bear2);
        Set(otsuAway);
        Effect("camera");
    } else {
        Swap(boss2, boss15);
        Set(otsuStop);
    }
    Effect("set");
}

Sequence Stage10Manager::CaughtFlow() {
    co_await Wait(0.5f);
    Swap(otsu1, otsu2);
    Effect("question");
    co_await Wait(0.5f);
    Out(kSeenOut);
}

