// Stage 7's script.
#include "work1/Stage7Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kUniform = "Item/m32_uniform1_pop";
}

void Stage7Manager::Register() {
    ComponentTypes::Register<Stage7Manager>()
        .Bind("TapLocker1_R", &Stage7Manager::TapLocker1_R)
        .Bind("TapLocker2_R", &Stage7Manager::TapLocker2_R)
        .Bind("TapLocker1_L", &Stage7Manager::TapLocker1_L)
        .Bind("TapLocker2_L", &Stage7Manager::TapLocker2_L)
        .Bind("TapUniform1", &Stage7Manager::TapUniform1)
        .Bind("TapToilet1", &Stage7Manager::TapToilet1)
        .Bind("TapToilet2", &Stage7Manager::TapToilet2);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage7Manager::Register);

Stage7Manager::Stage7Manager() : StageScript(7) {
    Movers({&otsuAway, &otsuStop, &policeStop});
    Drops({
        {.item = kUniform, .tags = {"boss2"}, .action = [this](const std::string&) {
             Swap(boss2, boss23);
             Effect("clothe");
             usedUniform = true;
         }},
    });
}

// ---- the lockers ----

void Stage7Manager::TapLocker1_R() { OpenLocker(locker1_R); }
void Stage7Manager::TapLocker2_R() { CloseLocker(locker1_R); }
void Stage7Manager::TapLocker1_L() { OpenLocker(locker1_L); }
void Stage7Manager::TapLocker2_L() { CloseLocker(locker1_L); }

void Stage7Manager::TapUniform1() { PickUp(kUniform, "ITEM6", uniform1); }

// ---- the restrooms ----

// Out A: in the men's room the boss meets the colleague, who points out the worker. Once the boss is in
// the overalls the men's room no longer interests him.
void Stage7Manager::TapToilet1() {
    if (usedUniform) return;
    Block();
    Lock();
    Swap(boss2, boss20);
    Effect("set");
    StartSequence(MensRoom());
}

Sequence Stage7Manager::MensRoom() {
    co_await Wait(1.0f);
    Show(buka3);
    co_await Wait(1.0f);
    Swap(buka3, buka4);
    co_await Wait(0.5f);
    Swap(boss20, boss14);
    Effect("ex");
    co_await Wait(1.0f);
    Swap(buka4, buka2);
    Set(otsuStop);
    Show(otsu1);
    Place(otsu1, {-1100, 110});
}

void Stage7Manager::TapToilet2() {
    Block();
    Lock();
    if (!usedUniform) {  // out B: the boss walks into the ladies' room
        Swap(boss2, boss21);
        Effect("set");
        StartSequence(MobsMove());
    } else {  // the clear path: the janitor goes to mop the ladies' room
        Swap(boss23, boss24);
        Effect("set");
        Show(otsu1);
        Place(otsu1, {-400, 35});
        Set(otsuAway);
    }
}

Sequence Stage7Manager::MobsMove() {
    co_await Wait(1.0f);
    Swap(mobB1, mobB2);
    Set(policeStop);
    Effect("policeStop");
    Effect("ex");
    co_await Wait(0.5f);
    Swap(boss21, boss14);
    Place(boss14, {650, 165});
}

