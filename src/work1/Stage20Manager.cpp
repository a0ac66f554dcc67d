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
             Block();
             Hide(trap1);
             Show(trap2);
             Hide(boss2);
             Show(boss12);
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

Sequence Stage20Manager::MonkeyComes() {
    co_await Wait(0.5f);
    Show(monkey2);
    co_await Wait(1.0f);
    Hide(monkey2);
    Show(monkey1);
    co_await Wait(1.0f);
    Hide(monkey1);
    Hide(trap2);
    Show(trap3);
    Effect("drop");
    co_await Wait(0.5f);
    PickUp(kMonkey, "ITEM22");
    Hide(boss12);
    Show(boss2);
    Unblock();
}

// Out A: the empty trap only makes the boss look round.
void Stage20Manager::TapTrap1() {
    Block();
    Lock();
    Hide(boss2);
    Show(boss19);
    Show(otsu1);
    Set(otsuStop);
    Effect("set");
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
        outNo = 2;
        Set(otsuStop);
    }
}

Sequence Stage20Manager::Caught() {
    co_await Wait(0.5f);
    Hide(otsu1);
    Show(otsu2);
    Effect("question");
    if (outNo == 2) Place(otsu2, {296, -225.5f});
    co_await Wait(0.5f);
    Out(kOut);
}
