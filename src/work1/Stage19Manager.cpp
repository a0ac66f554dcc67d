// Stage 19's script.
#include "work1/Stage19Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kGrass = "Item/m90_grass1_pop";
const std::string kScoop = "Item/m40_scoop_pop";
}

void Stage19Manager::Register() {
    ComponentTypes::Register<Stage19Manager>()
        .Bind("TapGrass1_L", &Stage19Manager::TapGrass1_L)
        .Bind("TapTrashBbox1", &Stage19Manager::TapTrashBbox1)
        .Bind("TapScoop", &Stage19Manager::TapScoop)
        .Bind("TapGrass1_U", &Stage19Manager::TapGrass1_U)
        .Bind("TapBench", &Stage19Manager::TapBench)
        .Bind("TapHole", &Stage19Manager::TapHole);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage19Manager::Register);

Stage19Manager::Stage19Manager() : StageScript(19) {
    Movers({&otsuStop, &otsuAtack, &otsuAtackFix, &bossAway});
    // The two drops build on each other: the scoop turns `crack5` into `hole3`, and the grass then
    // turns `hole3` into `grass2`.
    Drops({
        {.item = kScoop, .tags = {"crack_R"}, .action = [this](const std::string&) {
             Swap(crack5, hole3);
             Effect("dig");
         }},
        {.item = kGrass, .tags = {"hole"}, .action = [this](const std::string&) {
             Swap(hole3, grass2);
             // Read when the bench is tapped, so grass laid before that tap turns the bench out
             // into the clear.
             usedGrass = true;
             Effect("grass");
         }},
    });
}

void Stage19Manager::TapGrass1_L() { PickUp(kGrass, "ITEM21", grass1_L); }

void Stage19Manager::TapTrashBbox1() {
    Swap(trashbox1, trashbox2);
    Show(scoop);
    Effect("trash");
}

void Stage19Manager::TapScoop() { PickUp(kScoop, "ITEM9", scoop); }

// Out A: pulling the upper tuft aside uncovers the colleague hiding behind it.
void Stage19Manager::TapGrass1_U() {
    Block();
    Lock();
    Move(grass1_U, {-140, 0});
    Effect("grass");
    Swap(boss2, boss13);
    StartSequence(UpperGrass());
}

Sequence Stage19Manager::UpperGrass() {
    co_await Wait(1.0f);
    Swap(buka7, buka8);
    Effect("ex");
    co_await Wait(1.0f);
    Swap(buka8, buka2);
    Swap(boss13, boss14);
    Show(otsu1);
    // Set before the walk starts, because the callback of `otsuStop` starts Flow, which branches
    // on this number.
    resultNo = 1;
    Set(otsuStop);
}

void Stage19Manager::TapBench() {
    Block();
    Lock();
    Effect("set");
    // Both results share the walk and the jump; they part only in `otsuAtackFix`, which reads this
    // number again.
    resultNo = usedGrass ? 3 : 2;
    Swap(boss2, boss43);
    Show(otsu1);
    Place(otsu1, {-435, -163.2f});
    Set(otsuStop);
}

// Out C: the boss steps into the open hole.
void Stage19Manager::TapHole() {
    Block();
    Lock();
    Swap(boss2, boss45);
    After(1.0f, [this] { Out(kHoleOut); });
    Effect("otoshi");
}

// Runs when `otsuStop` ends. Result 1 goes straight to its out after half a second, while 2 and 3
// go on to the jump.
Sequence Stage19Manager::Flow() {
    if (resultNo == 1) {
        co_await Wait(0.5f);
        Out(kGrassOut);
    } else if (resultNo == 2 || resultNo == 3) {
        co_await Wait(0.5f);
        Swap(otsu1, otsu2);
        Effect("question");
        co_await Wait(0.5f);
        Effect("ex");
        // The jump movers act on `otsu3`, so it has to replace `otsu2` before `otsuAtack` is set.
        Swap(otsu2, otsu3);
        Set(otsuAtack);
    }
}

// Last leg of result 3, started by `otsuAtackFix`. It relies on TapBench having put `boss43` on
// screen and on Flow having left the worker as `otsu3`.
Sequence Stage19Manager::ClearFlow() {
    Hide(grass2);
    Swap(otsu3, otsu4);
    Effect("otoshi");
    co_await Wait(0.5f);
    // `bossAway` moves `boss4`, so this swap has to come before the mover is set.
    Swap(boss43, boss4);
    Effect("boss4");
    co_await Wait(1.0f);
    Set(bossAway);
    Effect("bossAway");
}
