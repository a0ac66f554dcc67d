// Stage 6's script.
#include "work1/Stage6Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kBanana = "Item/m25_banana_pop";
}

void Stage6Manager::Register() {
    ComponentTypes::Register<Stage6Manager>()
        .Bind("TapBanana_a", &Stage6Manager::TapBanana_a)
        .Bind("TapBanana_b", &Stage6Manager::TapBanana_b)
        .Bind("TapTable1_L", &Stage6Manager::TapTable1_L)
        .Bind("TapTable2_L", &Stage6Manager::TapTable2_L)
        .Bind("TapTable1_R", &Stage6Manager::TapTable1_R);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage6Manager::Register);

Stage6Manager::Stage6Manager() : StageScript(6) {
    Movers({&bossAway, &otsuAway, &otsuStop});
    Drops({
        {.item = kBanana, .tags = {"man4"}, .action = [this](const std::string&) {
             Block();
             Swap(man4, man5);
             StartSequence(LeaveTable("man"));
             Effect("set");
         }},
        {.item = kBanana, .tags = {"woman1"}, .action = [this](const std::string&) {
             Block();
             Swap(woman1, woman2);
             StartSequence(LeaveTable("woman"));
             Effect("set");
         }},
    });
}

// ---- the bananas ----

// Only the first banana counts for the item collection.
void Stage6Manager::TapBanana_a() { PickUp(kBanana, "ITEM5", banana_a); }

void Stage6Manager::TapBanana_b() { PickUp(kBanana, "", banana_b); }

Sequence Stage6Manager::LeaveTable(std::string who) {
    co_await Wait(1.0f);
    if (who == "man") {
        Hide(man5);
        usedBananaToMan = true;
    } else {
        Hide(woman2);
        usedBananaToWoman = true;
    }
    Unblock();
}

// ---- the tables ----

// With the couple gone the boss whisks the cloth off the free table; either way he is back a second later.
void Stage6Manager::TapTable1_L() {
    if (usedBananaToMan && usedBananaToWoman) {
        Block();
        Hide(table1_L);
        Effect("clothe");
        Swap(boss2, boss13);
        Place(boss13, {279, -14});
    }
    After(1.0f, [this] { TapTable1_L_2(); });
}

void Stage6Manager::TapTable1_L_2() {
    Swap(boss13, boss2);
    Unblock();
}

// The clear path: the boss sits down at the bare table and the cloth is laid over it again.
void Stage6Manager::TapTable2_L() {
    Block();
    Hide(boss2);
    Lock();
    StartSequence(ClearFlow());
}

Sequence Stage6Manager::ClearFlow() {
    Show(boss12);
    co_await Wait(1.5f);
    Swap(boss12, boss19);
    co_await Wait(1.0f);
    Show(table1_L);
    Effect("clothe");
    Set(otsuAway);
}

Sequence Stage6Manager::ClearFlow2() {
    co_await Wait(0.5f);
    Hide(boss19);
    Swap(table1_L, boss4);
    Effect("boss4");
    co_await Wait(1.0f);
    Set(bossAway);
    Effect("bossAway");
}

// The out: under the right table's cloth the boss finds the colleague, who points out the worker.
void Stage6Manager::TapTable1_R() {
    Block();
    Lock();
    Swap(boss2, boss13);
    Place(boss13, {613, -162});
    Hide(table1_R);
    StartSequence(RightTable());
    Effect("clothe");
}

Sequence Stage6Manager::RightTable() {
    co_await Wait(1.5f);
    Hide(boss13);
    Swap(buka1, buka2);
    Show(boss14);
    Effect("ex");
    Set(otsuStop);
}

