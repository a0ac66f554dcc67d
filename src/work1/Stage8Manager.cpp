// Stage 8's script.
#include "work1/Stage8Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kRegent = "Item/m33_regent_pop";
const std::string kGun = "Item/m132_gun_pop";
}

void Stage8Manager::Register() {
    ComponentTypes::Register<Stage8Manager>()
        .Bind("TapTrashbox1_R", &Stage8Manager::TapTrashbox1_R)
        .Bind("TapTrashbox1_L", &Stage8Manager::TapTrashbox1_L)
        .Bind("TapRegent", &Stage8Manager::TapRegent)
        .Bind("TapGun", &Stage8Manager::TapGun)
        .Bind("TapEventPoint", &Stage8Manager::TapEventPoint);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage8Manager::Register);

Stage8Manager::Stage8Manager() : StageScript(8) {
    Movers({&otsuAway, &otsuStop, &bossAway, &policeStop});
    // A drop matches only the tag "boss2", so the wig can be spent only on the boss in his first
    // picture; after the swap usedRegent steers TapEventPoint to the clear path.
    Drops({
        {.item = kRegent, .tags = {"boss2"}, .action = [this](const std::string&) {
             Swap(boss2, boss28);
             Effect("clothe");
             usedRegent = true;
         }},
    });
}

void Stage8Manager::FixedUpdate() {
    // The movers run first, so a policeStop set by GunCheck takes its first step on the next fixed
    // step.
    StageScript::FixedUpdate();
    GunCheck();
}

// ---- taps ----

void Stage8Manager::TapTrashbox1_R() {
    Swap(trashbox1_R, trashbox2_R);
    Show(regent);
    Effect("trash");
}

void Stage8Manager::TapTrashbox1_L() {
    Swap(trashbox1_L, trashbox2_L);
    Show(gun);
    Effect("trash");
}

void Stage8Manager::TapRegent() { PickUp(kRegent, "ITEM7", regent); }

// Out C: the boss ducks out of sight at once; the police come once the dialog is closed.
void Stage8Manager::TapGun() {
    // Either picture may be the one on screen, depending on usedRegent, so both are hidden.
    Hide(boss2);
    Hide(boss28);
    PickUp(kGun, "", gun);
    getGun = true;
}

void Stage8Manager::TapEventPoint() {
    if (usedRegent)  // the boss turns to admire his quiff in the window
        Dash(boss28, boss27, otsuAway);
    else  // he looks down the alley
        Dash(boss2, boss25, otsuStop);
}

// ---- the fixed step's follow-ups ----

void Stage8Manager::OtsuAwayEnd() {
    Swap(boss27, boss4);
    Effect("boss4");
    // The worker has walked 150 steps of 10, 1500 units, by now; a second later the boss leaves,
    // and the end of bossAway calls Clear.
    After(1.0f, [this] { BossAwayStart(); });
}

void Stage8Manager::BossAwayStart() {
    Set(bossAway);
    Effect("bossAway");
}

// Polled every fixed step, because the dialog closes without calling this script. Without a
// dialogPanel the police never come.
void Stage8Manager::GunCheck() {
    if (!getGun || !dialogPanel || dialogPanel->activeSelf()) return;
    Block();
    Lock();
    Show(boss14);
    Show(police1);
    // Cleared so that the arrest starts only once; otherwise each later step would set policeStop
    // and play both effects again.
    getGun = false;
    Set(policeStop);
    Effect("policeStop");
    Effect("ex");
}

// Started when otsuStop ends. The boss is boss25 here because TapEventPoint swapped him in before
// the walk; the out follows two seconds after the worker stops.
Sequence Stage8Manager::CaughtFlow() {
    co_await Wait(0.5f);
    Swap(otsu1, otsu2);
    Effect("question");
    co_await Wait(0.5f);
    Swap(boss25, boss26);
    co_await Wait(1.0f);
    Out(kCaughtOut);
}

