// Stage 20's script.
#include "work1/Stage20Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kBanana = "Item/m102_banana2_pop";
const std::string kMonkey = "Item/m94_monkey1_pop";
}

void Stage20Manager::Register() {
    ComponentTypes::Register<Stage20Manager>()
        .Bind("TapBag2", &Stage20Manager::TapBag2)
        .Bind("TapTrap1", &Stage20Manager::TapTrap1)
        .Bind("TapSpa", &Stage20Manager::TapSpa);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage20Manager::Register);

Stage20Manager::Stage20Manager() : StageScript(20) {
    Movers({&otsuAway, &otsuStop});
    Drops({
        {.item = kBanana, .tags = {"trap"}, .action = [this](const std::string&) {
             // Input stays blocked until MonkeyComes unblocks it at its end; there is no Lock here
             // because play goes on afterwards.
             Block();
             Swap(trap1, trap2);
             Swap(boss2, boss12);
             StartSequence(MonkeyComes());
             Effect("set");
         }},
        {.item = kMonkey, .tags = {"spa"}, .action = [this](const std::string&) {
             Show(monkey3);
             usedMonkey = true;
             Effect("spa");
         }},
    });
}

void Stage20Manager::TapBag2() {
    PickUp(kBanana, "ITEM23", bag2);
    Show(bag3);
}

// Takes 3 seconds in all (0.5 + 1 + 1 + 0.5) before the monkey reaches the item bar, then brings
// `boss2` back, which both TapTrap1 and TapSpa expect to find.
Sequence Stage20Manager::MonkeyComes() {
    co_await Wait(0.5f);
    Show(monkey2);
    co_await Wait(1.0f);
    Swap(monkey2, monkey1);
    co_await Wait(1.0f);
    Hide(monkey1);
    Swap(trap2, trap3);
    Effect("drop");
    co_await Wait(0.5f);
    // No picture is passed, unlike in TapBag2, since `monkey1` was already hidden when the trap
    // closed.
    PickUp(kMonkey, "ITEM22");
    Swap(boss12, boss2);
    Unblock();
}

// Out A: the empty trap only makes the boss look round.
void Stage20Manager::TapTrap1() {
    Dash(boss2, boss19, otsuStop);
    Show(otsu1);
}

void Stage20Manager::TapSpa() {
    Block();
    Lock();
    Hide(boss2);
    Effect("spa");
    if (usedMonkey) {  // the clear path: the boss only has eyes for the bathing monkey
        Show(boss49);
        Show(otsu1);
        Place(otsu1, {-404, -200});
        Set(otsuAway);
    } else {  // out B
        Show(boss50);
        Show(otsu1);
        Place(otsu1, {-404, -200});
        // Tells Caught which walk ended; TapTrap1 leaves it at 0.
        outNo = 2;
        Set(otsuStop);
    }
}

// Takes no arguments and, being declared in this class, hides the three-argument Caught that other
// stages call.
Sequence Stage20Manager::Caught() {
    co_await Wait(0.5f);
    Swap(otsu1, otsu2);
    Effect("question");
    // The walk began at x -404 and ran 70 steps of 10, so 296 is where it stopped; `otsu2` appears
    // there instead of at its own spot.
    if (outNo == 2) Place(otsu2, {296, -225.5f});
    co_await Wait(0.5f);
    Out(kOut);
}
