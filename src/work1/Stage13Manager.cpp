// Stage 13's script.
#include "work1/Stage13Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
// The fan and wig names each serve twice, in PickUp and as the item of a drop rule, so both uses
// must keep the same string.
const std::string kFan = "Item/m62_fan_pop";
const std::string kHair = "Item/m54_hair_pop";
}

void Stage13Manager::Register() {
    ComponentTypes::Register<Stage13Manager>()
        .Bind("TapPeal1", &Stage13Manager::TapPeal1)
        .Bind("TapPeal2", &Stage13Manager::TapPeal2)
        .Bind("TapFan", &Stage13Manager::TapFan)
        .Bind("TapHair2", &Stage13Manager::TapHair2)
        .Bind("TapOkama", &Stage13Manager::TapOkama);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage13Manager::Register);

Stage13Manager::Stage13Manager() : StageScript(13) {
    Movers({&otsuAway, &otsuStop, &bossAway, &hairFly});
    Drops({
        {.item = kFan, .tags = {"okama"}, .action = [this](const std::string&) {
             // Stays blocked while hairFly runs its 100 steps, shifting the wig about (-635, -126)
             // in all, and for the 0.5 s after it; MovedHair then unblocks.
             Block();
             Swap(okama7, okama8);
             Swap(boss2, boss59);
             Show(hair2);
             Set(hairFly);
             Effect("fan");
         }},
        {.item = kHair, .tags = {"boss2"}, .action = [this](const std::string&) {
             Swap(boss2, boss36);
             usedHair = true;
             Effect("clothe");
         }},
    });
}

void Stage13Manager::TapPeal1() {
    Swap(peal1, peal2);
    Effect("open");
}

void Stage13Manager::TapFan() { PickUp(kFan, "ITEM15", fan); }

void Stage13Manager::TapHair2() { PickUp(kHair, "", hair2); }

// The wig has landed: everyone turns back, the flamboyant one bald.
void Stage13Manager::MovedHair() {
    // The boss2 picture has to be back before the wig can be used, since the wig's drop rule
    // targets the boss2 tag.
    Swap(boss59, boss2);
    Swap(okama8, okama9);
    Unblock();
}

// Out B.
void Stage13Manager::TapOkama() {
    Block();
    Lock();
    Swap(boss2, boss13);
    Effect("set");
    StartSequence(OkamaFlow());
}

// Runs about two seconds in all (0.5 + 0.5 + 1.0) and finishes in Out, so the block and lock taken
// in TapOkama are not released here.
Sequence Stage13Manager::OkamaFlow() {
    co_await Wait(0.5f);
    Swap(okama7, okama11);
    co_await Wait(0.5f);
    Swap(boss13, boss14);
    Effect("ex");
    co_await Wait(1.0f);
    Out(kHuggedOut);
}

// Through the hatch: unseen while the boss preens in the wig, else in full view.
void Stage13Manager::TapPeal2() {
    // Both movers push otsu1 by 10 a step on the same counter: otsuAway goes 150 steps and leads
    // to ClearFlow, otsuStop ends after 70 in Caught.
    if (usedHair)
        Dash(boss36, boss37, otsuAway);
    else
        Dash(boss2, boss15, otsuStop);
}

Sequence Stage13Manager::ClearFlow() {
    Swap(boss37, boss4);
    Effect("boss4");
    co_await Wait(1.0f);
    // The stage is not cleared here but by bossAway, once boss4 has gone 50 steps of 13 to the
    // left.
    Set(bossAway);
    Effect("bossAway");
}
